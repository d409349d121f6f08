/*
 * Looks up, lists and fills the attributes that a derived set declares. They sit in one deque in
 * order of declaration, and look-up is a linear search by short name.
 */
#include "gas/runtime/attributes/declared_attribute_set.h"

#include <algorithm>

namespace GAS::Runtime {

// Returns null for an unknown name. The pointer leads into this set's own storage and is valid
// only as long as the set lives.
AttributeBase* DeclaredAttributeSet::operator[](std::string_view shortName)
{
    const auto found = std::ranges::find(_attributes, shortName, &AttributeBase::ShortName);
    return found == _attributes.end() ? nullptr : &*found;
}

std::vector<std::string> DeclaredAttributeSet::AttributeNames() const
{
    std::vector<std::string> names;
    names.reserve(_attributes.size());
    for (const AttributeBase& attribute : _attributes)
        names.push_back(attribute.ShortName());
    return names;
}

void DeclaredAttributeSet::SetOwner(Handle<AbilitySystemComponent> owner)
{
    _owner = owner;
    for (AttributeBase& attribute : _attributes)
        attribute.SetOwner(owner);
}

AttributeBase& DeclaredAttributeSet::Declare(std::string_view shortName, float initial, float min, float max,
                                             CalculateMode mode, SupportedOperation operations)
{
    // The constructor takes mode and operations before the bounds, unlike `Declare`, so the
    // arguments change places here.
    return _attributes.emplace_back(_setName, shortName, initial, mode, operations, min, max);
}

} // namespace GAS::Runtime
