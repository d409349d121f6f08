/*
 * Plays fights through simulated presses, drags and taps, and checks how the spell slots and the
 * mercenary button answer. The cast tests build the magic hut, give a slot points, let it go over
 * a tile or the cancel area, and then read the points, the toast and the marker. The last two
 * tests work below the slots: one hands the fireball marker a faulty ability row, the other checks
 * the arrangement of the balls without starting a game.
 */
#include "config/battle_records.h"
#include "game/flow/mercenary_update_action.h"
#include "gas/game/gas_tools.h"
#include "gas/game/tasks/fireball_places.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "in_game_fixture.h"
#include "ui/ingame/spells/skill_markers.h"
#include "ui/ingame/spells/skill_slots.h"

using UI::Panels::PGameModeDefault::UIFightSkillItem;

namespace {

class SpellBar : public InGameFixture {
public:
    SpellBar() { Play(); }

    // The hut has to stand before the fight begins: a fight begun without it shows no skill bar,
    // as IsLockedWithoutAMagicHut checks.
    void FightWithMagicHut()
    {
        Place("155", {3, 3});
        BeginFight();
    }

    static UIFightSkillItem& Slot(std::size_t index = 0) { return *Screen().UISkills[index]; }
    static int Points(const UIFightSkillItem& slot)
    {
        return Mode().Save->GetAbilityPoint().GetOr(slot.AbilityCostKey);
    }
    // Adds the difference to what the save holds: going from 3 points to 1 adds -2.
    static void SetPoints(const UIFightSkillItem& slot, int points)
    {
        Mode().Save->AddAbilityPoint(slot.AbilityCostKey, points - Points(slot));
    }
};

TEST_F(SpellBar, IsLockedWithoutAMagicHut)
{
    Ui.Tap("SkillViews/Slot1");
    EXPECT_EQ(ToastText(), "修复圣像并建设魔法小屋后解锁");

    BeginFight();
    EXPECT_FALSE(Ui.IsShown("QuickBar") || Ui.IsShown("SkillViews") || Ui.IsShown("Mercenary"));
    // With a point in hand the drag cannot fail for want of one, so the unchanged count is owed to
    // the lock.
    SetPoints(Slot(), 1);
    Ui.Drag(Slot(), Tile(9, 3));
    EXPECT_EQ(Points(Slot()), 1);
}

TEST_F(SpellBar, EachSpellIsCastWhereItIsLetGo)
{
    FightWithMagicHut();
    for (std::size_t i = 0; i < 3; ++i) {
        UIFightSkillItem& slot = Slot(i);
        SetPoints(slot, 1);
        Ui.Press(slot);
        Ui.MoveTo(Tile(9, 3));
        Ui.TakePictures("InGame-spell" + std::to_string(i));
        Ui.Release();

        const std::any& confirmed = slot.Skill->UserData.At(Tools::GasTools::SkillConfirmKey);
        // A spell confirms either a list of positions or a single one. The pointer form of
        // any_cast gives null for the wrong type instead of throwing, which picks the branch
        // below.
        const auto* balls = std::any_cast<std::vector<Vec3>>(&confirmed);
        EXPECT_LT(glm::distance(balls ? balls->at(0) : std::any_cast<Vec3>(confirmed), Vec3(9, 3, 0)), 0.01f);
        EXPECT_EQ(slot.Skill->ActiveCount(), 1);
        EXPECT_EQ(slot.CostText->Text(), "0");
        RunFor(0.5f);
        EXPECT_GT(slot.Duration->FillAmount, 0);
    }
}

TEST_F(SpellBar, ARefusedOrCancelledCastCostsNothing)
{
    FightWithMagicHut();
    SetPoints(Slot(), 0);
    Ui.Drag(Slot(), Tile(9, 3));
    EXPECT_EQ(ToastText(), "没有技能消耗点，无法释放技能。");

    SetPoints(Slot(), 2);
    Ui.Press(Slot());
    Ui.MoveTo(Tile(9, 3));
    // The marker has to vanish while the finger is still down; the release over the cancel area
    // then costs nothing.
    Ui.MoveTo("Skills/Cancel");
    EXPECT_FALSE(Slot().SkillScene->Node().IsActive());
    Ui.Release();
    EXPECT_EQ(Points(Slot()), 2);

    // The first drag casts and takes the points from 2 to 1. The second could still be paid for,
    // so its refusal comes from the cooldown.
    Ui.Drag(Slot(), Tile(9, 3));
    Ui.Drag(Slot(), Tile(9, 3));
    EXPECT_EQ(ToastText(), "等待冷却结束后使用。");
    EXPECT_EQ(Points(Slot()), 1);
}

TEST_F(SpellBar, AFightThatEndsInMidDragLeavesNothingBehind)
{
    FightWithMagicHut();
    SetPoints(Slot(), 1);
    Ui.Press(Slot());
    Ui.MoveTo(Tile(9, 3));
    // A copy of the slot's handle: it turns false when the marker itself is gone, not when the
    // slot merely clears its own field.
    const auto marker = Slot().SkillScene;
    Battle().SwitchToState(DBattleStageProcedure::Procedure::战斗结束);
    Ui.Release();

    EXPECT_FALSE(marker);
    EXPECT_FALSE(Ui.Control("Skills/Cancel").IsActive());
    EXPECT_EQ(Points(Slot()), 1);
}

TEST_F(SpellBar, TheBestMercenaryAndAlliesAreShown)
{
    for (const char* tag : {"雇佣兵Lv1", "雇佣兵Lv2", "援军启用", "援军Lv1", "援军Lv2"})
        Mode().AddGTigs(tag, tag);
    BeginFight();
    EXPECT_EQ(Screen().RenKoCooling->GetSprite()->Name(), "GameModeDefaultPanel_3");

    // The first hire takes 2 of the 3 gold; the second finds 1 left, is refused and takes nothing.
    SetStock("HuangJin", 3);
    Ui.Tap("Mercenary");
    Ui.Tap("Mercenary");
    EXPECT_EQ(ToastText(), "黄金不足。");
    EXPECT_EQ(Stock("HuangJin"), 1);
    RunFor(4);
    EXPECT_NEAR(Screen().RenKoCoolingProgress->FillAmount, 0.4f, 0.05f);
    EXPECT_EQ(Ui.Text("Troops/GongBing"), "1");
    Ui.TakePictures("InGame-fight");
}

TEST_F(SpellBar, TheFireballMarkerGetsByWithFaultyData)
{
    const std::string address = Engine::Template::AddressOf("Prefabs/Skill/" + Slot().DragTemplate);
    auto& marker = Mode().AddSceneEffect(address, Vec3(0))->RequireComponent<UI::Skill::HuoQiuSkill>();
    const auto balls = [&] { return std::any_cast<std::vector<Vec3>>(marker.SkillConfirm()).size(); };
    // A copy, so that the faulty values do not reach the game's own table.
    cfg::data::TAbilityInfo row = *Tools::GasTools::GetAbilityInfo(*Slot().Skill);
    row.Values = {2};

    // One value is too few: the marker drops the 2 and takes the whole set 1, 0, 1, which makes
    // one ball.
    marker.SetSkill(row);
    EXPECT_EQ(marker.Values, (std::vector<float>{1, 0, 1}));
    EXPECT_EQ(balls(), 1U);

    marker.NodeTemplate = nullptr;
    ExpectError("NodeTemplate");
    // The ball from the first call has to go as well, or the count would still be 1.
    marker.SetSkill(row);
    EXPECT_EQ(balls(), 0U);
}

TEST(FireballMarker, ArrangesItsBalls)
{
    // A count of -1 still gives one ball in the centre. Two balls lie 0.75 to either side of it,
    // so 1.5 apart.
    const struct {
        int Count;
        std::size_t Balls;
        Vec2 First, Last;
    } cases[] = {
        {-1, 1, {0, 0}, {0, 0}},
        {2, 2, {0, -0.75f}, {0, 0.75f}},
        {5, 5, {0, 0}, {-1.5f, 0}},
        {8, 8, {0, 0}, {0, 4.5f}},
    };
    for (const auto& expected : cases) {
        const std::vector<Vec2> places = ArrangeFireballs(expected.Count);
        // Stops the test on a wrong size, since front() and back() of an empty vector are
        // undefined.
        ASSERT_EQ(places.size(), expected.Balls);
        EXPECT_LT(glm::distance(places.front(), expected.First), 1e-4f) << expected.Count;
        EXPECT_LT(glm::distance(places.back(), expected.Last), 1e-4f) << expected.Count;
    }
}

} // namespace
