/*
 * Finds a character's components on its own node, as pointers where one may be lacking and as
 * references where it is required, and dresses an arriving resident.
 */
#include "game/units/role.h"

#include "game/units/look/effect_component.h"
#include "game/units/look/spine_component.h"
#include "game/units/move_component.h"

CMoveComponent* CRoleDefault::CMove() const
{
    return FindSibling(_move);
}

CSpineComponent* CRoleDefault::CSpine() const
{
    return FindSibling(_spine);
}

CEffectComponent& PingMinCharacter::CEffect() const
{
    return Node().RequireComponent<CEffectComponent>();
}

void PingMinCharacter::EnableJuMinArriveBody(const std::vector<std::string>& dress)
{
    auto& spine = Node().RequireComponent<CSpineComponent>();
    // Piece i goes into slot i. Slots beyond the last piece keep their picture.
    for (std::size_t i = 0; i < dress.size(); ++i)
        spine.SwitchSlotsImage(JuMinArriveBodySorts.at(i), "role/" + dress[i]);
}
