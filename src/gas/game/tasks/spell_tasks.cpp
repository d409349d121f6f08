/*
 * Carries out the player's three spells: falling fireballs, a thunderstorm and a healing area.
 * Each OnExecute spawns a routine that takes the confirmed place from the spec's UserData and its
 * numbers from the ability's values by position, and does nothing if no place was confirmed. What
 * the later strikes need is copied into Fireball or Thunderstorm first. Fire and lightning deal
 * their damage through Smite, with a bonus read from the game mode at the moment of the hit;
 * healing scales its effects by a bonus of its own.
 */
#include "gas/game/tasks/spell_tasks.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/mode/game_mode_default.h"
#include "game/units/fight_character_base.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/fight_utility.h"
#include "gas/game/gas_tools.h"
#include "gas/game/tag_lib.h"
#include "gas/game/tasks/task_support.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "gas/runtime/ability_system_component.h"

using namespace GAS::Runtime;
using namespace GAS::TaskSupport;
using namespace Tools::GasTools;
using Tools::TriggerOverlapTools::OverlapBoxAll;
using Tools::TriggerOverlapTools::OverlapCircleAll;

namespace {

using Caster = Handle<AbilitySystemComponent>;

/// Spells count as melee attacks too, so a fighter may parry them.
void Smite(Caster caster, const Fighter& victim, float attack, const AttributeBase& bonus)
{
    const std::array tags{GTagLib::Fight_攻击类型_技能攻击(), GTagLib::Fight_攻击类型_近战攻击()};
    // The caster or the victim may be gone by the time the spell hits; the damage is then dropped.
    if (caster && IsPresent(victim))
        Tools::FightUtility::OnUserSkillDamage(*caster, *victim->ASC, attack, bonus.CurrentValue(), tags);
}

const AS_GameModeDefaultAttribute& Bonuses()
{
    return GameModeDefault::Running().Attribute();
}

/// Nothing when no place was confirmed; throws when the confirmation is no point.
std::optional<Vec3> ConfirmedPoint(const AbilitySpec& spec)
{
    const std::any* confirmed = spec.UserData.Find(SkillConfirmKey);
    return confirmed ? std::optional(std::any_cast<Vec3>(*confirmed)) : std::nullopt;
}

struct Fireball {
    Caster Owner;
    float Diameter;
    float Attack;
    float Speed;

    void Launch(Vec3 target) const
    {
        // Each ball starts five to the left and five above its place, about 7.07 away, so at one
        // speed all fall for the same time: about 0.71 seconds at speed 10.
        const Vec3 start = target + Vec3(-5, 5, 0);
        const LifeHandle<SceneObject> ball = TakeBullet(BulletTypes::Types::火球, start, Diameter / 3 + 0.3f);
        if (!ball)
            return;
        PointAlong(*ball, target - start);

        const auto place = [=](float t) {
            if (ball)
                ball->SetPosition(Engine::Lerp(start, target, t));
        };
        // The ball's data is copied into the callback, because the routine that holds this
        // Fireball may have finished before the landing.
        const auto land = [=, *this] {
            PutBack(ball);
            Burst(target);
        };
        StartFlight(glm::distance(start, target) / std::max(Speed, 0.1f), place).OnComplete(land);
    }

    void Burst(Vec3 target) const
    {
        TakeEffect(EffectTypes::Types::火球爆炸, target, Diameter);
        for (const Fighter& victim : OverlapCircleAll(target, Diameter * 0.5f, GetFightMask(GetFightTypes())))
            Smite(Owner, victim, Attack, Bonuses().GMSkillHuoQiuShangHaiPct);
    }
};

// The routines read their task only before their first wait. An error in what they read ends the routine alone.

Task<> RainFireballs(const IT_USkill_HuoQiu& task)
{
    // The pointer form of the cast gives null both when nothing was confirmed and when the value
    // has another type; ConfirmedPoint throws in the second case.
    const auto* confirmed = std::any_cast<std::vector<Vec3>>(task.Spec().UserData.Find(SkillConfirmKey));
    if (!confirmed)
        co_return;
    const std::vector<Vec3> targets = *confirmed;
    const std::vector<float> values = ValuesOf(task);
    const Fireball fireball{
        .Owner = task.Owner(), .Diameter = values.at(0), .Attack = values.at(1), .Speed = task.Speed};
    for (const Vec3& target : targets) {
        // The wait comes before each launch and not for the landing, so the balls start at 0.2,
        // 0.4 and 0.6 seconds and can be in the air together.
        co_await Delay(0.2f);
        fireball.Launch(target);
    }
}

struct Thunderstorm {
    Caster Owner;
    Vec3 Center;
    Vec2 Size;
    int Strikes;
    float Span;
    float StunSeconds;
    float Attack;

    void StrikeOnce() const
    {
        // The area is searched anew for each strike, so enemies who walk in later can be hit, and
        // one enemy can be hit more than once.
        const Fighters enemies = OverlapBoxAll(Center, Size, 0, GetFightMask(FightPowerType::Enemy, GetFightTypes()));
        if (enemies.empty())
            return;
        const Fighter victim = enemies[Engine::Random::Range(0, static_cast<int>(enemies.size()))];
        if (!IsPresent(victim))
            return;
        const auto stun = GetGameplayEffectDurationCache(GEffectEnum::GE_雷击_击中效果, StunSeconds);
        // The stun comes from the game mode, so it is applied even when the caster has gone and
        // Smite deals nothing.
        GameModeDefault::Running().ASC->ApplyGameplayEffectTo(stun, *victim->ASC);
        TakeEffect(EffectTypes::Types::雷击, victim->GetPosition(), 0.5f);
        Smite(Owner, victim, Attack, Bonuses().GMSkillLeiJiShangHaiPct);
    }
};

Task<> Rage(const IT_USkill_LieJi& task)
{
    const auto center = ConfirmedPoint(task.Spec());
    if (!center)
        co_return;
    const std::vector<float> values = ValuesOf(task);
    const Thunderstorm storm{.Owner = task.Owner(),
                             .Center = *center,
                             .Size = {values.at(0), values.at(1)},
                             .Strikes = Engine::ToInt(values.at(2)),
                             .Span = values.at(3),
                             .StunSeconds = values.at(4),
                             .Attack = values.at(5)};
    const Lifetime game = GameModeDefault::Running().CurrentLife();

    const LifeHandle<SceneObject> marker = TakeEffect(EffectTypes::Types::循环雷击区域, storm.Center);
    if (auto* sprite = marker ? marker->GetComponentInChildren<Engine::SpriteRenderer>() : nullptr)
        sprite->Size = storm.Size;

    // The first strike falls at once and the last at the end of the span: 5 strikes in 2 seconds
    // are 0.5 apart. A single strike divides by 1 instead of 0.
    const float interval = storm.Span / std::max(1.0f, static_cast<float>(storm.Strikes) - 1);
    // Waits are cut to whole milliseconds: 4 strikes in 2 seconds wait 0.666 each.
    const float wholeMilliseconds = std::trunc(interval * 1000);
    for (int strike = 0; strike < storm.Strikes; ++strike) {
        if (strike > 0)
            co_await Delay(wholeMilliseconds / 1000);
        // StrikeOnce needs the running game mode, so a game that ended during the wait stops the
        // strikes; the marker is still put back below.
        if (!game)
            break;
        storm.StrikeOnce();
    }
    // Also when the game has ended meanwhile.
    co_await Delay(0.5f);
    PutBack(marker);
}

Task<> Heal(const IT_USkill_ZhiLiao& task)
{
    const auto center = ConfirmedPoint(task.Spec());
    if (!center)
        co_return;
    const std::vector<float> values = ValuesOf(task);
    const Vec2 size(values.at(0), values.at(1));
    // A bonus of 20 gives a factor of 1.2, so a value of 50 heals 60.
    const float factor = (Bonuses().GMSkillZhiLiaoLiangPct.CurrentValue() + 100) / 100;
    const std::array effects{
        GetGameplayEffectDurationPeriodCache(GEffectEnum::GE_治疗_治疗效果, values.at(4), 1, factor * values.at(3)),
        GetGameplayEffectCache(GEffectEnum::GE_回复血量, factor * values.at(2)),
    };

    for (const Fighter& soldier :
         OverlapBoxAll(*center, size, 0, GetFightMask(FightPowerType::Player, GetFightTypes()))) {
        for (const GameplayEffectPtr& effect : effects) {
            if (IsPresent(soldier))
                GameModeDefault::Running().ASC->ApplyGameplayEffectTo(effect, *soldier->ASC);
        }
    }
}

} // namespace

void IT_USkill_HuoQiu::OnExecute()
{
    Spawn(GameModeDefault::Running().CurrentLife(), RainFireballs(*this));
}

void IT_USkill_LieJi::OnExecute()
{
    // It looks after the game by itself, to put its marker back at the end.
    Spawn(Lifetime::Application(), Rage(*this));
}

void IT_USkill_ZhiLiao::OnExecute()
{
    // It has no wait, and ends within this call.
    Spawn(GameModeDefault::Running().CurrentLife(), Heal(*this));
}
