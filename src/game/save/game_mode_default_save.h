#pragma once

#include "game/mode/fwd.h"
#include "game/save/game_mode_default_save_data.h"

#include <functional>

namespace Engine {
struct DateTime;
}

namespace Game::Save {

/// Base of the records that modes keep of their runs.
class ModeSave {};

/// Everything of a run that outlives the scene, and its one line of JSON. The lists and maps that it hands out are the
/// live ones, made on first use; `ReadJson` ends all references to them.
class GameModeDefaultSave : public ModeSave {
public:
    using Resources = std::vector<cfg::Common::KeyValueInt>;
    using BuildRows = std::vector<const cfg::data::Build*>;

    /// Seeds are drawn from 0 to one below this.
    static constexpr int SeedCount = 100000;
    /// The points of a new run's first draws, and of a record without a technology price.
    static constexpr int FirstDrawPoints = 30;
    /// What a record without a magic price takes: older records began their magic draws lower.
    static constexpr int OlderFirstMoFaPoints = 20;
    /// The automatic save comes every this many weeks, and `AutoSave` counts them.
    static constexpr int AutoSaveWeeks = 5;

    GameModeDefaultSaveData Save;

    /// An empty record with a new id.
    GameModeDefaultSave();

    std::string ToJson() const;
    /// Replaces the record. Answers false, and leaves an empty record without an id, when the text holds no object;
    /// throws `DataError` when it is malformed. A stock below zero, which earlier games could leave, reads as none;
    /// the draw points are taken as they stand.
    bool ReadJson(std::string_view json);

    /// The caption of a slot that holds this record, saved on that day.
    std::string SlotTitle(const Engine::DateTime& day) const;

    /// What `GetId` answers for a record without an id.
    static constexpr std::string_view NoId = "Null";
    /// Slots that hold the same run share it.
    std::string GetId() const { return Save.Id.value_or(std::string(NoId)); }
    /// The difficulty group.
    std::string GetLevel() const { return Save.Level.value_or("D1"); }
    void SetLevel(std::optional<std::string> level) { Save.Level = std::move(level); }
    std::string GetCountry() const { return Save.Country.value_or("王国"); }
    void SetCountry(std::string country) { Save.Country = std::move(country); }
    bool GetIsTutorial() const { return Save.IsTutorial; }
    void SetIsTutorial(bool isTutorial) { Save.IsTutorial = isTutorial; }

    Amounts& GetResource() { return Made(Save.Resource); }
    int GetResource(std::string_view key) { return GetResource().GetOr(key); }
    /// A negative value takes away, also more than there is.
    void AddResource(std::string_view key, int value, bool isEvent = true);
    void AddResources(const Resources& resources);
    /// Makes every change before it tells of any, then tells of each in turn with its stock as it is then, and runs
    /// `told` after each. A listener that takes from the stocks, such as an exchange that a change lets work, so finds
    /// them as the whole of the changes leaves them, never with only a part taken.
    void AddResourcesAtOnce(const Resources& changes,
                            const std::function<void(const cfg::Common::KeyValueInt&)>& told = {});
    /// Whether there is enough of each, a resource named twice needing both amounts.
    bool IsMinsResources(const Resources& resources);
    /// Takes all of them at once, or nothing.
    bool MinsResources(const Resources& resources);

    /// The points that the next technology (KeJi) draw and the next magic (MoFa) draw take.
    int GetNextKeJiZhi() const { return Save.NextKeJiZhi.value_or(FirstDrawPoints); }
    void SetNextKeJiZhi(int value);
    int GetNextMoFaZhi() const { return Save.NextMoFaZhi.value_or(OlderFirstMoFaPoints); }
    void SetNextMoFaZhi(int value);
    /// The casts left of each spell.
    Amounts& GetAbilityPoint() { return Made(Save.AbilityPoint); }
    void AddAbilityPoint(std::string_view ability, int points);

    /// Seconds of play.
    float GetTime() const { return Save.Time.value_or(0); }
    void SetTime(float time) { Save.Time = time; }
    void AddTime(float time) { Save.Time = GetTime() + time; }
    /// Residents and soldiers, as of the last sync.
    int GetRenKo() const { return Save.RenKoCount.value_or(0); }
    void SetRenKo(int count) { Save.RenKoCount = count; }
    int GetShiBing() const { return Save.ShiBingCount.value_or(0); }
    void SetShiBing(int count) { Save.ShiBingCount = count; }
    /// How many waves have been fought; never below 0, also as stored.
    int GetLevelIndex() const { return Save.LevelIndex.value_or(0); }
    void SetLevelIndex(int index) { Save.LevelIndex = std::max(index, 0); }
    int GetStageIndex() const { return Save.StageIndex.value_or(0); }
    void SetStageIndex(int index) { Save.StageIndex = index; }
    /// The last fifth week at which the run was saved, counted from 1.
    int GetAutoSave() const { return Save.AutoSave.value_or(0); }
    void SetAutoSave(int count) { Save.AutoSave = count; }
    /// How often emergency reinforcements have come.
    int GetJinJiYuanJunCount() const { return Save.JinJiYuanJunCount.value_or(0); }
    void SetJinJiYuanJunCount(int count) { Save.JinJiYuanJunCount = count; }

    /// Extra refreshes of a card draw in hand.
    int GetGuangGaoCount() const { return Save.GuangGaoCount.value_or(0); }
    void AddGuangGaoCount(int count);
    bool MinsGuangGaoCount(int count);

    std::vector<BuildInfoSave>& GetBuilds() { return Made(Save.Builds); }
    void SetBuilds(std::vector<BuildInfoSave> builds) { Save.Builds = std::move(builds); }
    KeyList& GetKeJis() { return Made(Save.KeJis); }
    KeyList& GetTechsOutsiders() { return Made(Save.TechsOutsiders); }
    KeyList& GetMSkill() { return Made(Save.MSkill); }
    KeyList& GetMSkillCard() { return Made(Save.MSkillCard); }
    std::vector<YiZhanSave>& GetYiZhanSaves() { return Made(Save.YiZhanSaves); }
    /// The waves for which the player has been warned of too little equipment, or too few soldiers.
    std::vector<int>& GetRecEquipPrompts() { return Made(Save.RecEquipPrompts); }
    std::vector<int>& GetRecPeoplePrompts() { return Made(Save.RecPeoplePrompts); }

    /// Drawn on first use.
    int GetSeed();
    /// Repeatable: a run continued from its record makes the draws that it would have made.
    int GetRandomInRange(int min, int max);
    float GetRandomInRange(float min, float max);

    /// The run's worker priorities. Where it has none, the getters fall back on the profile's.
    Amounts& GetBuildAllocInts() { return Made(Save.BuildAllocInts); }
    void SetBuildAllocInts(const BuildRows& builds);
    /// The buildings that take workers, the first served first.
    BuildRows GetBuildAllocBuilds();
    /// The keys of houses and barracks, the one that new people go to first.
    KeyList GetBaseBuildAllocBuilds();
    /// When the priorities were last changed, in play time.
    std::optional<float> GetAllocSaveTime() const { return Save.AllocSaveTime; }
    void SetAllocSaveTime(std::optional<float> time) { Save.AllocSaveTime = time; }
    /// Seconds until they may be changed again; 0 or less when they may.
    float AllocSaveRemainingTime() const;

private:
    template <class T>
    static T& Made(std::optional<T>& member)
    {
        return member ? *member : member.emplace();
    }

    int NextDrawId();
};

} // namespace Game::Save

using Game::Save::GameModeDefaultSave;
