/*
 * Combat texts from every character pass through one shared queue. `FightPopupText` only appends
 * to it, and the first component whose `OnFrame` runs in a frame shows a share of what waits,
 * while the rest find that frame already recorded and return. A shown text and an attached effect
 * are both objects taken from the pool, placed under the character's node or its `EffectRoot`.
 */
#include "game/units/look/effect_component.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/world_text.h"
#include "game/units/look/spine_component.h"

#include <deque>

namespace {

/// The combat texts of all characters that have not been shown yet.
struct FightTextQueue {
    static constexpr float ProcessRatioPerFrame = 0.1f;
    static constexpr int MinProcessCount = 2;

    std::deque<CEffectComponent::FightTextData> Texts;
    std::int64_t LastProcessFrame = -1;
};

SceneObject* TakeEffect(EffectTypes::Types effect, SceneObject& parent)
{
    return Manager::ObjectPoolManager::Instance().GetObject(EffectTypes::TypeMap().at(effect), &parent);
}

} // namespace

SceneObject* CEffectComponent::AddEffect(EffectTypes::Types effect)
{
    if (!EffectRoot) {
        Log::Warning("[CEffectComponent][AddEffect] 没有 EffectRoot");
        return nullptr;
    }
    return TakeEffect(effect, *EffectRoot);
}

Tween CEffectComponent::ToColor(Color color, float duration)
{
    // Both accessors hold a copy of the `Spine` handle instead of `this`.
    const auto get = [spine = Spine] { return spine->GetColor(); };
    const auto set = [spine = Spine](Color tint) { spine->SetColor(tint); };
    return Tweens::To(CurrentLife(), get, set, color, duration);
}

void CEffectComponent::FightPopupText(std::string text, Color color, float offsetX, float offsetY, float addY)
{
    Engine::Shared<FightTextQueue>().Texts.push_back({std::move(text), color, offsetX, offsetY, addY, this});
}

void CEffectComponent::OnFrame()
{
    auto& queue = Engine::Shared<FightTextQueue>();
    const std::int64_t frame = Engine::Time::FrameCount();
    if (std::exchange(queue.LastProcessFrame, frame) == frame)
        return;

    // With 50 texts waiting 5 are shown; with 8 the share rounds to 1 and the minimum of 2
    // applies. A longer backlog therefore drains faster.
    const int share = Engine::RoundToInt(FightTextQueue::ProcessRatioPerFrame * static_cast<float>(queue.Texts.size()));
    for (int left = std::max(FightTextQueue::MinProcessCount, share); left > 0 && !queue.Texts.empty();) {
        const FightTextData data = std::move(queue.Texts.front());
        queue.Texts.pop_front();
        // A text whose character's life has ended is dropped without lowering `left`, so it takes
        // no turn from a live one.
        if (data.Self) {
            data.Self->ShowFightText(data);
            --left;
        }
    }
}

void CEffectComponent::OnCStart()
{
    // A `Spine` that is already set wins over the one found on the node.
    if (!Spine)
        Spine = Node().GetComponent<CSpineComponent>();
}

void CEffectComponent::ShowFightText(const FightTextData& data)
{
    SceneObject* popup = TakeEffect(EffectTypes::Types::Fight_文本弹出, Node());
    if (!popup)
        return;

    const float dy = Engine::Random::Range(-data.OffsetY, data.OffsetY);
    const float dx = Engine::Random::Range(-data.OffsetX, data.OffsetX);
    // The random shift goes both ways: an `OffsetX` of 0.5 puts the text up to half a unit left or
    // right.
    popup->SetPosition(Node().Position() + Vec3(dx, data.AddY + 0.3f + dy, 0));
    popup->SetLocalScale(0.2f);
    if (auto* label = popup->GetComponentInChildren<Engine::WorldText>()) {
        label->Text = data.Text;
        // The alpha given by the caller is ignored; the text starts opaque.
        label->Color = data.Color.WithAlpha(1);
    }
}
