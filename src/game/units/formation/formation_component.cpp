/*
 * Gives a fighter a leaf for the length of a life: made without size on start, sized when a camp
 * takes the fighter in, and removed on destroy.
 */
#include "game/units/formation/formation_component.h"

#include "game/units/formation/camp_info.h"

using namespace Game::General::Formation;

FormationBase* CFormationComponent::GetRoot(FormationBase* formation) const
{
    FormationBase* node = formation ? formation : CurFormation.get();
    while (node && node->Parent)
        node = node->Parent.Get();
    return node;
}

FormationDirection CFormationComponent::GetDirection(FormationBase* formation) const
{
    const auto* grid = dynamic_cast<const GridFormation*>(GetRoot(formation));
    return grid ? grid->Direction : FormationDirection::Left;
}

bool CFormationComponent::IsNearFormation(float range) const
{
    // The place has z 0, so the node's own z counts toward the distance.
    return glm::distance(Node().Position(), GetPosition()) <= range;
}

void CFormationComponent::SetFormation(MDefaultCampInfo& info, float width, float height)
{
    CampInfo = info;
    CurFormation->SetSize(width, height);
}

void CFormationComponent::OnCStart()
{
    CurFormation = std::make_shared<NodeFormationBase>(0, 0);
}

void CFormationComponent::OnCDestroy()
{
    // The grid shares ownership of the leaf, so dropping the pointer alone would leave an empty
    // slot in the ranks.
    CurFormation->LeaveParent();
    CurFormation = nullptr;
    CampInfo = nullptr;
}
