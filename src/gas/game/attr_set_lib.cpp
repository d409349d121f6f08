/*
 * Starts an ability system component from a preset. InitWithPreset stores the preset, has its
 * attribute set names looked up in AttrSetTypeDict and passes the types on to Init with the
 * preset's tags and abilities.
 */
#include "gas/game/attr_set_lib.h"

#include "gas/game/attribute_sets.h"
#include "gas/runtime/ability_system_component.h"

namespace GAS::Runtime {

namespace GAttrSetLib {

const SlotMap<std::string, AttributeSetType>& AttrSetTypeDict()
{
    // The keys are the names that presets use, without the AS_ of the classes.
    static const SlotMap<std::string, AttributeSetType> types{
        {"GameModeDefaultAttribute", AttributeSetType::Of<AS_GameModeDefaultAttribute>()},
        {"GBuildAttribute", AttributeSetType::Of<AS_GBuildAttribute>()},
        {"GFightAttribute", AttributeSetType::Of<AS_GFightAttribute>()},
    };
    return types;
}

const std::vector<std::string>& AttributeFullNames()
{
    static const auto fullNames = [] {
        std::vector<std::string> names;
        for (const auto& [presetName, type] : AttrSetTypeDict()) {
            // A set is created just to ask for its names. Full names are built from the type's
            // name, not from the preset's key.
            for (const std::string& shortName : type.Create()->AttributeNames())
                names.push_back(AttributeKey(type.Name, shortName).FullName());
        }
        return names;
    }();
    return fullNames;
}

} // namespace GAttrSetLib

namespace AbilitySystemComponentExtension {

std::vector<AttributeSetType> PresetAttributeSetTypes(const AbilitySystemComponent& asc)
{
    std::vector<AttributeSetType> types;
    if (asc.preset) {
        for (const std::string& name : asc.preset->AttributeSets)
            types.push_back(GAttrSetLib::AttrSetTypeDict().At(name));
    }
    return types;
}

// An empty optional means that there is no preset, as opposed to a preset without tags.
std::optional<TagSpan> PresetBaseTags(const AbilitySystemComponent& asc)
{
    return asc.preset ? std::optional<TagSpan>(asc.preset->BaseTags) : std::nullopt;
}

void InitWithPreset(AbilitySystemComponent& asc, int level, std::shared_ptr<const AbilitySystemComponentPreset> preset)
{
    // Null keeps the preset that the component already has; if it has none either, Init is not
    // called.
    if (preset)
        asc.SetPreset(std::move(preset));
    if (asc.preset)
        asc.Init(PresetBaseTags(asc), PresetAttributeSetTypes(asc), asc.preset->BaseAbilities, level);
}

} // namespace AbilitySystemComponentExtension

} // namespace GAS::Runtime
