#pragma once

#include "engine/scene/component.h"

class CFormationComponent;

/// Draws a fighter a little ahead of or behind where he stands, by turns along his rank. Ranks are so close that a
/// straight one would show nothing but helmets. It moves only its own object, so the rules know nothing of it.
class RankStagger final : public Engine::Component {
public:
    float Distance = 0;
    DESCRIBE_FIELDS(Distance)

    void OnCreated() override;

private:
    void Shift();

    Handle<CFormationComponent> _formation;
};
