/*
 * Animates a pooled text from its age alone: the share of `Seconds` that has passed sets height,
 * scale and alpha, and at 1 the object goes back to the pool. `OnCStart` resets age, position and
 * scale, since the same object serves many texts.
 */
#include "game/units/look/jump_text.h"

#include "engine/core/clock.h"
#include "engine/text/world_text.h"
#include "engine/tween/ease.h"

using Engine::Ease;
using Engine::Eased;
using Manager::ObjectPoolManager;

namespace {

/// Shares of the whole time.
constexpr float GrowingShare = 0.25f;
constexpr float FadingShare = 0.35f;

} // namespace

void JumpText::OnCStart()
{
    _age = 0;
    Text->Node().SetLocalPosition(Vec3(0));
    Text->Node().SetLocalScale(0.0f);
}

void JumpText::OnFrame()
{
    _age += Engine::Time::Delta();
    const float progress = _age / Seconds;
    if (progress >= 1) {
        ObjectPoolManager::Instance().ReleaseObject(Node());
        return;
    }
    Text->Node().SetLocalPosition(Vec2(0, Rise * Eased(Ease::OutCubic, progress)));
    Text->Node().SetLocalScale(Eased(Ease::OutBack, std::min(progress / GrowingShare, 1.0f)));
    // The text stays opaque until 65% of its time has passed; at 0.825 the alpha is 0.175 / 0.35 =
    // 0.5.
    Text->Color.A = std::min((1 - progress) / FadingShare, 1.0f);
}

void JumpText::OnMessage(std::string_view name)
{
    ObjectPoolBehaviour::OnMessage(name);
    // The character that carries it is being put away.
    if (name == Manager::PoolMessages::OnPoolRelease && ObjectPoolManager::CanReleaseObject(&Node()))
        ObjectPoolManager::Instance().ReleaseObject(Node());
}
