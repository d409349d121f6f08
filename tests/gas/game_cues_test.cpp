/*
 * Checks what cues make a fighter show and sound like, as a table of cases run by one
 * parameterised test. The Act of a case sets up fighters, applies a cue through an ability, an
 * effect or a timeline clip, and answers the fighter to look at. Seen then puts what can be
 * noticed about that fighter into one line of text, which must equal the case's expected text.
 * Because the whole line is compared, an unwanted extra sound, walk or floating text fails a case
 * just as a missing one does.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/text/world_text.h"
#include "foundation/audio/audio_manager.h"
#include "game/units/look/anim_component.h"
#include "game/units/look/spine_component.h"
#include "game/units/move_component.h"
#include "game/units/release/ability_release_component.h"
#include "game/units/target_component.h"
#include "gas/arena_fixture.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/cues/durational_cues.h"
#include "gas/game/cues/instant_cues.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/abilities/ability_container.h"
#include "gas/runtime/ability_system_component.h"

using namespace GAS::Runtime;
using namespace GAS::GameplayCue;
using Layer = CAnimComponent::SAnimationLayer;
using Clip = CAnimComponent::SAnimationName;

namespace {

using Fighter = ArenaFixture::Fighter;

struct GameCues : ArenaFixture {
    /// The fighter's first ability: cues on a timeline are applied from one.
    static AbilitySpec& AbilityOf(const Fighter& fighter)
    {
        // Takes the first entry without a check, so the fighter must have at least one ability.
        return *fighter.ASC->AbilityContainer().AbilitySpecs().begin()->second;
    }

    /// A timeline clip of that many frames, begun.
    static std::unique_ptr<GameplayCueDurationalSpec> AddClip(const GameplayCueDurational& cue, Fighter& owner,
                                                              int frames)
    {
        auto spec = cue.ApplyFrom(AbilityOf(owner));
        // The length has to be known before OnAdd, because the speed of an animation started there
        // depends on it.
        spec->EndFrame = frames;
        spec->OnAdd();
        return spec;
    }

    /// Moves the target above or below the owner until its hit point, as the owner sees it, is that much higher.
    static void RaiseHitPoint(Fighter& target, const Fighter& owner, float rise)
    {
        // Straight above or below, so that the nearest point of its body moves with it.
        target.SetPosition(owner.GetPosition() + Vec3(0, rise > 0 ? 2 : -2, 0));
        // Measures where the hit point lies now and shifts the body by the difference. If a rise
        // of 0.3 is wanted and the hit point is 1.5 above the owner, the body moves down by 1.2.
        const float risen = target.GetHitPoint(owner.GetPosition()).y - owner.GetPosition().y;
        target.SetPosition(target.GetPosition() + Vec3(0, rise - risen, 0));
    }

    /// The mode's registry learns of new fighters in its late step.
    void Aim(Fighter& owner, Fighter& target)
    {
        Step();
        owner.CAbilityRelease().CTarget().AddTarget(&target);
    }

    static void Heal(Fighter& fighter, float amount)
    {
        // The mode's component is the source of the effect, not the fighter itself.
        Mode().ASC->ApplyGameplayEffectTo(
            Tools::GasTools::GetGameplayEffectCache(GAS::GEffectEnum::GE_回复血量, amount), *fighter.ASC);
    }

    /// The sounds that are playing, the clip on the fighter's attack track with its speed, its walk, its facing when
    /// it is left, and the texts floating over it.
    static std::string Seen(const Fighter& fighter)
    {
        // The order of the parts is fixed, and a case that expects several must list them in that
        // order. An empty text means that none of them was noticed.
        std::vector<std::string> seen;
        // Sounds are gathered from the whole audio manager, not from this fighter, so a sound set
        // off by anyone else in the scene would show up too. Background music is left out.
        for (const auto* player :
             Manager::AudioManager::Instance().Node().GetComponentsInChildren<Tools::AudioController>()) {
            if (!player->IsBgm && player->IsPlaying())
                seen.push_back("sound " + player->Path());
        }
        const auto& skeleton = *fighter.Node().GetComponent<CSpineComponent>()->Skeleton;
        const int attack = static_cast<int>(Layer::Attack);
        // The clip name is the skeleton's own, such as attack_1_0. A whole speed prints without
        // decimals, as in "at 1".
        if (!skeleton.CurrentClip(attack).empty())
            seen.push_back(fmt::format("{} at {}", skeleton.CurrentClip(attack), skeleton.TimeScale(attack)));
        if (fighter.Node().GetComponent<CAnimComponent>()->GetMoveAnim() == Clip::步行)
            seen.push_back("walks");
        // Facing right adds nothing, so turning back to the right shows as the words disappearing.
        if (fighter.Node().GetComponent<CMoveComponent>()->MTowards == CMoveComponent::MoveTowards::Left)
            seen.push_back("faces left");
        for (const auto* text : fighter.Node().GetComponentsInChildren<Engine::WorldText>()) {
            if (text->Node().IsActiveInScene())
                seen.push_back("text " + text->Text);
        }
        return Engine::Join(seen, ", ");
    }
};

struct CueCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    std::string_view Name;
    /// Answers the fighter to look at.
    std::function<Fighter&(GameCues&)> Act;
    std::string_view Seen;
};

// The sound depends on what the fighter carries, so the weapon is handed over when the fighter is
// made, before the cue is applied. Wearing armour alone gives no sound.
Fighter& AttackSound(const char* weapon, FightPowerType side = FightPowerType::Player, const char* role = "1")
{
    Fighter& fighter = ArenaFixture::Make(side, {0, 0}, role, {weapon});
    Instant::Sfx::GCI_CurEquipNormalAttackSound().ApplyFrom(GameCues::AbilityOf(fighter));
    return fighter;
}

// Without a rise there is no target at all, which is a different case from a target at the owner's
// own height.
Fighter& Poke(GameCues& f, std::optional<float> rise)
{
    Fighter& owner = ArenaFixture::Soldier({0, 0});
    if (rise) {
        Fighter& target = ArenaFixture::Enemy({0, 0});
        // The target is put in place before Aim runs its frame, so the owner first gets it as a
        // target at its final height.
        GameCues::RaiseHitPoint(target, owner, *rise);
        f.Aim(owner, target);
    }
    static const Durational::Attack::GCD_AttackPokeAnim cue;
    f.AddClip(cue, owner, 30);
    return owner;
}

// The lambdas capture nothing and take the fixture as an argument, since the table is built before
// any fixture exists. Fighters are made when a test calls Act.
const CueCase Cases[] = {
    {"ACrossbowSoundsLikeABow",
     [](GameCues&) -> Fighter& { return AttackSound("GangNu", FightPowerType::Player, "4"); }, "sound shejian.wav"},
    {"AnEnemyBowSoundsLikeABow",
     [](GameCues&) -> Fighter& { return AttackSound("E_GongJian", FightPowerType::Enemy, "102"); },
     "sound shejian.wav"},
    {"ASwordSoundsLikeASword", [](GameCues&) -> Fighter& { return AttackSound("TieJian"); }, "sound huijian.wav"},
    {"AnEnemyClubSoundsLikeAClub",
     [](GameCues&) -> Fighter& { return AttackSound("E_MuGun", FightPowerType::Enemy, "101"); }, "sound huibang.wav"},
    {"ArmourMakesNoSound", [](GameCues&) -> Fighter& { return AttackSound("PiJia"); }, ""},
    {"HealingAtFullHealthShowsNoText",
     [](GameCues& f) -> Fighter& {
         Fighter& fighter = ArenaFixture::Soldier({0, 0});
         GameCues::Heal(fighter, 25);
         // The frames give a text the chance to appear, so that finding none means something.
         f.Step(2);
         return fighter;
     },
     ""},
    {"HealingTheHurtShowsTheAmount",
     [](GameCues& f) -> Fighter& {
         Fighter& fighter = ArenaFixture::Soldier({0, 0});
         // The gap of 100 leaves room for the full 25, so the amount shown is not cut short by the
         // maximum.
         fighter.Attribute->SetBaseFBlood(ArenaFixture::FullHealth - 100);
         GameCues::Heal(fighter, 25);
         f.Step(2);
         return fighter;
     },
     "text 25"},
    {"TheHealingTextOfAnAbilityShowsNothing",
     [](GameCues& f) -> Fighter& {
         Fighter& fighter = ArenaFixture::Soldier({0, 0});
         fighter.Attribute->SetBaseFBlood(ArenaFixture::FullHealth - 100);
         // The fighter is hurt here as well, so full health cannot be why no text appears. What
         // differs from the case above is that the cue is applied from an ability instead of an
         // effect.
         Instant::Font::GCI_RestoreHealthJumpText().ApplyFrom(GameCues::AbilityOf(fighter));
         f.Step(2);
         return fighter;
     },
     ""},
    {"APokeAtAHighTargetGoesUp", [](GameCues& f) -> Fighter& { return Poke(f, 0.3f); }, "attack_1_0 at 1"},
    {"APokeAtALowTargetGoesDown", [](GameCues& f) -> Fighter& { return Poke(f, -0.3f); }, "attack_1_2 at 1"},
    {"APokeAtATargetNearlyLevelGoesStraight", [](GameCues& f) -> Fighter& { return Poke(f, 0.1f); }, "attack_1_1 at 1"},
    {"APokeWithoutATargetGoesStraight", [](GameCues& f) -> Fighter& { return Poke(f, std::nullopt); },
     "attack_1_1 at 1"},
    {"AClipOfHalfASecondPlaysAOneSecondAnimationTwiceAsFast",
     [](GameCues& f) -> Fighter& {
         Fighter& fighter = ArenaFixture::Soldier({0, 0});
         Durational::GCD_PlaySpineAnim cue;
         cue.AnimLayer = Layer::Attack;
         cue.AnimName = Clip::挥砍;
         // At 30 frames a second, 15 frames last 0.5 s. An animation of 1 s has to run at speed 2
         // to fit.
         f.AddClip(cue, fighter, 15);
         return fighter;
     },
     "attack_0 at 2"},
    {"OfTwoAdvancesOneLeftKeepsTheWalk",
     [](GameCues& f) -> Fighter& {
         Fighter& fighter = ArenaFixture::Soldier({0, 0});
         const Durational::Role::GCD_PlayerAdvanceMove cue;
         const auto first = f.AddClip(cue, fighter, 30);
         const auto second = f.AddClip(cue, fighter, 30);
         // Removing the first clip twice must count once. Otherwise the second call would use up
         // the share of the other clip and end its walk.
         first->OnRemove();
         first->OnRemove();
         return fighter;
     },
     "walks"},
    {"WithBothAdvancesOverTheWalkEnds",
     [](GameCues& f) -> Fighter& {
         Fighter& fighter = ArenaFixture::Soldier({0, 0});
         const Durational::Role::GCD_PlayerAdvanceMove cue;
         // The braced list adds both clips before the loop removes the first, so the two advances
         // overlap.
         for (const auto& advance : {f.AddClip(cue, fighter, 30), f.AddClip(cue, fighter, 30)})
             advance->OnRemove();
         return fighter;
     },
     ""},
    {"AFighterTurnsToATargetOnItsLeft",
     [](GameCues& f) -> Fighter& {
         Fighter& fighter = ArenaFixture::Soldier({0, 0});
         f.Aim(fighter, ArenaFixture::Enemy({-1, 0}));
         // No tick follows the adding of the clip, so the turn has to happen in OnAdd.
         f.AddClip(Durational::Role::GCD_FacingTargetDirection(), fighter, 30);
         return fighter;
     },
     "faces left"},
    {"AndBackToOneOnItsRightAsItTicks",
     [](GameCues& f) -> Fighter& {
         Fighter& fighter = ArenaFixture::Soldier({0, 0});
         Fighter& target = ArenaFixture::Enemy({-1, 0});
         f.Aim(fighter, target);
         static const Durational::Role::GCD_FacingTargetDirection cue;
         const auto facing = f.AddClip(cue, fighter, 30);
         // The fighter already faces left from OnAdd. Moving the target to the other side changes
         // nothing until OnTick looks at it again.
         target.SetPosition(ArenaFixture::At({1, 0}));
         facing->OnTick();
         return fighter;
     },
     ""},
};

struct GameCueCases : GameCues, testing::WithParamInterface<CueCase> {};

TEST_P(GameCueCases, ShowAndSound)
{
    EXPECT_EQ(Seen(GetParam().Act(*this)), GetParam().Seen);
}

// With the empty prefix a test is called GameCueCases.ShowAndSound/ followed by the name of its
// case.
INSTANTIATE_TEST_SUITE_P(, GameCueCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<CueCase>& info) { return std::string(info.param.Name); });

} // namespace
