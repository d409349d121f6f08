#pragma once

#include "game/units/character.h"

namespace Engine {
class SkeletonAnimation;
class SkeletonData;
} // namespace Engine

/// A character's skeleton: which one it is, what its slots show and how it is tinted.
class CSpineComponent final : public CharacterComponentBase {
public:
    Handle<Engine::SkeletonAnimation> Skeleton;
    DESCRIBE_FIELDS(Skeleton)

    /// Replaces the skeleton for the rest of this life.
    void LoadSpine(std::string_view key);
    /// An empty name, or one that the skeleton lacks, clears the slot.
    void SwitchSlotsImage(std::string_view slotName, std::string_view attachmentName = {});
    void SetSlotAlpha(std::string_view slotName, float alpha);
    Color GetColor() const;
    void SetColor(Color color);

protected:
    void OnCStart() override;
    void OnCDestroy() override;

private:
    /// What the template gave it, if anything; each life starts from that, undressed and untinted.
    std::shared_ptr<const Engine::SkeletonData> _ownData;
};
