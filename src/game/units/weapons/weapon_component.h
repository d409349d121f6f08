#pragma once

#include "engine/core/delegate.h"
#include "game/units/character.h"
#include "game/units/weapons/weapon_base.h"

/// A fighter's weapons, of which one is in hand.
class CWeaponComponent final : public CharacterComponentBase {
public:
    using WeaponBase = Game::Character::Equips::WeaponBase;

    /// In the order of the role.
    std::vector<std::shared_ptr<WeaponBase>> Weapons;
    std::shared_ptr<WeaponBase> CurWeapon;
    Multicast<WeaponBase&> SwitchAction;

    /// The first one is taken in hand.
    void AddWeapon(std::shared_ptr<WeaponBase> weapon);
    /// Ends a running basic attack, unless the weapon is in hand already.
    void SwitchWeapon(const std::shared_ptr<WeaponBase>& weapon);
    void ClearWeapons();
    void AllWeaponSlotHide();

protected:
    void OnCStart() override;
    void OnCDestroy() override;
};
