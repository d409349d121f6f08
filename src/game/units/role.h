#pragma once

#include "game/units/character.h"

class CEffectComponent;
class CMoveComponent;
class CSpineComponent;

/// A character with a body that walks and a skeleton that shows it.
class CRoleDefault : public CharacterBase {
public:
    /// Null when the object has none.
    CMoveComponent* CMove() const;
    CSpineComponent* CSpine() const;

private:
    mutable Handle<CMoveComponent> _move;
    mutable Handle<CSpineComponent> _spine;
};

/// A civilian (PingMin) on the way from one building to another.
class PingMinCharacter final : public CRoleDefault {
public:
    /// The slots in which a resident (JuMin) who arrives for work wears the building's dress, in its order.
    std::vector<std::string> JuMinArriveBodySorts;
    DESCRIBE_FIELDS(JuMinArriveBodySorts)

    CEffectComponent& CEffect() const;
    /// Throws for more pieces than there are slots.
    void EnableJuMinArriveBody(const std::vector<std::string>& dress);
};
