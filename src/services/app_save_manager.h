#pragma once

#include "foundation/singleton_scene.h"
#include "game/mode/fwd.h"
#include "services/app_save_data.h"

#include <filesystem>

/// Owns the profile. Nothing but `Save`, `SetData` and the cloud restore writes its file. The lists and maps that it
/// hands out are the live ones: `SetData` replaces them, so keep none across a wait or a message.
class AppSaveManager final : public Velmor::Tools::SingletonScene<AppSaveManager> {
public:
    using Keys = AppSaveData::Keys;
    using Amounts = AppSaveData::Amounts;
    using Resources = std::vector<cfg::Common::KeyValueInt>;
    using BuildRows = std::vector<const cfg::data::Build*>;

    struct DailyGift {
        std::string Date;
        int ClaimsLeft = 0;
    };

    static constexpr int GiftsPerDay = 5;
    static constexpr int GiftGongXun = 5;
    static constexpr int GiftRongYu = 2;
    /// A run's id that is longer is not noted as settled: the game's own are 36 letters long.
    static constexpr std::size_t RunIdLimit = 64;

    AppSaveData Data;
    /// Where a damaged profile was set aside at start-up, or empty.
    std::filesystem::path DamagedCopy;

    /// Reads the profile, or begins a new one, and applies its sound settings.
    void Initialized();
    void SetData(AppSaveData data);
    /// Takes a profile whose file has been written already, by the cloud restore: applies its sound settings and
    /// tells the screens, as `SetData` does.
    void TakeRestored(AppSaveData data);
    /// Throws `IoError`, or `DataError` for a profile that the next start would refuse, which is not written: the file
    /// keeps what it held.
    void Save();
    /// Tells the player when it fails, with a notice that stays until they close it. What could not be written stays
    /// in memory, for the next save or the quit to write.
    bool TrySave();
    /// Since the last failed save, no write has succeeded.
    bool IsUnwritten() const { return _isUnwritten; }
    /// Once the profile as it is now is on disk: at once when the last write succeeded, else after the first that
    /// does.
    void WhenWritten(std::function<void()> work);
    /// Without a word: a failure is logged.
    void WriteIfUnwritten();
    void OnAppQuit() override { WriteIfUnwritten(); }

    /// The setters only store the value.
    float GetBgmVolume() const { return Data.BgmVolume.value_or(0.5f); }
    void SetBgmVolume(float volume) { Data.BgmVolume = volume; }
    float GetSfxVolume() const { return Data.SfxVolume.value_or(0.5f); }
    void SetSfxVolume(float volume) { Data.SfxVolume = volume; }
    /// Performance mode: no work animations and no ordinary sound effects.
    bool GetXnToggle() const { return Data.XnToggle.value_or(false); }
    void SetXnToggle(bool isOn);

    Keys& GetTechOutsiders() { return Made(Data.TechOutsiders); }
    void AddTechOutsider(std::string tech);
    /// The research that is in force.
    Keys GetResultTechOutsiders() { return GetTechOutsiders(); }
    Keys& GetTechDisabled() { return Made(Data.TechDisableds); }

    Amounts& GetResource() { return Made(Data.Resource); }
    int GetResourceValue(std::string_view key) { return GetResource().GetOr(key); }
    void AddResource(std::string_view key, int value);
    void AddResource(const Resources& resources);
    bool IsEnoughCost(const Resources& costs);
    /// Takes all of them, or nothing.
    bool MinsResources(const Resources& costs);

    Amounts& GetBestRongYuLevel() { return Made(Data.BestRongYuLevel); }
    /// Records a wave reached; answers by how much it beats the best so far.
    int WriteRongYuLevel(std::string_view level, int wave);

    /// The worker priorities of runs that have none of their own.
    Amounts& GetBuildAllocInts() { return Made(Data.BuildAllocInts); }
    void SetBuildAllocInts(const BuildRows& builds);
    BuildRows GetBuildAllocBuilds();
    Keys GetBaseBuildAllocBuilds();

    bool GetIsTutorialSuccess() const { return Data.IsTutorialSuccess; }
    void SetIsTutorialSuccess(bool isSuccess) { Data.IsTutorialSuccess = isSuccess; }
    Keys& GetUniqueIds() { return Made(Data.UniqueIds); }
    void AddUniqueId(std::string id);
    Keys& GetAchievements() { return Made(Data.Achievements); }
    Keys& GetAchievementReceives() { return Made(Data.AchievementReceives); }

    Keys& GetStrengthenSkins() { return Made(Data.StrengthenSkins); }
    Keys& GetSettledRuns() { return Made(Data.SettledRuns); }
    bool IsStrengthenSkinActivated(std::string_view key);
    void AddStrengthenSkin(std::string key);

    /// A run's own id, which no other run shares, as a settlement notes it: not empty, not that of a record without
    /// one, and not beyond `RunIdLimit`.
    static bool IsRunId(std::string_view id);
    /// Notes that the profile pays for this run, to be written with its rewards. A run without an id is not noted.
    void AddSettledRun(std::string_view id);
    /// Takes the slots of the runs that the profile has paid for off the list that the player is offered, removes
    /// them and those hidden at a settlement where it can, and forgets the runs of which the list names no slot any
    /// more. At the start, after a restore, and once a settlement is on disk.
    void RemovePaidRuns();

    /// True once for each newer version of the game, which it then notes in the profile.
    bool IsShowUpdateVersion();

    /// The daily gift (MeiRi LiBao), renewed when the local date has changed.
    DailyGift GetMeiRiLiBaoValue();
    /// Uses up one claim, if one is left.
    bool UseMeiRiLiBaoValue();
    /// Pays one claim of the daily gift and says so, or says that none is left.
    void ClaimMeiRiLiBao();

private:
    template <class T>
    static T& Made(std::optional<T>& member)
    {
        return member ? *member : member.emplace();
    }

    void ApplyVolumes() const;
    void OnWritten();

    bool _isUnwritten = false;
    std::vector<std::function<void()>> _whenWritten;
};
