#pragma once

#include "engine/widgets/pointer.h"

namespace Engine {
class Label;
}

namespace Tools {

/// Opens an information box when a link in its object's label is clicked. A link's id is its kind, ":" and the key of
/// a building, a food or a technology.
class GTextLink final : public Engine::Component, public Engine::PressHandler {
public:
    static constexpr std::string_view P_BUILD = "P_BUILD";
    static constexpr std::string_view P_FOOD = "P_FOOD";
    static constexpr std::string_view P_TECH = "P_TECH";

    Handle<Engine::Label> Text;

    void OnCreated() override;
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Tools
