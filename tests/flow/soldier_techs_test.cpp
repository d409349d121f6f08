/*
 * Checks which bonuses a new soldier gets from the learnt techs, the equipment in stock and the
 * buildings around the barracks. Know replaces the learnt techs, Raise turns a stock into one
 * soldier, and GiftsOf writes his bonuses as a line of text that a test can compare. Techs have to
 * be set before the soldier is raised, because the tests look at what he receives when he is made.
 * The last test skips the techs and gives the effects to the soldier directly.
 */
#include "config/config_manager.h"
#include "flow/flow_fixture.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/player_troops_data.h"
#include "game/flow/run_tools.h"
#include "game/units/fight_character_default.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/gas_tools.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"

namespace {

using namespace GAS::Runtime;
using Keys = std::vector<std::string>;
using enum GAS::GEffectEnum;

const Keys Footman{"MuGun"};
const Keys Archer{"GongJian"};
const Keys Rider{"MuGun", "Ma"};
const Keys RiderInPlate{"MuGun", "Ma", "BanJia"};
// BanJia stands here twice because Raise adds one piece per entry, and it takes a second piece to
// cover the horse as well.
const Keys HorseInPlate{"MuGun", "Ma", "BanJia", "BanJia"};

/// A barracks between a carpenter, a bowyer, a stable and a plate shop. The bowyer has a henhouse and a furnace beside
/// it, the stable a smithy.
class SoldierTechsTest : public FlowFixture {
public:
    static constexpr Vec2i Henhouse{0, 3};
    static constexpr Vec2i Smithy{3, 2};

    // The barracks of the garrison is at (2, 3), and 132, 124 and 1001 each lie one step from it.
    // Henhouse and 112 touch 132 at (1, 3), and Smithy touches 124 at (3, 3). Moving one of them
    // breaks the adjacency that the expected bonuses rest on.
    SoldierTechsTest()
    {
        StartGame();
        BuildGarrison(10);
        Place("132", {1, 3});
        Place("124", {3, 3});
        Place("1001", {2, 2});
        Place("122", Henhouse);
        Place("112", {1, 2});
        Place("136", Smithy);
        Step(3);
    }

    static void Know(Keys techs)
    {
        // The list is replaced and not extended, so a row of a table starts without the techs of
        // the row before.
        Mode().Save->GetKeJis() = std::move(techs);
        Mode().OnUpdateTechs();
    }

    /// The soldier that the barracks makes from that stock.
    FightCharacterDefault& Raise(const Keys& stock)
    {
        // Clearing first leaves the soldier no choice but the given keys; a rest from an earlier
        // call could change his role or equipment.
        Mode().Save->GetResource().Clear();
        for (const std::string& key : stock)
            Mode().Save->AddResource(key, 1);
        RunTools::Troops().AttackPct = 0;
        FightCharacterDefault* soldier = RunTools::Troops().Troop(*BuildingAt({2, 3}));
        // A reference is returned, so a barracks that makes nobody has to stop the test here.
        if (!soldier)
            throw std::runtime_error("the barracks made nobody");
        Step(2);
        return *soldier;
    }

    void Give(FightCharacterDefault& soldier, GAS::GEffectEnum effect)
    {
        soldier.ASC->ApplyGameplayEffectToSelf(Tools::GasTools::GetGameplayEffect(effect));
        Step(2);
    }

    /// What he has beyond his role and his equipment.
    static std::string GiftsOf(const FightCharacterDefault& soldier)
    {
        const AS_GFightAttribute& numbers = *soldier.Attribute;
        Keys gifts;
        for (const auto& [name, attribute] : {std::pair("attack", &numbers.FAttackPct),
                                              {"shield", &numbers.FDodgeRemote},
                                              {"parry", &numbers.FDodgeMelee},
                                              {"block", &numbers.FBlocking},
                                              {"unblockable", &numbers.FBlockingOffset}}) {
            // The base value is taken off, which leaves what effects have added. An attribute
            // without a gain is left out, so a soldier without gifts yields an empty text.
            if (const float gain = attribute->CurrentValue() - attribute->BaseValue(); gain != 0)
                gifts.push_back(fmt::format("{}+{}", name, gain));
        }
        // Tags follow the attributes in the order of TagMap, and the expected texts have to list
        // them in that order too.
        for (const auto& [name, tag] : GTagLib::TagMap()) {
            if (name.starts_with("标签.") && soldier.ASC->HasTag(tag))
                gifts.push_back(name);
        }
        return fmt::format("{}", fmt::join(gifts, " "));
    }
};

TEST_F(SoldierTechsTest, EachTechReachesTheSoldiersItNamesAndALevelReplacesThoseBelow)
{
    // Levels of one tech replace each other, so three levels of 长柄武器 give 60 and not 20 + 40 + 60.
    // Different techs add up: 铁箭3 brings 45 and 羽箭 10, together 55. The three 骑枪冲刺 tags come from
    // three separate techs and therefore stay side by side. 铁皮罐头 works with two pieces of plate
    // but not with one, and 轻骑突袭 gives nothing to a rider in plate.
    const struct {
        Keys Techs, Stock;
        std::string Gifts;
    } cases[] = {
        {{"长柄武器"}, Footman, "block+20"},
        {{"长柄武器", "长柄武器2"}, Footman, "block+40"},
        {{"长柄武器", "长柄武器2", "长柄武器3"}, Footman, "block+60"},
        {{"羽箭"}, Archer, "attack+10"},
        {{"羽箭", "羽箭2"}, Archer, "attack+20"},
        {{"羽箭", "羽箭2", "羽箭3"}, Archer, "attack+30"},
        {{"铁箭"}, Archer, "attack+15"},
        {{"铁箭", "铁箭2"}, Archer, "attack+30"},
        {{"铁箭", "铁箭2", "铁箭3", "羽箭"}, Archer, "attack+55"},
        {{"控马术"}, Rider, "unblockable+15"},
        {{"控马术", "控马术2"}, Rider, "unblockable+30"},
        {{"控马术", "控马术2", "控马术3"}, Rider, "unblockable+50"},
        {{"骑枪冲刺", "轻骑突袭", "马蹄铁"}, Rider, "标签.骑枪冲刺 标签.骑枪冲刺2 标签.骑枪冲刺3"},
        {{"铁皮罐头"}, Rider, ""},
        {{"轻骑突袭", "铁皮罐头"}, RiderInPlate, ""},
        {{"轻骑突袭", "铁皮罐头"}, HorseInPlate, "标签.铁皮罐头"},
        {{"羽箭", "铁箭", "控马术", "骑枪冲刺", "轻骑突袭", "马蹄铁"}, Footman, ""},
        {{"大盾", "长柄武器"}, Archer, ""},
        {{"投矛"}, Footman, "shield+30"},
        {{"投矛", "大盾"}, Footman, "shield+45 标签.大盾"},
        {{"投矛", "大盾", "大盾2"}, Footman, "shield+60 标签.大盾2"},
        {{"投矛", "大盾", "大盾2", "大盾3"}, Footman, "shield+80 标签.大盾3"},
    };
    for (const auto& [techs, stock, gifts] : cases) {
        Know(techs);
        EXPECT_EQ(GiftsOf(Raise(stock)), gifts) << testing::PrintToString(techs) << testing::PrintToString(stock);
    }

    // This bonus is saved apart from the list that Know replaces. It comes last so that its parry
    // cannot show up in the rows above.
    Know({});
    Mode().OnSaveTechsOutsiderAndUpdate(Manager::GameTables().TBTechsOutsider["格挡"]);
    EXPECT_EQ(GiftsOf(Raise(Footman)), "parry+8");
    EXPECT_EQ(GiftsOf(Raise(Rider)), "parry+8");
    EXPECT_EQ(GiftsOf(Raise(Archer)), "");
}

TEST_F(SoldierTechsTest, AWorkshopThatLosesItsNeighbourStopsGivingAndTakesNothingBack)
{
    Know({"羽箭", "马蹄铁"});
    // He is raised while both neighbours still stand, and is looked at again after they are gone.
    const FightCharacterDefault& veteran = Raise(Archer);
    Mode().RemoveBuild(Henhouse, false);
    Mode().RemoveBuild(Smithy, false);

    EXPECT_EQ(GiftsOf(Raise(Archer)), "");
    EXPECT_EQ(GiftsOf(Raise(Rider)), "");
    EXPECT_EQ(GiftsOf(veteran), "attack+10");
}

TEST_F(SoldierTechsTest, ASwordsmanRaisesTheLowestOfHisShieldsAndOnlyToAdvance)
{
    // The lowest shield counts, not the sum or the best: 大盾3 alone gives 80, but together with 大盾2
    // it gives 60. Without a shield effect the advance gives 30.
    const std::pair<std::vector<GAS::GEffectEnum>, float> cases[] = {
        {{}, 30},
        {{GE_科技_大盾3}, 80},
        {{GE_科技_大盾3, GE_科技_大盾2}, 60},
        {{GE_科技_大盾2, GE_科技_大盾}, 45},
    };
    for (const auto& [shields, dodge] : cases) {
        FightCharacterDefault& soldier = Raise(Footman);
        for (const GAS::GEffectEnum shield : shields)
            Give(soldier, shield);
        // The shield effects alone change nothing yet; the dodge appears with the advance effect
        // given next.
        EXPECT_EQ(soldier.Attribute->FDodgeRemote.CurrentValue(), 0);
        Give(soldier, GE_角色推进Buff);
        EXPECT_EQ(soldier.Attribute->FDodgeRemote.CurrentValue(), dodge);
    }
}

} // namespace
