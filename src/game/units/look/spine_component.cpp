/*
 * Passes a character's skeleton choice, slot images and tint on to its `Skeleton`. `OnCStart`
 * remembers the data the body came with and `OnCDestroy` puts it back, so whatever `LoadSpine`
 * sets lasts for one life.
 */
#include "game/units/look/spine_component.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "foundation/asset_manager.h"

using Engine::SkeletonData;

void CSpineComponent::LoadSpine(std::string_view key)
{
    // The key names both folder and file: "wolf" becomes "wolf/wolf".
    const std::string address = SkeletonData::AddressOf(fmt::format("{0}/{0}", key));
    auto data = Manager::AssetManager::Instance().LoadAsset<SkeletonData>(address);
    // A failed load is only logged; the null data is still set below and replaces the earlier
    // skeleton.
    if (!data)
        Log::Error("[CSpineComponent][LoadSpine] There is no skeleton at '{}'", address);
    Skeleton->SetData(std::move(data));
}

void CSpineComponent::SwitchSlotsImage(std::string_view slotName, std::string_view attachmentName)
{
    // Without data the call does nothing and stays silent, so the warning is kept for a loaded
    // skeleton that refuses the slot.
    if (Skeleton->Data() && !Skeleton->SetAttachment(slotName, attachmentName))
        Log::Warning("[CSpineComponent][SwitchSlotsImage] 没有{}插槽", slotName);
}

void CSpineComponent::SetSlotAlpha(std::string_view slotName, float alpha)
{
    if (!Skeleton->SetSlotAlpha(slotName, alpha))
        Log::Warning("[CSpineComponent][SetSlotAlpha] 没有{}插槽", slotName);
}

Color CSpineComponent::GetColor() const
{
    return Skeleton->Tint;
}

void CSpineComponent::SetColor(Color color)
{
    Skeleton->Tint = color;
}

void CSpineComponent::OnCStart()
{
    if (Skeleton)
        _ownData = Skeleton->Data();
}

void CSpineComponent::OnCDestroy()
{
    // Rather than left without data, the pooled body gets back the skeleton of its template for its next life.
    if (Skeleton)
        Skeleton->SetData(_ownData);
}
