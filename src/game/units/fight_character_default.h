#pragma once

#include "engine/core/delegate.h"
#include "engine/core/task.h"
#include "game/units/fight_character_base.h"
#include "gas/game/fight_attribute.h"

namespace cfg {
class StringMap;
}
namespace cfg::data {
struct Enemy;
struct FightRoleInfo;
} // namespace cfg::data
namespace Event {
struct Fight_OnAbility_Interrupt;
struct Fight_OnNormalDamage_Damage;
struct Fight_OnNormalDamage_Dodge;
} // namespace Event

class CAbilityReleaseComponent;
class CAiComponent;
class CFormationComponent;
class CHitColliderComponent;
class CWeaponComponent;

/// A soldier or an enemy, made from a role and its equipment. Its maker takes it from the pool, calls `SetInfo`, gives
/// it a side, and enables its behaviour tree when the fight begins.
class FightCharacterDefault final : public FightCharacterBase {
public:
    Handle<CHitColliderComponent> CHitCollider;
    Handle<SceneObject> Shadow;
    /// Holds one child for each kind of health (Blood) bar.
    Handle<SceneObject> BloodRoot;
    DESCRIBE_FIELDS(CHitCollider, Shadow, BloodRoot)

    /// Equipment keys, in dressing order.
    std::vector<std::string> EquipInfo;
    Multicast<> OnBloodUpdateAction;
    std::optional<GAS::GFightAttribute> ExtraAttribute;
    /// Resources granted when it dies as an enemy.
    std::vector<std::string> KillDrops;
    bool IsDrop = false;
    bool IsFollowFormation = true;
    const cfg::data::FightRoleInfo* RoleInfo = nullptr;
    const cfg::data::Enemy* EnemyInfo = nullptr;
    /// The name of its behaviour tree.
    std::string Ai;

    CAiComponent& CAi() const;
    CFormationComponent& CFormation() const;
    CEffectComponent& CEffect() const;
    CWeaponComponent& CWeapon() const;
    CAbilityReleaseComponent& CAbilityRelease() const;

    /// `extra` adds to the role's numbers; `weaponExtra` overrides arguments of all its weapons.
    void SetInfo(const cfg::data::FightRoleInfo& arm, std::vector<std::string> infos,
                 std::optional<GAS::GFightAttribute> extra = {}, const cfg::StringMap* weaponExtra = nullptr);
    void SetFightArm(FightArmType arm) override;
    /// The first key of its equipment that is of that type.
    std::optional<std::string> GetTypeEquip(int type) const;

    void FightAIEnable();
    void FightAIDisable();
    void EnableInvincibility();
    void DisableInvincibility();

    /// Dies, drops its loot and goes back to the pool two seconds later. Harmless when it is dead already.
    void OnKilled();

protected:
    void OnCStart() override;
    void OnCDestroy() override;
    void OnAscEnable(std::string_view path) override;

private:
    void FitBody();
    void SortEquipment();
    void OnResetAttribute();
    void OnDressUpdate();
    void DropLoot();
    static Task<> ReleaseCorpse(LifeHandle<FightCharacterDefault> corpse);

    void OnDamage(const Event::Fight_OnNormalDamage_Damage& message);
    void OnDodge(const Event::Fight_OnNormalDamage_Dodge& message);
    void OnInterrupt(const Event::Fight_OnAbility_Interrupt& message);
    void Popup(std::string text, Color color) const;

    GAS::Runtime::EffectSpecRef _invincibilityEffect;
};
