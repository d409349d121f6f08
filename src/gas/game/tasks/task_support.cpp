#include "gas/game/tasks/task_support.h"

#include "engine/core/portable_math.h"
#include "engine/tween/tween.h"
#include "game/mode/game_mode_default.h"
#include "game/units/fight_character_base.h"
#include "game/units/look/anim_component.h"
#include "game/units/release/ability_release_component.h"
#include "game/units/target_component.h"
#include "gas/game/fight_utility.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "gas/runtime/ability_system_component.h"

namespace GAS::TaskSupport {

using Manager::ObjectPoolManager;

namespace {

SceneObject* Take(const std::string& address, Vec3 position, std::optional<float> scale)
{
    SceneObject* object = ObjectPoolManager::Instance().GetObject(address, GameModeDefault::Running().EffectRoot.Get());
    if (!object)
        return nullptr;
    object->SetPosition(position);
    if (scale)
        object->SetLocalScale(*scale);
    return object;
}

} // namespace

std::vector<float> ValuesOf(const AbilityTaskBase& task)
{
    const cfg::data::TAbilityInfo* info = Tools::GasTools::GetAbilityInfo(task);
    if (!info)
        throw Engine::InvalidOperationError("The ability " + task.Spec().Ability->Name + " has no table row.");
    return Tools::GasTools::GetAbilityValues(GameModeDefault::Running(), *info);
}

float ValueOrZero(const AbilityTaskBase& task, int index)
{
    if (!Tools::GasTools::GetAbilityInfo(task))
        return 0;
    const std::vector<float> values = ValuesOf(task);
    return index >= 0 && index < std::ssize(values) ? values[index] : 0;
}

FightCharacterBase* FighterOf(const AbilityTaskBase& task)
{
    return task.Owner().Node().GetComponent<FightCharacterBase>();
}

FightCharacterBase* TargetOf(const AbilityTaskBase& task)
{
    auto* aim = task.Owner().Node().GetComponent<CTargetComponent>();
    return aim ? aim->GetTarget() : nullptr;
}

bool IsInAttackRange(const AbilityTaskBase& task)
{
    return task.Owner().Node().RequireComponent<CAbilityReleaseComponent>().IsAttackRange();
}

bool IsPresent(const Fighter& fighter)
{
    return fighter && fighter->ASC;
}

Vec3 FacingOffset(const FightCharacterBase& fighter, Vec3 offset)
{
    const auto* anim = fighter.Node().GetComponent<CAnimComponent>();
    if (!anim || !anim->IsFacingRight())
        offset.x = -offset.x;
    return offset;
}

SceneObject* TakeBullet(BulletTypes::Types type, Vec3 position, std::optional<float> scale)
{
    return Take(BulletTypes::TypeMap().at(type), position, scale);
}

SceneObject* TakeEffect(EffectTypes::Types type, Vec3 position, std::optional<float> scale)
{
    return Take(EffectTypes::TypeMap().at(type), position, scale);
}

void PutBack(LifeHandle<SceneObject> pooled)
{
    ObjectPoolManager::Instance().ReleaseObject(pooled.Get());
}

void PointAlong(SceneObject& object, Vec3 direction)
{
    const Vec3 heading = Engine::Normalized(direction);
    object.SetRotation(glm::degrees(Engine::Atan2(heading.y, heading.x)));
}

void PlaceOnArc(SceneObject& projectile, Vec3 start, Vec3 end, float height, float t)
{
    t = Engine::Clamp01(t);
    const Vec3 control = (start + end) / 2.0f + Vec3(0, height, 0);
    const Vec3 rising = Engine::Lerp(start, control, t);
    const Vec3 falling = Engine::Lerp(control, end, t);
    projectile.SetPosition(Engine::Lerp(rising, falling, t));
    PointAlong(projectile, falling - rising);
}

Tween StartFlight(float seconds, std::function<void(float)> place)
{
    return Tweens::Progress(GameModeDefault::Running().CurrentLife(), seconds, std::move(place));
}

void Strike(const Fighter& attacker, const Fighter& victim, float damage, Runtime::TagSpan attackTags)
{
    if (IsPresent(attacker) && IsPresent(victim))
        Tools::FightUtility::OnNormalDamage(*attacker->ASC, *victim->ASC, damage, attackTags);
}

void StrikeEach(const Fighter& attacker, const Fighters& victims, int maxCount, float damage,
                Runtime::TagSpan attackTags)
{
    int struck = 0;
    for (const Fighter& victim : victims) {
        if (struck == maxCount)
            return;
        if (!IsPresent(victim))
            continue;
        Strike(attacker, victim, damage, attackTags);
        ++struck;
    }
}

void AreaBlow::Land(const Fighter& attacker, Vec3 center) const
{
    if (!IsPresent(attacker))
        return;
    Fighters foes = Tools::TriggerOverlapTools::OverlapCircleAll(center, Radius, attacker->GetAllFoePowerMask());
    std::erase(foes, nullptr);
    std::ranges::stable_sort(foes, {}, [&](const Fighter& foe) { return glm::distance(center, foe->GetPosition()); });
    StrikeEach(attacker, foes, MaxCount, Damage, AttackTags);
}

AreaBlow AreaBlowTask::ReadBlow() const
{
    return BlowReader()();
}

std::function<AreaBlow()> AreaBlowTask::BlowReader() const
{
    // Fails at once where reading the values now would.
    ValuesOf(*this);
    return [row = Tools::GasTools::GetAbilityInfo(*this), damage = DamageIndex, radius = DamageRangeIndex,
            count = DamageCountIndex, tags = AttackTags] {
        const std::vector<float> values = Tools::GasTools::GetAbilityValues(GameModeDefault::Running(), *row);
        return AreaBlow{values.at(damage), values.at(radius), Engine::ToInt(values.at(count)), tags};
    };
}

} // namespace GAS::TaskSupport
