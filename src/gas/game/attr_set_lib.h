#pragma once

#include "engine/core/slot_map.h"
#include "gas/runtime/ability_system_component_preset.h"
#include "gas/runtime/attributes/attribute_set.h"

namespace GAS::Runtime {

/// The game's attribute sets.
namespace GAttrSetLib {

/// The sets by the names that presets write: the class name without "AS_". A type's `Name` is its class name.
const SlotMap<std::string, AttributeSetType>& AttrSetTypeDict();
/// The full names of all attributes, set after set.
const std::vector<std::string>& AttributeFullNames();

} // namespace GAttrSetLib

/// Starts components from their presets.
namespace AbilitySystemComponentExtension {

inline constexpr const char* BuildPresetAddress = "Assets/ABAssets/GAS/Config/AbilitySystemComponentLib/GBuild.asset";
inline constexpr const char* FightPresetAddress = "Assets/ABAssets/GAS/Config/AbilitySystemComponentLib/GFight.asset";

/// Throws `KeyNotFoundError` for a set that the game does not have.
std::vector<AttributeSetType> PresetAttributeSetTypes(const AbilitySystemComponent& asc);
std::optional<TagSpan> PresetBaseTags(const AbilitySystemComponent& asc);

/// A given preset becomes the component's. A component that then has none is left as it is.
void InitWithPreset(AbilitySystemComponent& asc, int level,
                    std::shared_ptr<const AbilitySystemComponentPreset> preset = nullptr);

} // namespace AbilitySystemComponentExtension

using AbilitySystemComponentExtension::InitWithPreset;

} // namespace GAS::Runtime
