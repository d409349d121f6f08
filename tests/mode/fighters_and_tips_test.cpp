/*
 * Checks the search for fighters, the wave box, the resource tips and the walk of a civilian in an
 * otherwise empty town. `Field` adds the helpers: `SpawnEnemy` puts an enemy at a given x,
 * `NearestEnemy` searches from the origin, and `TipsShown` counts the tips under the effect root.
 * The tests let frames pass between an action and its check where the result only appears with a
 * later frame.
 */
#include "config/config_manager.h"
#include "foundation/pools/object_pool_manager.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/buildings/g_build_block_info.h"
#include "game/mode/character_tools.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_tools.h"
#include "game/units/fight_character_default.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"
#include "mode/empty_town.h"

namespace {

constexpr auto Player = FightPowerType::Player;
constexpr auto Enemy = FightPowerType::Enemy;

struct Field : EmptyTown {
    static FightCharacterDefault& SpawnEnemy(float x)
    {
        auto& enemy = GameTools::EnemyGenerate(Mode(), Manager::GameTables().TBEnemy.DataList.front());
        Mode().AddFightCharacter(*Mode().EnemyCampInfo, enemy);
        enemy.Node().SetPosition(Vec2(x, 3));
        return enemy;
    }

    static FightCharacterBase* NearestEnemy()
    {
        return Mode().GetPositionNearestCharacter(GameTools::ToMask(Enemy), {});
    }
    static std::size_t TipsShown()
    {
        return Mode().EffectRoot->GetComponentsInChildren<TipsBuildBlockResource>().size();
    }
};

TEST_F(Field, SearchesSeeTheLastFrameAndPassOverTheUnlockableAndTheDead)
{
    EXPECT_EQ(Mode().GetPowerXDistance(Player, Enemy), std::numeric_limits<float>::max());
    FightCharacterDefault& hidden = SpawnEnemy(6);
    FightCharacterDefault& near = SpawnEnemy(8);
    FightCharacterDefault& far = SpawnEnemy(10);
    hidden.ASC->AddFixedTag(GAS::Runtime::GTagLib::Fight_禁止锁定());
    // No frame has passed since the enemies were added, and the search works on what the last
    // frame saw.
    EXPECT_EQ(NearestEnemy(), nullptr);

    Step();
    EXPECT_EQ(NearestEnemy(), &near);
    EXPECT_FLOAT_EQ(Mode().GetPowerXDistance(Player, Enemy), 2);
    near.OnKilled();
    Step();
    EXPECT_EQ(NearestEnemy(), &far);
    // The count goes by side alone, so it still has the dead and the unlockable enemy in it.
    EXPECT_EQ(Mode().GetFightPowerTypeCount(Enemy), 3);

    Mode().ClearFights<FightCharacterDefault>();
    // Clearing takes effect at once, without a `Step`. It is limited to `FightCharacterDefault`,
    // so the wall stays.
    EXPECT_EQ(NearestEnemy(), nullptr);
    ASSERT_EQ(Mode().GetFights().size(), 1U);
    EXPECT_EQ(Mode().GetFights()[0]->Arm, FightArmType::城墙);
}

TEST_F(Field, TheWaveBoxListsEachKindOfEnemy)
{
    const cfg::data::Levels& level = Manager::GameTables().TBLevels.DataList.front();
    GameTools::OpenLevelMessageBox(level, 2, 130, 1);
    Step();
    EXPECT_THAT(
        UiDriver::AllText("MessageBoxPanel"),
        testing::AllOf(testing::HasSubstr("第2波"), testing::HasSubstr("到达时间：第3周\n敌人组成："),
                       testing::ContainsRegex("[0-9]+x.+\\(攻击[0-9.]+,攻击间隔:[0-9.]+s,血量[0-9]+,减伤[0-9.]+%\\)"),
                       testing::HasSubstr("当前为无尽第1波，敌人的生命值已经增加0%。")));

    // A copy is emptied, so the level in the game table keeps its wave for other tests.
    cfg::data::Levels empty = level;
    empty.WaveInfo.Create.clear();
    GameTools::OpenLevelMessageBox(empty);
    Step();
    // With nothing in the wave, the heading for the enemies is followed directly by the one for
    // equipment.
    EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), testing::HasSubstr("敌人组成：推荐装备："));
}

TEST_F(Field, TipsComeOneAfterAnotherAndGoBackToTheirPool)
{
    Mode().TipsResource({2, 2, 0}, "Wood", -2);
    // One call with -2 shows a tip at once and a second one within 0.6 seconds.
    EXPECT_EQ(TipsShown(), 1U);
    RunFor(0.6f);
    EXPECT_EQ(TipsShown(), 2U);
    RunFor(1);
    EXPECT_EQ(TipsShown(), 0U);

    SetStock("Stone", 0);
    GameTools::AddResourceInTips({{"Wood", 5}, {"Stone", 6}, {"Iron", 7}, {"Coal", 8}}, {2, 2, 0});
    // The stock is booked at once, while the tips of the four resources come out one by one.
    EXPECT_EQ(Stock("Stone"), 6);
    RunFor(0.3f);
    EXPECT_EQ(TipsShown(), 1U);
    Ui.TakePictures("tip");
    // The tips still to come must not reach for a game that has gone.
    EndGame();
    RunFor(2);
}

TEST_F(Field, ACivilianWalksIntoABuildingThatHasGoneMeanwhileAndVanishes)
{
    const GBuildBlockAchieve& home = Place("101", {0, 2});
    GBuildBlockAchieve& goal = Place("101", {2, 4});
    SceneObject& body =
        *Manager::ObjectPoolManager::Instance().GetObject(CountryHelper::GetCharacterPrefabPath("王国", "PingMin"));
    // The handle turns empty when the civilian is gone, which the last check relies on; a plain
    // reference could not be asked that.
    const LifeHandle<PingMinCharacter> civilian = Mode().AddCharacter(body.RequireComponent<PingMinCharacter>());
    Tools::CharacterTools::SetBuildPosition(*civilian, home);
    Tools::CharacterTools::PingMinMoveBuildEffect(*civilian, goal, &home);
    // The walk has already begun, so it must go on to (2, 4) without the building.
    Mode().RemoveBuild(goal);

    EXPECT_TRUE(RunUntil([&] { return glm::distance(civilian->GetPosition(), Vec3(2, 4, 0)) < 0.1f; }));
    EXPECT_TRUE(RunUntil([&] { return !civilian; }, 1.5f));
}

} // namespace
