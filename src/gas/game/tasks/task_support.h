#pragma once

#include "game/mode/template_paths.h"
#include "gas/game/trigger_overlap_tools.h"
#include "gas/runtime/abilities/ability_task.h"
#include "gas/runtime/tags/gameplay_tag.h"

#include <functional>
#include <optional>

namespace Engine {
class SceneObject;
class Tween;
} // namespace Engine

/// What the game's ability tasks have in common.
namespace GAS::TaskSupport {

using Runtime::AbilityTaskBase;
using Tools::TriggerOverlapTools::Fighters;
/// Work that outlives its ability holds fighters so: a pooled body may be someone else by the time it arrives.
using Fighter = LifeHandle<FightCharacterBase>;

/// The ability's numbers in the running game. Throws when the spec has no table row.
std::vector<float> ValuesOf(const AbilityTaskBase& task);
/// One of them, or 0 when there is no such number.
float ValueOrZero(const AbilityTaskBase& task, int index);

/// The fighter that runs the ability, and whom it is after; null without.
FightCharacterBase* FighterOf(const AbilityTaskBase& task);
FightCharacterBase* TargetOf(const AbilityTaskBase& task);
bool IsInAttackRange(const AbilityTaskBase& task);
/// Whether the fighter is still in that life and can be hit.
bool IsPresent(const Fighter& fighter);

/// The offset, mirrored when the fighter faces left.
Vec3 FacingOffset(const FightCharacterBase& fighter, Vec3 offset);

/// A pooled object under the running game's effect root; null when there is no such template.
Engine::SceneObject* TakeBullet(BulletTypes::Types type, Vec3 position, std::optional<float> scale = {});
Engine::SceneObject* TakeEffect(EffectTypes::Types type, Vec3 position, std::optional<float> scale = {});
void PutBack(LifeHandle<Engine::SceneObject> pooled);
/// Turns an object that is drawn pointing along +x.
void PointAlong(Engine::SceneObject& object, Vec3 direction);
/// Puts a projectile at `t`, from 0 to 1, on an arc whose control point lies `height` above the chord's middle.
void PlaceOnArc(Engine::SceneObject& projectile, Vec3 start, Vec3 end, float height, float t);
/// A flight that ends with the running game, whatever becomes of the ability.
Engine::Tween StartFlight(float seconds, std::function<void(float)> place);

/// Does nothing unless both are present.
void Strike(const Fighter& attacker, const Fighter& victim, float damage, Runtime::TagSpan attackTags);
/// Strikes the first `maxCount` that are present: 0 means nobody, a negative count everybody.
void StrikeEach(const Fighter& attacker, const Fighters& victims, int maxCount, float damage,
                Runtime::TagSpan attackTags);

/// A blow on an area, with its numbers taken from the ability's values.
struct AreaBlow {
    float Damage = 0;
    float Radius = 0;
    int MaxCount = 0;
    std::vector<Runtime::GameplayTag> AttackTags;

    /// Strikes the attacker's foes around a point, nearest first.
    void Land(const Fighter& attacker, Vec3 center) const;
};

/// Base of the tasks that deal an `AreaBlow`. The indexes select entries of the ability's values.
class AreaBlowTask : public Runtime::InstantAbilityTask {
public:
    int DamageIndex = 0;
    int DamageRangeIndex = 0;
    int DamageCountIndex = 0;
    std::vector<Runtime::GameplayTag> AttackTags;
    DESCRIBE_FIELDS(DamageIndex, DamageRangeIndex, DamageCountIndex, AttackTags)

protected:
    AreaBlow ReadBlow() const;
    /// Reads the blow in the game of that moment. It holds the ability's row, not the task, which may be gone by then.
    std::function<AreaBlow()> BlowReader() const;
};

} // namespace GAS::TaskSupport
