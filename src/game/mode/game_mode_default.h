#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "foundation/containers/one_to_many_map.h"
#include "game/board/g_block_general.h"
#include "game/board/g_block_info.h"
#include "game/mode/game_mode_base.h"
#include "game/mode/game_mode_default_info.h"
#include "game/mode/mode_records.h"
#include "game/save/game_mode_default_save.h"
#include "game/triggers/build_trigger_value.h"
#include "gas/runtime/fwd.h"

#include <deque>

namespace Engine {
class PathFinder;
}

namespace Event {
struct FightCDestroyEvent;
struct FightCStartEvent;
struct GameCameraMove;
struct GameHideTooltips;
struct GamePlaceBuild;
struct GameShowTooltips;
struct UpdateAstarEvent;
} // namespace Event

namespace Game::General::GameCamera {
class GCameraHMoveGeneral;
}

namespace GAS::Runtime {
class AS_GameModeDefaultAttribute;
}

namespace Manager {
class TweenInfo;
}

namespace Velmor::Gen {
class TileInfiniteGen;
}

namespace Game::Modes::Default {

/// Runs one game: the board and its rules, the people, the techs and the fighters, and the frame that drives them all.
/// Each section below names its source files, game_mode_default_<name>.cpp.
///
/// Its registries share one convention. A writer adds entries under keys of its own, so that it can take back exactly
/// those; adding a key twice throws, removing an absent one does nothing, and the writer calls the registry's
/// `Update…` afterwards.
class GameModeDefault : public GameModeBase {
public:
    using PlaceInfo = Default::PlaceInfo;
    using PlaceAllInfo = Default::PlaceAllInfo;
    using BuildTriggerValue = ::BuildTriggerValue;
    using AbilityValue = Default::AbilityValue;
    using YiZhanInfo = Default::YiZhanInfo;
    using BuildRow = cfg::data::Build;
    using BuildRows = std::vector<const BuildRow*>;
    /// The answer to a query. Like any pointer, these are good for the current call only.
    using Buildings = std::vector<GBuildBlockBase*>;
    using Triggers = std::vector<std::shared_ptr<TriggerBase>>;

    /// The one map there is.
    static constexpr const char* MapName = "GameModeDefault";

    /// The mode of the running game, or null.
    static GameModeDefault* Current();
    /// The same for code that only runs during a game; throws `InvalidOperationError` otherwise.
    static GameModeDefault& Running();

    GameModeDefault();
    ~GameModeDefault() override;

    // ---- Life and frame (game_mode_default.cpp, attributes, sounds) ----

    /// The endless ground.
    Handle<Velmor::Gen::TileInfiniteGen> Surface;
    Handle<General::GameBlock::GBlockGeneral> Block;
    /// The parents of clouds, characters, tile markers, buildings and effects.
    Handle<SceneObject> Sky, RoleNode, TooltipBlock, BuildBlock, EffectRoot;
    /// Holds the numbers of the run; see `Attribute`.
    Handle<GAS::Runtime::AbilitySystemComponent> ASC;
    Handle<Engine::PathFinder> AStar;
    /// The sea along the lower edge, for the Vikings only. Optional.
    Handle<SceneObject> BottomWater;
    DESCRIBE_FIELDS(Surface, Block, Sky, RoleNode, TooltipBlock, BuildBlock, ASC, AStar, EffectRoot, BottomWater)

    GameModeDefaultInfo Info;
    /// The run-state record; null until the start step has begun.
    std::unique_ptr<GameModeDefaultSave> Save;
    std::unique_ptr<General::GameCamera::GCameraHMoveGeneral> HCameraMove;
    /// The run was loaded from a record.
    bool IsContinue = false;
    /// From the end of the start step to the end step.
    bool IsStartGame = false;

    /// `data` is a `GameModeDefaultInfo`; anything else means the default options.
    Task<> OnStartMode(std::any data) override;
    /// Also ends `CurrentLife()`, and with it the tasks and timers bound to that.
    void OnEndMode() override;
    void OnLateFrame() override;

    GAS::Runtime::AS_GameModeDefaultAttribute& Attribute() const;
    /// Seconds of play.
    float GetTime() const { return Save ? Save->GetTime() : 0; }
    void AddSky(SceneObject& sky);
    /// A pooled effect at a place in the world; null when there is no such template.
    SceneObject* AddSceneEffect(std::string_view address, Vec3 position);

    // ---- Starting, loading and saving a run (saving) ----

    /// Writes the live state into the record.
    void OnSyncSave();
    std::string GetSaveData();
    /// The date, the week and the population, as a save slot shows them. Call it after `OnSyncSave`.
    std::string GetSaveTitle() const;
    /// Saves into slot 0. A run that is being left or is still loading tells a failure with the notice that outlasts
    /// the loading screen, not with a toast that would go beneath it.
    void AutoSaveData(bool isLeaving = false);
    /// What a saved run is read against: the board that it is played on, its columns and rows, and the wall column of
    /// each stage.
    struct RunBoard {
        std::vector<int> Walls;
        Vec2i Tiles{0};
    };
    /// The board of the map, as its template lays it out, for a run read while no game is running.
    static RunBoard MapBoard();
    /// Reads a saved run into `save` as continuing it does, before anything of it is built; throws a `DataError` for
    /// a run that the board cannot hold, whose town continuing would refuse to put up, or that no game writes. Whatever
    /// else reads a run to list it or to take it in reads it so, that it never takes one that cannot be continued.
    static void ReadRun(GameModeDefaultSave& save, std::string_view text, const RunBoard& board);
    /// The same against this game's own board.
    void ReadRun(GameModeDefaultSave& save, std::string_view text) const;

    // ---- Which neighbours a building needs (rules, neighbours) ----

    /// Asks for the work permissions of all buildings to be looked at again in this frame.
    bool IsUpdateBuildWork = false;

    /// A further group of neighbours that satisfies the building.
    void AddBuildLimit(std::string_view key, PlaceInfo info);
    void RemoveBuildLimit(std::string_view key);
    /// Neighbours added to every group of their kind.
    void AddBuildLimitAdd(std::string_view key, PlaceInfo info);
    void RemoveBuildLimitAdd(std::string_view key);
    /// Neighbours taken out of every group of their kind.
    void AddBuildLimitMins(std::string_view key, PlaceInfo info);
    void RemoveBuildLimitMins(std::string_view key);
    void AddBuildRecommend(std::string_view key, PlaceInfo info);
    void RemoveBuildRecommend(std::string_view key);
    /// Strikes the neighbour `limit` from all rules of a building. One key may do so for several.
    void AddExcludePutLimit(std::string_view key, const BuildRow& build, std::string limit);
    void RemoveExcludePutLimit(std::string_view key, const BuildRow& build, std::string_view limit);
    /// Makes a building a link, which passes on its own neighbours of that `Adjacency`; none ends that.
    void AddOrUpdateBuildAdjacent(GBuildBlockBase& build, std::optional<std::string> adjacent);

    void UpdateExcludePutLimitCache();
    void UpdateBuildLimitCache();
    void UpdateBuildRecommendCache();

    /// Null for no row, or for one without rules.
    const PlaceAllInfo* GetAdjacentBuilds(const BuildRow* build) const;
    bool IsAllowTileBuild(Vec2i tile, const PlaceAllInfo* all) const;
    bool IsBuildWork(const GBuildBlockBase* build) const;
    /// The free tiles on which the building would have the neighbours it needs.
    std::vector<Vec2i> GetAllowTiles(const BuildRow& build) const;
    /// Links do not count here.
    bool IsBuildRecommend(std::string_view key, Vec2i pos) const;

    /// The buildings on the four sides, or on the eight tiles around; with `isAdjacent` also those that links pass on.
    /// A building can be listed more than once, and a link passes on the one that was asked about too.
    Buildings GetBuildsCross(Vec2i xy, bool isAdjacent = true) const;
    Buildings GetBuildsSquare(Vec2i xy, bool isAdjacent = true) const;
    Buildings GetBuildsCross(GBuildBlockBase& build, bool isAdjacent = true) const;
    Buildings GetBuildsSquare(GBuildBlockBase& build, bool isAdjacent = true) const;
    /// What a link passes on; nothing for any other building.
    Buildings GetBuildLinkList(GBuildBlockBase& build) const;

    /// The buildings of kinds that no rule asks for.
    Buildings GetNoBeReliedBuilds() const;
    /// "City" leaves out the border rows and the walls.
    Buildings GetCityNoBeReliedBuilds() const;
    Buildings GetCityBuilds() const;

    // ---- Placing, removing and finding buildings (board) ----

    /// The placed buildings of each row. A list stays when it empties.
    SlotMap<const BuildRow*, std::vector<Handle<GBuildBlockBase>>> TbBuildByGBuildBlockBases;
    /// The tiles of everything placed, land included.
    Velmor::Types::OneToManyMap<Handle<GBuildBlockBase>, GBlockInfo*> BuildByGBlockInfo;

    /// Throws for a tile that is off the board.
    GBlockInfo& GetBlockInfo(Vec2i xy) const;
    GBlockInfo& GetBlockInfo(int x, int y) const { return GetBlockInfo({x, y}); }
    /// The first tile of a placed building; null when it is not on the board.
    GBlockInfo* GetFirstTile(GBuildBlockBase& build) const;

    /// The tile is free: opened by the stage, and holding nothing but land.
    bool IsAllowPlaced(Vec2i xy) const;
    bool IsAllowPlaced(int x, int y) const { return IsAllowPlaced({x, y}); }
    /// The building would have the neighbours it needs there.
    bool IsAllowPlaced(const BuildRow& build, Vec2i xy) const;
    /// Free, and in one of the three middle rows, or in the very middle one.
    bool IsAllowPlacedAndCenter3(Vec2i xy) const;
    bool IsAllowPlacedAndCenter(Vec2i xy) const;
    /// A random free tile: of the middle row for type 2, of the three middle rows for 1, else any. May be `NoTile`.
    Vec2i GetRandomNotBuildCoordinate(int type) const;
    /// Visits what a building of that `PutType` covers: the whole column for 1, else the tile.
    void ForBuildPutXY(int type, const std::function<void(Vec2i)>& callback, Vec2i xy) const;

    /// Places the building in place of whatever stands there, and initialises it. With `isJudgment` it answers null,
    /// and the object stays the caller's, when the rules refuse the tile.
    GBuildBlockBase* PutBuild(GBuildBlockBase& build, Vec2i xy, bool isJudgment = true);
    /// Makes a building of the row and places it. Null, with nothing left behind, when it is refused, off the board or
    /// when the row yields no building.
    GBuildBlockAchieve* PutNewBuild(const BuildRow& info, Vec2i xy, bool isJudgment = true);
    /// Starts a construction that has been paid for; gives the cost back and answers false when it is refused.
    bool PutPlayerBuild(const BuildRow& info, Vec2i position);
    /// Gives nothing back. With `isAutoFix` the building is bought again a second later, if the run can pay.
    void RemoveBuild(Vec2i xy, bool isAutoFix = false);
    /// False when the building is not on the board.
    bool RemoveBuild(GBuildBlockAchieve& achieve, bool isFillTuDiBuilds = true, bool isAutoFix = false);

    Buildings GetBuildsByInfo(std::string_view key) const;
    GBuildBlockBase* GetNearestBuild(Vec2i xy, std::string_view key) const;
    Buildings GetTbBuildByGBuildBlockBases(const BuildRows& builds) const;
    /// The buildings that have any of these class codes.
    Buildings GetTbBuildByGBuildBlockByClassifiedsId(const std::vector<int>& classifieds) const;
    const std::vector<Handle<GBuildBlockBase>>& GetTbBuildByGBuildBlockBaseList(const BuildRow& build);

    // ---- From the build menu to a construction site (placement) ----

    /// The preview under the pointer. It is never initialised, and is in no index.
    Handle<GBuildBlockBase> TempBuild;

    void ShowTooltips(const Event::GameShowTooltips& data);
    void HideTooltips(const Event::GameHideTooltips& data);
    void UpdateTooltip(const BuildRow& build, const std::vector<Vec2i>& allows);
    /// A city wall (ChengQiang) is under construction.
    bool IsChengQiangBuildStage() const;

    // ---- Walls, land and what can be built (stages) ----

    /// The wall column of each stage.
    static constexpr std::array StageWalls{4, 8, 11, 14, 17};
    std::vector<int> YesStageXTile{StageWalls.begin(), StageWalls.end()};

    /// Opens the board up to that stage's wall: the walls before it give way, and land fills the new tiles.
    void SetStageIndex(int index, bool isDelayAnim);
    /// The wall of the first stage, or the broken wall of a later one.
    static const BuildRow& GetDefaultStageChengQiang(int stage);
    void ActiveBuildTileMinMax(Vec2i min, Vec2i max);
    /// Puts land (TuDi) on every empty tile of the town; without the animation, before it first waits.
    Task<> FillTuDiBuilds(bool isDelayAnim);

    /// The right-most city wall; with `isBanBuild` only a finished one.
    GBuildBlockAchieve* GetChengQiang(bool isBanBuild = false) const;
    /// The broken (PoSun) walls, and the left-most of them.
    Buildings GetAllPoSunChengQiang() const;
    GBuildBlockBase* GetOnePoSunChengQiang() const;

    void AddUnlockBuild(std::string_view key, const BuildRow& build);
    void RemoveUnlockBuild(std::string_view key);
    /// What the build menu offers now.
    BuildRows GetAvailableBuildings() const;
    /// How many more government offices may be placed.
    int GuanFuBuildableCount() const;
    BuildRows GetRecommendBuildings() const;

    // ---- The registry that target searches use (fighters) ----

    using Fighters = std::vector<Handle<FightCharacterBase>>;
    using FighterLives = std::vector<LifeHandle<FightCharacterBase>>;
    /// Gets each new soldier, and the buildings beside its barracks.
    using TagFightAction = Delegate<void(FightCharacterDefault&, const Buildings&)>;

    std::unique_ptr<MDefaultCampInfo> PlayerCampInfo;
    std::unique_ptr<MDefaultCampInfo> EnemyCampInfo;
    SlotMap<std::string, Multicast<FightCharacterDefault&, const Buildings&>> TagFightActions;
    SlotMap<FightPowerType, Engine::LayerMask> PowerMasks;

    const Fighters& GetFights() const { return FightCache; }
    /// Those that may be picked as targets. This, and all that goes by layer, is as of the last late step.
    const Fighters& GetFightLocks() const { return FightLockCache; }
    const FighterLives& GetFightLocksByLayer(int layer) const;

    /// These call `bool action(FightCharacterBase&)` for each fighter that is not killed. True ends that layer's walk.
    void ForEachFightLockByLayerMask(Engine::LayerMask layerMask, auto&& action) const
    {
        Walk(_fightLockByLayer, layerMask, std::ref(action));
    }
    void ForEachFightByLayerMask(Engine::LayerMask layerMask, auto&& action) const
    {
        Walk(_fightByLayer, layerMask, std::ref(action));
    }
    void ForEachFightByPowerType(FightPowerType type, auto&& action) const
    {
        ForEachFightByLayerMask(PowerMasks.GetOr(type), action);
    }

    /// The counts include killed fighters.
    int GetFightLockCountByLayerMask(Engine::LayerMask layerMask,
                                     const std::function<bool(FightCharacterBase&)>& filter = {}) const;
    int GetFightCountByLayerMask(Engine::LayerMask layerMask) const;
    int GetFightPowerTypeCount(FightPowerType type) const;
    FightCharacterBase* GetPositionNearestCharacter(Engine::LayerMask layerMask, Vec3 point) const;
    /// The smallest gap in x between two sides, worked out once a frame; the largest float when one side is empty.
    float GetPowerXDistance(FightPowerType power1, FightPowerType power2);

    void ClearFightDic();
    /// Returns every fighter that is a `T` to its pool.
    template <class T>
    void ClearFights()
    {
        ClearFightsWhere([](FightCharacterBase& fight) { return dynamic_cast<T*>(&fight) != nullptr; });
    }

    MDefaultCampInfo* GetCampInfo(FightPowerType type) const;
    /// Every character that the game makes goes through here.
    template <class Character>
    Character& AddCharacter(Character& character)
    {
        character.Node().SetParent(RoleNode.Get());
        return character;
    }
    void AddFightCharacter(MDefaultCampInfo& campInfo, FightCharacterDefault& fight, bool isUpdateFormation = true);
    void AddFightCharacters(MDefaultCampInfo& campInfo, const std::vector<FightCharacterDefault*>& fights);

    /// The places of a battle, from the right-most wall outwards. They throw when there is no wall.
    Vec3 GetPlayerFightPoint() const;
    Vec3 GetPlayerFormationPoint() const;
    Vec3 GetEnemyFormationPoint() const;
    Vec3 GetEnemyFightPoint() const;
    Vec3 GetChengQiangOutsideRandomPoint() const;
    /// The point moved to one tile outside the wall; unchanged without a wall.
    Vec3 GetChengQiangOutsidePoint(Vec3 point) const;

    void AddUnlockFightRole(std::string_view key, const cfg::data::FightRoleInfo& roleInfo);
    void RemoveUnlockFightRole(std::string_view key);
    std::vector<const cfg::data::FightRoleInfo*> GetAvailableFightRoles() const;
    /// One key may hold several actions; they are removed together.
    void AddTagFightAction(std::string_view key, TagFightAction func);
    void RemoveFightTagsAction(std::string_view key);

    // ---- RenKo, the people: JuMin are residents and ShiBing soldiers (population) ----

    struct Growth {
        bool IsJuMinGrown = false;
        bool IsShiBingGrown = false;
    };

    /// After every `SetRenKo` and `SetJunRenKo`.
    Multicast<> UpdateRenKoEvent;
    /// Each building's share of `GJuMinWorker`.
    SlotMap<Handle<GBuildBlockAchieve>, GAS::Runtime::EffectSpecRef> WorkerEffects;

    int RenKo() const;
    /// What housing and barracks can hold.
    int MaxRenKo() const;
    /// What they can hold and the food can feed.
    int RenKoLimit() const;
    /// Negative while there are more workers than residents.
    int IdleJuMinPopulation() const;
    /// The most people that one step of growth adds.
    int RenKoUpdateCount() const;

    /// Soldiers are lost first. Growth goes to soldiers first when `allocBuilds`, by default the player's priorities,
    /// begins with the barracks.
    Growth SetRenKo(int count, std::optional<std::vector<std::string>> allocBuilds = {});
    /// Trims the population to `RenKoLimit`.
    void UpdateRenKo();
    /// These answer how many did not fit.
    int SetJuMinCount(int value);
    int SetShiBingCount(int value);
    /// Sets the soldiers, and announces it.
    void SetJunRenKo(float count);

    /// As many of `count` as are idle and the building can take.
    void BuildAssignWorkers(GBuildBlockAchieve& build, int count);
    /// For a building without workers while a map is made or loaded: no checks, no walk, no message.
    virtual void WriteBuildAssignWorkers(GBuildBlockAchieve& build, int count);

    /// The head counts (RenShu) shown for one house (ZhuFang) and for one barracks (JunYing).
    int GetZhuFangRenShuCount(const GBuildBlockAchieve& house) const;
    int GetJunYingRenShuCount(const GBuildBlockBase& building) const;
    /// The keys of the country's house and barracks.
    std::string GetMinZhai() const;
    std::string GetJunYing() const;

    /// The construction workers (JianZhuGongRen) that workshops (JianZhuGongFang) have lent to a site.
    int GetJianZhuGongFangCount(GBuildBlockBuilder& site) const;
    /// Lends one more; answers the workshop that did, or null.
    JianZhuGongFangBuild* BuildAssignJianZhuGongRen(GBuildBlockBuilder& site);
    /// Takes them all back; answers whether there were any.
    bool BuildCancelJianZhuGongRen(GBuildBlockBuilder& site);

    // ---- Foods, and the tips that show drops (food) ----

    SlotMap<std::string, std::string> UnlockFoods;

    std::vector<std::string> GetAvailableFoods() const;
    void AddUnlockFood(std::string_view key, std::string food);
    void RemoveUnlockFood(std::string_view key);
    /// The foods in stock that are made, directly or not, from any of the ingredients.
    std::vector<std::string> GetAllFoodsDepend(const std::vector<std::string>& ingredients) const;
    /// One floating icon for each unit, one after another.
    void TipsResource(Vec3 position, std::string_view key, int count);

    // ---- Technologies, research from outside the run, magic and global effects (techs, offers) ----

    using TechRows = std::vector<const cfg::data::Techs*>;

    /// The active rows and their triggers. The record's lists decide; these only follow.
    std::vector<const cfg::data::TechsOutsider*> TechsOutsiderEnables;
    SlotMap<const cfg::data::TechsOutsider*, Triggers> TechsOutsiderTriggers;
    TechRows TechEnables;
    SlotMap<const cfg::data::Techs*, Triggers> TechTriggers;
    /// A card can be active several times over.
    SlotMap<const cfg::data::MSkillCard*, int> MSkillCardEnables;
    SlotMap<const cfg::data::MSkillCard*, std::vector<Triggers>> MSkillCardTriggers;
    std::vector<const cfg::data::MSkill*> MSkillEnables;
    SlotMap<const cfg::data::MSkill*, Triggers> MSkillTriggers;
    Triggers DefaultTriggers;
    /// The technologies that the tutorial wants to be offered.
    TechRows LockTechs;

    /// These bring one kind in line with the record.
    void OnUpdateTechs();
    void OnUpdateTechsOutsiders();
    void OnUpdateMSkillCard();
    void OnUpdateMSkill();

    void OnSaveTechAndUpdate(const cfg::data::Techs& tech);
    void OnSaveTechsOutsiderAndUpdate(const cfg::data::TechsOutsider& tech);
    /// A card that is not kept in the record is played once.
    void OnSaveMSkillCardAndUpdate(const cfg::data::MSkillCard& card);

    void OnEnableTech(const cfg::data::Techs& tech);
    void OnDisableTech(const cfg::data::Techs& tech);
    void OnEnableTechOutsider(const cfg::data::TechsOutsider& tech);
    void OnDisableTechOutsider(const cfg::data::TechsOutsider& tech);
    void OnEnableMSkill(const cfg::data::MSkill& skill);
    void OnDisableMSkill(const cfg::data::MSkill& skill);
    void OnEnableMSkillCard(const cfg::data::MSkillCard& card);
    void OnDisableMSkillCard(const cfg::data::MSkillCard& card);

    void AddUnlockTechs(std::string_view key, const cfg::data::Techs& tech);
    void RemoveUnlockTechs(std::string_view key);
    const SlotMap<std::string, const cfg::data::Techs*>& UnlockTech() const { return _unlockTech; }

    /// Not researched yet, of this country, and with its conditions met.
    bool IsAllowInactiveTech(const cfg::data::Techs& tech) const;
    /// What the technology draw may offer.
    TechRows GetUnlockedAndInactiveTechs() const;
    TechRows GetAllUnlockedTechs() const;
    /// What the magic draw may offer.
    std::vector<const cfg::data::MSkillCard*> GetUnlockedMSkillCards() const;
    /// The `LockTechs` that are not researched yet.
    TechRows GetFindLockTechs() const;
    /// Whether any of them is active.
    bool HasTouch(const TechRows& techs) const;
    /// The draw weights that the field survey (ShiDiKaoCha) has found for a building, by class; may be null.
    const SlotMap<int, int>* GetShiDiKaoChaWeightValue(GBuildBlockBase& build) const;

    /// The first trigger of the global effects that is a `T`, or null.
    template <class T>
    T* GetDefaultTrigger() const
    {
        for (const auto& trigger : DefaultTriggers) {
            if (auto* found = dynamic_cast<T*>(trigger.get()))
                return found;
        }
        return nullptr;
    }

    // ---- Edits of trigger and ability values, and the trade of YiZhan, the post stations (registries) ----

    using ExchangeTrigger = Trigger::Game::TG_S_YiZhanDuiHuan;

    SlotMap<const BuildRow*, std::vector<BuildTriggerValue>> BuildTriggerValues;
    SlotMap<std::string, std::vector<AbilityValue>> AbilityValueCache;
    SlotMap<std::string, std::vector<YiZhanInfoRef>> YiZhanDatas;
    SlotMap<YiZhanInfoRef, std::shared_ptr<ExchangeTrigger>> YiZhanTriggers;
    /// The trades on offer, by kind.
    SlotMap<int, std::vector<const cfg::data::PostStation*>> PostStationGroup;
    /// Set it after changing a slot: the exchanges follow in the next late step.
    bool IsUpdateYiZhanTrigger = false;

    void AddBuildTrigger2D(std::string_view key, BuildTriggerValue value);
    void RemoveBuildTrigger2D(std::string_view key);
    void UpdateBuildTriggers();
    void AddAbilityValue(std::string_view key, AbilityValue value);
    void RemoveAbilityValue(std::string_view key);
    void UpdateAbilityValues();

    void AddYiZhan(std::string_view key, std::vector<YiZhanInfoRef> slots);
    void RemoveYiZhan(std::string_view key);
    void UpdateYiZhan();
    /// These start and stop the exchange of one slot.
    void OnEnableYiZhan(const YiZhanInfoRef& slot);
    void OnDisableTech(const YiZhanInfoRef& slot);
    std::vector<ExchangeTrigger*> GetYiZhanTriggers(const GBuildBlockBuilder& build) const;

private:
    using EffectSpecRef = GAS::Runtime::EffectSpecRef;
    using AttributeBase = GAS::Runtime::AttributeBase;

    // Life and frame
    Task<> BuildRun();
    void InitNewRun();
    void InitTiles();
    void InitCamera();
    void InitAsc();
    void InitAStar();
    void OnStartProcedure();
    void OnUpdateProcedure();
    void OnEndProcedure();
    void OnCameraMove(const Event::GameCameraMove& data);
    void OnUpdateAstar(const Event::UpdateAstarEvent& data);
    void OnAttributeChanged(AttributeBase& attribute, float oldValue, float newValue);
    Task<> RescanAStar();
    void CheckDefeat();
    void OnBuildSfxSound();
    /// Adds `value` to an attribute of the mode until the effect is removed.
    EffectSpecRef ApplyCustomEffect(std::string_view attribute, float value);
    void RemoveEffect(EffectSpecRef spec);

    bool isUpdateAStar = false;
    bool isAStarUpdating = false;
    std::shared_ptr<Manager::TweenInfo> BuildSfxSoundTween;

    // Saving
    void LoadRun(std::string_view text);
    void OnSaveUpdate();

    // Rules
    void OnStartBuild();
    void UpdateBuild();
    PlaceAllInfo::Group AllowedTargets(const PlaceInfo& info) const;
    void CollectNeighbours(Vec2i xy, std::string_view kind, bool isAdjacent, Buildings& builds,
                           Buildings& handles) const;
    Buildings GetNeighbours(Vec2i xy, std::string_view kind, bool isAdjacent) const;
    bool IsAnyGroupMet(Vec2i tile, const PlaceAllInfo& all, bool isAdjacent) const;

    SlotMap<const BuildRow*, SlotMap<std::string, std::vector<std::string>>> _excludePutLimit;
    SlotMap<const BuildRow*, std::vector<std::string>> _excludePutLimitCache;
    SlotMap<std::string, PlaceInfo> _buildRecommend, _buildLimit, _buildLimitAdd, _buildLimitMins;
    SlotMap<std::string, PlaceAllInfo> _buildRecommendCache, _buildLimitCache;
    SlotMap<Handle<GBuildBlockBase>, std::string> _buildAdjacents;

    // Board
    bool IsPlacementAllowed(const BuildRow& info, Vec2i xy) const;
    Task<> AutoFixRemoveBuild(const BuildRow* info, Vec2i xy);

    // Placement
    void OnPlaceBuild(const Event::GamePlaceBuild& data);
    void OnBuildDefaultPlace(const Event::GamePlaceBuild& data);
    void OnChengQiangPlace(const Event::GamePlaceBuild& data);
    void ShowChengQiangPrompt();
    void ShowPreview(const BuildRow& info, Vec2i tile);
    void DropPreview();
    bool IsReservedForDocks(const BuildRow& info, Vec2i tile) const;
    bool TryPay(const BuildRow& info);
    bool IsPeace();

    // Stages
    void OnStartStage();
    Task<> ChangeStage(int index, bool isDelayAnim);
    void ClearPassedWall(int column);
    Vec2i LastTownTile() const;
    int CountPlaced(const BuildRow& build) const;

    SlotMap<std::string, const BuildRow*> _unlockBuilds;

    // Fighters
    using FightersByLayer = std::array<FighterLives, Engine::Layers::Count>;

    void OnFightStart();
    void OnFightUpdate();
    void OnFightEnd();
    void OnFightCStartEvent(const Event::FightCStartEvent& data);
    void OnFightCDestroyEvent(const Event::FightCDestroyEvent& data);
    void ClearFightsWhere(bool (*isCleared)(FightCharacterBase&));
    Vec3 WallPosition() const;
    static void Walk(const FightersByLayer& index, Engine::LayerMask layerMask,
                     const std::function<bool(FightCharacterBase&)>& action);

    Fighters FightCache, FightLockCache;
    FightersByLayer _fightByLayer, _fightLockByLayer;
    SlotMap<std::string, const cfg::data::FightRoleInfo*> _unlockFightRoles;
    SlotMap<std::pair<FightPowerType, FightPowerType>, float> PowerXDistanceDic;

    // Population
    /// Watches housing, room for soldiers and the food value.
    void OnRenKoLimitChanged(AttributeBase& attribute, float oldValue, float newValue);
    void RunDeferredRenKoUpdate();
    void TakeBackWorkers();
    std::vector<JianZhuGongFangBuild*> GetWorkshops() const;

    EffectSpecRef JuMinEffectSpec, ShiBingEffectSpec;
    bool isUpdateRenKo = false;

    // Food
    struct ResourceTip {
        Vec3 Position;
        std::string Key;
        int Value;
    };

    void OnGShiChangJuMinUpdateXiaoLvRegisterPostCurrentValueChange(AttributeBase& attribute, float oldValue,
                                                                    float newValue);
    void OnGCanTingUpdateJuMinUpdateXiaoLv(AttributeBase& attribute, float oldValue, float newValue);
    void OnUnlockFoodsChanged();
    Task<> ShowQueuedTips();

    /// The markets' and the food's shares of the growth rate.
    EffectSpecRef m_SyncGShiChangJuMinUpdateXiaoLvSpec, m_SyncGCanTingJuMinUpdateXiaoLvSpec;
    std::deque<ResourceTip> _tipsResQueue;
    bool _isRunTipsRes = false;

    // Techs
    void OnStartEffect();
    void OnEndEffect();
    bool IsUnlocked(const cfg::data::Techs& tech) const;
    /// Whether a row's country list is empty or has the run's country.
    bool IsForCountry(const std::vector<std::string>& countries) const;

    SlotMap<std::string, const cfg::data::Techs*> _unlockTech;

    // Registries
    void OnStartYiZhan();
    void OnEndYiZhan();
    /// In the order of their buildings on the board, which a saved run keeps.
    std::vector<YiZhanInfoRef> GetYiZhanSlotsInSaveOrder() const;

    SlotMap<std::string, BuildTriggerValue> _buildTrigger2D;
    SlotMap<std::string, AbilityValue> _abilityValue;
};

} // namespace Game::Modes::Default
