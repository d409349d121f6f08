#pragma once

#include "engine/core/handle.h"

#include <string_view>

namespace Engine {
class SceneObject;
class SpriteRenderer;
} // namespace Engine

/// Small changes to the parts of a building's template. A part that the template lacks is passed over.
namespace BoardSprites {

/// From the atlas "Block".
void ShowBlock(Handle<Engine::SpriteRenderer> renderer, std::string_view name);
/// From the atlas "Icon".
void ShowIcon(Handle<Engine::SpriteRenderer> renderer, std::string_view name);

void SetShown(Handle<Engine::SceneObject> part, bool isShown);

template <class Part>
void SetShown(Handle<Part> part, bool isShown)
{
    if (part)
        part->Node().SetActive(isShown);
}

} // namespace BoardSprites
