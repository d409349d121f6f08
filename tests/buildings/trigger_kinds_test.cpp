#include "buildings/town_fixture.h"
#include "config/config_manager.h"
#include "foundation/events/building_events.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "game/flow/run_tools.h"
#include "game/triggers/trigger_build_base.h"
#include "game/triggers/trigger_factory.h"
#include "game/units/fight_character_default.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/abilities/ability_container.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_container.h"

#include <fmt/ranges.h>

namespace {

struct Sample {
    const char* Key;
    const char* Parameter;
};

constexpr Sample GameRules[] = {
    {"G_S_B", "1001;1003"},
    {"G_S_F", "DanGao"},
    {"G_S_AA", "WChanChuXiaoLv:10;FightAttackPct:5"},
    {"G_S_BA", "101,113;ChanChuXiaoLv:20,FightAttackPct:1"},
    {"G_S_BNB_A", "101;121;ChanChuXiaoLv:15"},
    {"G_S_BNB_Square_A", "102;121;ChanChuXiaoLv:15"},
    {"G_S_BNWB_A", "101;FightAttackPct:2"},
    {"G_S_CNB_A", "2;101;JuMinMax:3"},
    {"G_S_BNC_A", "101;203;ChanChuXiaoLv:15"},
    {"G_S_周围建筑添加属性", "102;1;ChanChuXiaoLv:10"},
    {"G_S_BEP", "122:123;121"},
    {"G_S_S_实地考察", "101;5"},
    {"G_GGE_食物满足倍率效果", "EnemyEquipDropRate"},
    {"G_S_解锁兵种", "3"},
    {"G_S_给指定兵种添加标签", "1:标签.大盾"},
    {"G_S_给指定兵种添加GE", "3;GE_科技_控马术"},
    {"G_S_指定兵种且穿戴指定装备类型添加标签", "3;1:2:3;标签.铁皮罐头"},
    {"G_S_指定兵种且指定装备添加标签", "3;T_BanMaJia;标签.铁皮罐头"},
    {"G_S_给指定兵种的军营设施旁边包含指定建筑的添加标签", "2;101;121;标签.大盾"},
    {"G_S_给指定兵种的军营设施旁边包含指定建筑的添加GE", "2;101;121;GE_科技_羽箭"},
    {"G_S_推荐相邻关系", "1101,Square,102"},
    {"G_S_推荐相邻关系_包含类型", "1101,Cross,203"},
    {"G_S_相邻关系", "122,Square,101:102"},
    {"G_S_相邻关系_追加", "122,Square,102"},
    {"G_S_相邻关系_移除", "122,Square,121"},
    {"G_S_添加指定标识", "加厚城墙1:自动维修"},
    {"G_S_激活科技", "投矛"},
    {"G_S_增加建筑行为", "121;0;0:1;3"},
    {"G_S_增加建筑行为_指定旁_Square", "102;121;0;0:1;3"},
    {"G_S_添加用户能力", "AS_GongJiHuiXue"},
    {"G_S_添加用户能力点", "AS_WanJia_HuoQiu:1"},
    {"G_S_增加用户能力技能值", "AS_WanJia_HuoQiu:1:20"},
};

constexpr Sample StandingRules[] = {
    {"B_S_AA", "JuMinMax:5;ShiBingMax:2;Nai:1"},
    {"BP_S_AA", "ShuiGuo:4"},
    {"BP_S_FD", "4;MianBao"},
    {"B_S_周围建筑添加属性", "1;ChanChuXiaoLv:10"},
    {"B_S_周围建筑添加属性_直接生效", "0;ChanChuXiaoLv:10,FightAttackPct:1"},
    {"B_邻接建筑", "Cross"},
    {"B_驿站", "60;1:1"},
};

/// Each yields 6 iron in its first two seconds, with two workers.
constexpr Sample Producers[] = {
    {"B_LT_AR", "1;Iron:3"},
    {"BP_LT_AR", "2;Iron:3"},
    {"BP_LT_ER", "2;Wood:1,Stone:1;Iron:3"},
    {"B_S_秒概率获取资源", "1;Iron:3:101"},
    {"B_S_秒概率获取随机资源", "1;Wood:9:0;Iron:3:101"},
    {"B_S_劫掠", "2;2;0;1;10;2;Iron:3;Steel:9"},
};

class TriggerKinds : public TownFixture {
protected:
    TriggerKinds()
    {
        Place("101", {1, 2});
        Place("102", {1, 3});
        Mode().WriteBuildAssignWorkers(Place("121", {2, 2}), 2);
        Step(3);
    }

    static std::shared_ptr<TriggerGameBase> Enabled(std::string_view key, std::string parameter)
    {
        const auto rule = std::dynamic_pointer_cast<TriggerGameBase>(TriggerFactory::GetTrigger(key));
        rule->SetParameter(std::move(parameter));
        rule->OnTEnable("测试");
        return rule;
    }

    /// Everything that a rule can change, as text.
    static std::string Everything()
    {
        GameModeDefault& mode = Mode();
        std::string text = Numbers(mode.Attribute()) + fmt::format("effects {}\n", EffectCount(*mode.ASC));
        for (const auto& block : mode.BuildByGBlockInfo.GetAllKeys()) {
            const auto* building = block.As<GBuildBlockAchieve>();
            if (!building)
                continue;
            text +=
                Numbers(building->Attribute()) + fmt::format("effects {} neighbours {}\n", EffectCount(*building->ASC),
                                                             mode.GetBuildsCross(*block).size());
            for (const auto& trigger : building->Triggers)
                text += trigger->GetDes();
        }
        const auto* needs = mode.GetAdjacentBuilds(&Row("122"));
        return text + fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}", mode.GetAvailableBuildings().size(),
                                  mode.GetAvailableFoods(), mode.GetAvailableFightRoles().size(),
                                  mode.UnlockTech().size(), mode.TagFightActions.size(), mode.HasGTig("自动维修"),
                                  mode.AbilityValueCache.size(), mode.ASC->AbilityContainer().AbilitySpecs().size(),
                                  mode.YiZhanDatas.size(), needs ? needs->Square : decltype(needs->Square)(),
                                  mode.IsBuildRecommend("1101", {2, 3}),
                                  mode.Save->GetAbilityPoint().GetOr("AS_WanJia_HuoQiu"));
    }

    static std::size_t EffectCount(GAS::Runtime::AbilitySystemComponent& asc)
    {
        return asc.GameplayEffectContainer().GameplayEffects().size();
    }

private:
    static std::string Numbers(GAS::Runtime::AttributeSet& set)
    {
        std::string text;
        for (const auto& name : set.AttributeNames())
            text += fmt::format("{} {:.2f}\n", name, set[name]->CurrentValue());
        return text;
    }
};

} // namespace

TEST_F(TriggerKinds, TheSamplesCoverEveryKind)
{
    EXPECT_EQ(std::size(GameRules) + std::size(StandingRules) + std::size(Producers),
              TriggerFactory::Triggers().size());
}

TEST_F(TriggerKinds, AGameRuleTakesBackExactlyWhatItGave)
{
    for (const auto& [key, parameter] : GameRules) {
        SCOPED_TRACE(key);
        const auto rule = std::dynamic_pointer_cast<TriggerGameBase>(TriggerFactory::GetTrigger(key));
        rule->SetParameter(parameter).Validate();
        const std::string before = Everything();
        rule->OnTEnable("测试");
        rule->OnTEnable("测试");
        Step(3);
        EXPECT_NE(Everything(), before);
        rule->OnTDisable();
        Step(3);
        if (key != std::string_view("G_S_添加用户能力点"))
            EXPECT_EQ(Everything(), before);
    }
}

TEST_F(TriggerKinds, ADemolishedBuildingLeavesNothingBehind)
{
    for (const auto& [key, parameter] : StandingRules) {
        SCOPED_TRACE(key);
        const std::string before = Everything();
        GBuildBlockAchieve& idle = Raise({}, {2, 3});
        Step(3);
        const std::string withoutTheRule = Everything();
        Mode().RemoveBuild(idle);

        GBuildBlockAchieve& building = Raise({{key, parameter}}, {2, 3});
        Step(3);
        EXPECT_NE(Everything(), withoutTheRule);
        Mode().RemoveBuild(building);
        Step(3);
        EXPECT_EQ(Everything(), before);
    }
}

TEST_F(TriggerKinds, AProducerYieldsOnItsTimerUntilItIsDemolished)
{
    Mode().Save->SetStageIndex(1);
    for (const auto& [key, parameter] : Producers) {
        SCOPED_TRACE(key);
        SetStock("Iron", 0);
        GBuildBlockAchieve& building = Raise({{key, parameter}}, {2, 3});
        RunFor(2.5f);
        EXPECT_EQ(Stock("Iron"), 6);
        Mode().RemoveBuild(building);
        RunFor(3);
        EXPECT_EQ(Stock("Iron"), 6);
    }
}

TEST_F(TriggerKinds, TwoExchangesShareAStockThatHoldsEnoughForOne)
{
    // Both run out of coal in their second period, with iron left for one more exchange.
    for (const auto& [key, amount] : {std::pair("Iron", 3), {"Coal", 2}, {"Wood", 10}, {"Steel", 0}})
        SetStock(key, amount);
    const Rules smelter = {{"BP_LT_ER", "5;Iron:1,Coal:1,Wood:1;Steel:1"}};
    Raise(smelter, {2, 3}, 1);
    Raise(smelter, {3, 3}, 1);
    RunFor(10.5f);
    ASSERT_EQ(std::tuple(Stock("Iron"), Stock("Coal"), Stock("Steel")), std::tuple(1, 0, 2));

    // Coal comes: the first exchange takes all of its inputs before the second hears of any.
    std::vector<int> told;
    Event::Bus().AddListener<Event::GameResourceUpdate>([&](const auto& update) { told.push_back(update.Value); });
    SetStock("Coal", 2);
    EXPECT_EQ(std::tuple(Stock("Iron"), Stock("Coal"), Stock("Wood"), Stock("Steel")), std::tuple(0, 1, 7, 3));
    EXPECT_THAT(told, testing::Each(testing::Ge(0)));
}

TEST_F(TriggerKinds, AnAuraStoppedDuringABoardMessageGivesNothingMore)
{
    const std::string before = Everything();
    std::shared_ptr<TriggerGameBase> aura;
    Engine::Object listening;
    Event::Bus().AddListener<Event::BuildGInitEnter>(
        {listening.CurrentLife(), [&](const Event::BuildGInitEnter&) { aura->OnTDisable(); }});
    aura = Enabled("G_S_BA", "101;FightAttackPct:1");
    EXPECT_NE(Everything(), before);

    Place("101", {1, 4});
    Mode().RemoveBuild(*BuildingAt({1, 4}));
    EXPECT_EQ(Everything(), before);
}

TEST_F(TriggerKinds, AnAuraFollowsTheBoard)
{
    const auto aura = Enabled("G_S_BNB_A", "102;101;EnemyEquipDropRate:4");
    EXPECT_EQ(Number("GEnemyEquipDropRate"), 4);
    Place("101", {1, 4});
    Place("101", {2, 4});
    EXPECT_EQ(Number("GEnemyEquipDropRate"), 8);
    Mode().RemoveBuild({1, 2});
    EXPECT_EQ(Number("GEnemyEquipDropRate"), 4);
    EXPECT_EQ(aura->GetDes(), "军营附近的民宅获得4%" + Manager::GameTables().TBAttribute["EnemyEquipDropRate"].Name);
}

TEST_F(TriggerKinds, TheStaffedNeighbourAuraSeesLoadedWorkersAndEndsWithItsBuilding)
{
    const auto aura = Enabled("G_S_BNWB_A", "101;EnemyEquipDropRate:4");
    EXPECT_EQ(Number("GEnemyEquipDropRate"), 4);
    Raise({}, {0, 2});
    Event::Bus().TriggerEvent<Event::GameStart>();
    EXPECT_EQ(Number("GEnemyEquipDropRate"), 8);
    Mode().RemoveBuild({1, 2});
    Step(3);
    EXPECT_EQ(Number("GEnemyEquipDropRate"), 0);
}

TEST_F(TriggerKinds, TheFoodSurplusBonusNeedsPeopleAndStaysOffOnceDisabled)
{
    const auto bonus = Enabled("G_GGE_食物满足倍率效果", "EnemyEquipDropRate");
    ASSERT_GT(Number("GEnemyEquipDropRate"), 0);
    Mode().SetRenKo(10);
    bonus->OnTDisable();
    Step(2);
    EXPECT_EQ(Number("GEnemyEquipDropRate"), 0);

    Mode().SetRenKo(0);
    bonus->OnTEnable("测试");
    EXPECT_EQ(Number("GEnemyEquipDropRate"), 0);
}

TEST_F(TriggerKinds, AnEditMadeDuringConstructionReachesTheFinishedBuilding)
{
    GBuildBlockAchieve& site = *Mode().PutNewBuild(Row("121"), {3, 5}, false);
    site.SetStage(GBuildStage::Build);
    const int plain = site.Triggers.at(0)->GetP2DInt(0, 1);
    const auto edit = Enabled("G_S_增加建筑行为", "121;0;0:1;3");
    EXPECT_EQ(site.BuildSuccess().Triggers.at(0)->GetP2DInt(0, 1), plain + 3);
}

TEST_F(TriggerKinds, ASoldierRuleGoesByArmEquipmentAndTheBarracksNeighbours)
{
    constexpr const char* byType = "G_S_指定兵种且穿戴指定装备类型添加标签";
    constexpr const char* byItem = "G_S_指定兵种且指定装备添加标签";
    constexpr const char* byNeighbour = "G_S_给指定兵种的军营设施旁边包含指定建筑的添加标签";
    constexpr const char* effectByNeighbour = "G_S_给指定兵种的军营设施旁边包含指定建筑的添加GE";
    constexpr std::tuple<const char*, const char*, bool> cases[] = {
        {"G_S_给指定兵种添加标签", "1;标签.大盾", true},
        {"G_S_给指定兵种添加标签", "2:标签.大盾", false},
        {"G_S_给指定兵种添加GE", "1:GE_科技_控马术", true},
        {byType, "3:1;1:4;没有:标签.大盾", true},
        {byType, "1;1;标签.大盾", false},
        {byItem, "1;PiJia:BanJia;标签.大盾", true},
        {byItem, "1;BanJia;标签.大盾", false},
        {byNeighbour, "1;101;121;标签.大盾", true},
        {byNeighbour, "1;101;113;标签.大盾", false},
        {effectByNeighbour, "1;101;121;GE_科技_羽箭", true},
        {effectByNeighbour, "1;121;101;GE_科技_羽箭", false},
    };
    for (const auto& [key, parameter, isGiven] : cases) {
        const auto rule = Enabled(key, parameter);
        FightCharacterDefault& soldier = RunTools::TakeFighter();
        soldier.SetInfo(Manager::GameTables().TBFightRoleInfo["1"], {"MuGun", "PiJia"}, {});
        const std::size_t effects = EffectCount(*soldier.ASC);
        for (const auto& [writer, modify] : Mode().TagFightActions)
            modify(soldier, Mode().GetBuildsCross({1, 3}));

        const bool hasTag = soldier.ASC->HasTag(GAS::Runtime::GTagLib::TagMap().At("标签.大盾"));
        EXPECT_EQ(hasTag || EffectCount(*soldier.ASC) > effects, isGiven) << key << " " << parameter;
        rule->OnTDisable();
    }
}

TEST(TriggerParameters, ShortRowsArePaddedAndUnknownKeysKeepTheirPlace)
{
    const auto triggers = TriggerFactory::GetTrigger({"G_S_B", "没有", "BP_LT_ER"}, {"a:b;c;", "", "1;a:2,b"});
    ASSERT_EQ(triggers.size(), 2U);
    EXPECT_EQ(triggers[0]->GetP2DArray(1), std::vector<std::string>{"c"});
    EXPECT_EQ(triggers[0]->GetP2DString(2, 1), "");
    EXPECT_EQ(triggers[1]->GetP3DString(1, 1, 1), "");
    EXPECT_EQ(TriggerTools::Get<TriggerBuildBase>(triggers)->Index, 2);
    EXPECT_THROW(triggers[1]->GetP3DInt(1, 0, 0), Engine::FormatError);
    EXPECT_THROW(triggers[0]->GetP2DString(3, 0), std::out_of_range);
}
