/*
 * Holds a fighter's weapons and hands over from one to the next. SwitchWeapon ends the old weapon,
 * blanks the slots, starts the new one and then tells the listeners of SwitchAction, who thus find
 * it already in hand.
 */
#include "game/units/weapons/weapon_component.h"

#include "config/config_manager.h"
#include "engine/core/log.h"
#include "game/units/look/spine_component.h"

void CWeaponComponent::AddWeapon(std::shared_ptr<WeaponBase> weapon)
{
    Weapons.push_back(weapon);
    if (!CurWeapon)
        SwitchWeapon(weapon);
}

void CWeaponComponent::SwitchWeapon(const std::shared_ptr<WeaponBase>& weapon)
{
    // Weapons are matched by pointer, so an equal weapon built separately is refused.
    if (std::ranges::find(Weapons, weapon) == Weapons.end()) {
        Log::Error("[CWeaponComponent][SwitchWeapon] 切换武器失败 当前角色不存在有需切换的武器");
        return;
    }
    if (weapon == CurWeapon)
        return;

    if (CurWeapon)
        CurWeapon->OnEnd();
    // This has to come before OnStart, which puts the new weapon's pictures into these slots.
    AllWeaponSlotHide();
    CurWeapon = weapon;
    CurWeapon->OnStart();
    SwitchAction(*CurWeapon);
}

void CWeaponComponent::ClearWeapons()
{
    // With no weapon in hand, the next AddWeapon takes its weapon up at once.
    CurWeapon = nullptr;
    for (const auto& weapon : std::exchange(Weapons, {}))
        weapon->OnEnd();
}

void CWeaponComponent::AllWeaponSlotHide()
{
    auto& spine = Node().RequireComponent<CSpineComponent>();
    for (const std::string& slot : Manager::ConfigManager::Instance().GetEquipDressSlot())
        spine.SwitchSlotsImage(slot);
}

void CWeaponComponent::OnCStart()
{
    Weapons.clear();
    AllWeaponSlotHide();
}

void CWeaponComponent::OnCDestroy()
{
    if (const auto weapon = std::exchange(CurWeapon, nullptr))
        weapon->OnEnd();
    Weapons.clear();
}
