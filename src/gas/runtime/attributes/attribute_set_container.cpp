/*
 * Holds an entity's attribute sets and gives each listed attribute an aggregator that keeps its
 * current value up to date. `_sets` serves lookups by set name, `_entries` pairs shared attributes
 * with their aggregators, and `_attributesById` is a quick index of plain pointers. Adding or
 * removing a set has to keep all three in agreement. Enabling and disabling only switch the
 * aggregators' subscriptions; the sets and their values stay.
 */
#include "gas/runtime/attributes/attribute_set_container.h"

#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/attributes/attribute_aggregator.h"

namespace GAS::Runtime {

AttributeSetContainer::AttributeSetContainer(AbilitySystemComponent& owner) : _owner(owner) {}

AttributeSetContainer::~AttributeSetContainer() = default;

void AttributeSetContainer::AddAttributeSet(const AttributeSetType& attrSetType)
{
    // Adding a set twice keeps the held one, together with its values.
    if (TryGetAttributeSet(attrSetType.Name))
        return;
    const std::shared_ptr<AttributeSet> set = attrSetType.Create();
    _sets.push_back({attrSetType.Name, set});

    // A set that lists no names, such as `CustomAttrSet`, gets no entries here. Its attributes
    // have no aggregator, can't be found by key and don't appear in a snapshot.
    for (const std::string& shortName : set->AttributeNames()) {
        AttributeBase* attribute = (*set)[shortName];
        if (FindAttribute(attribute->Key()))
            continue;
        const std::size_t id = attribute->Key().Id();
        // Ids are shared by all sets, so the array can have gaps: id 7 grows an array of 3 to 8
        // and leaves slots 3 to 6 null. The maximum keeps a smaller id from shrinking it.
        _attributesById.resize(std::max(_attributesById.size(), id + 1));
        _attributesById[id] = attribute;

        const auto aggregator = std::make_shared<AttributeAggregator>(*attribute, _owner);
        // `Enable` reaches only the entries present when it runs, so a set that joins an enabled
        // component must subscribe here.
        if (_owner.IsComponentEnabled())
            aggregator->Enable();
        // This pointer addresses the attribute but shares ownership of the whole set, so a holder
        // of one attribute keeps the set alive.
        _entries.push_back({std::shared_ptr<AttributeBase>(set, attribute), aggregator});
    }
    set->SetOwner(&_owner);
}

void AttributeSetContainer::RemoveAttributeSet(std::string_view setName)
{
    const auto isOfSet = [&](const Entry& entry) { return entry.Attribute->SetName() == setName; };
    for (const Entry& entry : _entries) {
        if (!isOfSet(entry))
            continue;
        // The index doesn't own what it points to, so its slot is cleared before the entry and the
        // set go.
        _attributesById[entry.Attribute->Key().Id()] = nullptr;
        if (entry.Aggregator) {
            entry.Aggregator->Disable();
            // `Disable` does not end the subscriptions to tracked attributes, which may belong to
            // other entities.
            entry.Aggregator->ReleaseModifiersCache();
        }
    }
    std::erase_if(_entries, isOfSet);
    std::erase_if(_sets, [&](const NamedSet& held) { return held.Name == setName; });
}

std::shared_ptr<AttributeSet> AttributeSetContainer::TryGetAttributeSet(std::string_view setName) const
{
    // Set names are class constants, so the addresses nearly always settle it.
    for (const NamedSet& held : _sets) {
        if (held.Name.size() == setName.size() && (held.Name.data() == setName.data() || held.Name == setName))
            return held.Set;
    }
    return nullptr;
}

AttributeBase* AttributeSetContainer::FindAttribute(AttributeKey key) const
{
    // An id past the end belongs to an attribute that was not indexed here, and a null slot to a
    // gap or a removed set.
    return key.Id() < _attributesById.size() ? _attributesById[key.Id()] : nullptr;
}

// Asks the set itself, not the index. For a `CustomAttrSet` the second argument must therefore be
// the attribute's full name.
AttributeBase* AttributeSetContainer::FindAttribute(std::string_view attrSetName, std::string_view attrShortName) const
{
    const auto set = TryGetAttributeSet(attrSetName);
    return set ? (*set)[attrShortName] : nullptr;
}

// Searches the entries one by one because the index has only plain pointers, and callers such as
// `AttributeAggregator::Watch` need shared ownership to derive a weak pointer.
std::shared_ptr<AttributeBase> AttributeSetContainer::ShareAttribute(AttributeKey key) const
{
    const auto found = std::ranges::find(_entries, key, [](const Entry& entry) { return entry.Attribute->Key(); });
    return found == _entries.end() ? nullptr : found->Attribute;
}

// Like the three getters below, answers empty when the set or the attribute is missing, so that a
// value of 0 can be told from no value.
std::optional<AttributeValue> AttributeSetContainer::GetAttributeAttributeValue(std::string_view attrSetName,
                                                                                std::string_view attrShortName) const
{
    const AttributeBase* attribute = FindAttribute(attrSetName, attrShortName);
    return attribute ? std::optional(attribute->Value()) : std::nullopt;
}

std::optional<CalculateMode> AttributeSetContainer::GetAttributeCalculateMode(std::string_view attrSetName,
                                                                              std::string_view attrShortName) const
{
    const AttributeBase* attribute = FindAttribute(attrSetName, attrShortName);
    return attribute ? std::optional(attribute->CalculateMode()) : std::nullopt;
}

std::optional<float> AttributeSetContainer::GetAttributeBaseValue(std::string_view attrSetName,
                                                                  std::string_view attrShortName) const
{
    const AttributeBase* attribute = FindAttribute(attrSetName, attrShortName);
    return attribute ? std::optional(attribute->BaseValue()) : std::nullopt;
}

std::optional<float> AttributeSetContainer::GetAttributeCurrentValue(std::string_view attrSetName,
                                                                     std::string_view attrShortName) const
{
    const AttributeBase* attribute = FindAttribute(attrSetName, attrShortName);
    return attribute ? std::optional(attribute->CurrentValue()) : std::nullopt;
}

// Records current values, with modifiers included. Nothing here clears `into` first.
void AttributeSetContainer::Snapshot(AttributeSnapshot& into) const
{
    for (const Entry& entry : _entries)
        into.Set(entry.Attribute->Key(), entry.Attribute->CurrentValue());
}

// Must be paired with `Disable`: subscriptions count, so after two calls in a row a single
// `Disable` would leave one behind.
void AttributeSetContainer::Enable()
{
    for (const Entry& entry : _entries) {
        if (entry.Aggregator)
            entry.Aggregator->Enable();
    }
}

void AttributeSetContainer::Disable()
{
    for (const Entry& entry : _entries) {
        if (entry.Aggregator)
            entry.Aggregator->Disable();
    }
}

// Drops the aggregators, which refer to the owner, but keeps the entries and sets so that values
// stay readable. From here on the aggregator pointers are null, which is why the other methods
// test them; a second call finds nothing to do.
void AttributeSetContainer::OnDestroy()
{
    for (Entry& entry : _entries) {
        if (const auto aggregator = std::exchange(entry.Aggregator, nullptr))
            aggregator->ReleaseModifiersCache();
    }
}

} // namespace GAS::Runtime
