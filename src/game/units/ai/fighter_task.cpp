/*
 * Looks up a fighter's components once, when the task awakes, and passes the engine's calls on to
 * the task's own hooks only if all six were found. That is why the hooks may use the pointers
 * unchecked. The helpers turn the fighter's foe power into a layer mask, set its facing and pick a
 * weapon.
 */
#include "game/units/ai/fighter_task.h"

namespace Game::Character::AI {

void FighterTask::OnAwake()
{
    Fight = Node().GetComponent<FightCharacterDefault>();
    CTarget = Node().GetComponent<CTargetComponent>();
    CWeapon = Node().GetComponent<CWeaponComponent>();
    CMove = Node().GetComponent<CMoveComponent>();
    CFormation = Node().GetComponent<CFormationComponent>();
    CRelease = Node().GetComponent<CAbilityReleaseComponent>();
    _isWhole = Fight && CTarget && CWeapon && CMove && CFormation && CRelease;
    if (_isWhole)
        Awake();
}

void FighterTask::OnStart()
{
    if (_isWhole)
        Start();
}

void FighterTask::OnEnd()
{
    if (_isWhole)
        End();
}

Engine::LayerMask FighterTask::FoeMask(const std::vector<FightMaskType>& kinds) const
{
    return FightLayers::MaskOf(Fight->GetFoePower(), kinds);
}

void FighterTask::Face(bool isRight) const
{
    CMove->SetMTowards(isRight ? CMoveComponent::MoveTowards::Right : CMoveComponent::MoveTowards::Left);
}

FighterTask::WeaponRef WeaponChoosingTask::Choose(WeaponChoice choice) const
{
    // Lets range alone decide; of equal ranges the earlier weapon in the list wins.
    const auto any = [](const Equips::WeaponBase&) { return true; };
    if (choice == WeaponChoice::最近的武器)
        return FindWeapon(Reach::Shortest, any);
    if (choice == WeaponChoice::最远的武器)
        return FindWeapon(Reach::Longest, any);
    return CWeapon->Weapons.empty() ? nullptr : CWeapon->Weapons.front();
}

} // namespace Game::Character::AI
