/*
 * Gives a template part a sprite from a named atlas, or shows and hides it. The handle is tested
 * before any work, so callers can pass optional parts without a check of their own.
 */
#include "game/buildings/board_sprites.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/asset_manager.h"

namespace BoardSprites {
namespace {

void Show(Handle<Engine::SpriteRenderer> renderer, std::string_view atlas, std::string_view name)
{
    if (renderer)
        renderer->Sprite = Manager::AssetManager::Instance().LoadSprite(Engine::SpriteAtlas::AddressOf(atlas), name);
}

} // namespace

void ShowBlock(Handle<Engine::SpriteRenderer> renderer, std::string_view name)
{
    Show(renderer, "Block", name);
}

void ShowIcon(Handle<Engine::SpriteRenderer> renderer, std::string_view name)
{
    Show(renderer, "Icon", name);
}

void SetShown(Handle<SceneObject> part, bool isShown)
{
    if (part)
        part->SetActive(isShown);
}

} // namespace BoardSprites
