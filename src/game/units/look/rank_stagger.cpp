#include "game/units/look/rank_stagger.h"

#include "game/units/formation/formation_component.h"

void RankStagger::OnCreated()
{
    _formation = Node().GetComponentInParent<CFormationComponent>();
    _formation->OnUpdateRootAction += {this, &RankStagger::Shift};
}

void RankStagger::Shift()
{
    // He has just joined, so his is the last place.
    const auto* grid = _formation->BelongFormation();
    const bool isAhead = grid && grid->Childs.size() % 2 == 0;
    Node().SetLocalPosition(Vec2(isAhead ? Distance : -Distance, 0));
}
