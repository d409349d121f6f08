/*
 * Gives sets a base-value write by name, and implements the set filled at run time as a map from
 * full name to shared attribute.
 */
#include "gas/runtime/attributes/attribute_set.h"

namespace GAS::Runtime {

void AttributeSet::ChangeAttributeBase(std::string_view attributeShortName, float value)
{
    // Goes through `SetBaseValue`, so filters and listeners take part.
    if (AttributeBase* attribute = (*this)[attributeShortName])
        attribute->SetBaseValue(value);
}

void CustomAttrSet::AddAttribute(const std::shared_ptr<AttributeBase>& attribute)
{
    _attributes.emplace(attribute->Name(), attribute);
}

void CustomAttrSet::RemoveAttribute(const AttributeBase& attribute)
{
    // Erases by name, whichever object is stored under it. The attribute lives on if someone else
    // shares it.
    _attributes.erase(attribute.Name());
}

AttributeBase* CustomAttrSet::operator[](std::string_view fullName)
{
    const auto found = _attributes.find(fullName);
    return found == _attributes.end() ? nullptr : found->second.get();
}

void CustomAttrSet::SetOwner(Handle<AbilitySystemComponent> owner)
{
    _owner = owner;
    for (const auto& [name, attribute] : _attributes)
        attribute->SetOwner(owner);
}

} // namespace GAS::Runtime
