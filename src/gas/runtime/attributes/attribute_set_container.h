#pragma once

#include "gas/runtime/attributes/attribute_set.h"
#include "gas/runtime/attributes/attribute_snapshot.h"

namespace GAS::Runtime {

class AttributeAggregator;

/// The attribute sets of one component, with an aggregator for every attribute.
class AttributeSetContainer {
public:
    struct NamedSet {
        std::string_view Name;
        std::shared_ptr<AttributeSet> Set;
    };

    explicit AttributeSetContainer(AbilitySystemComponent& owner);
    ~AttributeSetContainer();

    const std::vector<NamedSet>& Sets() const { return _sets; }

    /// Does nothing when a set of that name is held.
    void AddAttributeSet(const AttributeSetType& attrSetType);
    void RemoveAttributeSet(std::string_view setName);
    std::shared_ptr<AttributeSet> TryGetAttributeSet(std::string_view setName) const;

    template <class T>
    void AddAttributeSet()
    {
        AddAttributeSet(AttributeSetType::Of<T>());
    }
    template <class T>
    void RemoveAttributeSet()
    {
        RemoveAttributeSet(T::ClassName);
    }
    template <class T>
    std::shared_ptr<T> TryGetAttributeSet() const
    {
        return std::static_pointer_cast<T>(TryGetAttributeSet(T::ClassName));
    }

    /// The attribute, or null when it is not held. Costs one array look-up.
    AttributeBase* FindAttribute(AttributeKey key) const;
    /// The same as a pointer that keeps the attribute's set alive.
    std::shared_ptr<AttributeBase> ShareAttribute(AttributeKey key) const;

    std::optional<AttributeValue> GetAttributeAttributeValue(std::string_view attrSetName,
                                                             std::string_view attrShortName) const;
    std::optional<CalculateMode> GetAttributeCalculateMode(std::string_view attrSetName,
                                                           std::string_view attrShortName) const;
    std::optional<float> GetAttributeBaseValue(std::string_view attrSetName, std::string_view attrShortName) const;
    std::optional<float> GetAttributeCurrentValue(std::string_view attrSetName, std::string_view attrShortName) const;

    /// Writes every attribute's current value into the snapshot.
    void Snapshot(AttributeSnapshot& into) const;

    void Enable();
    void Disable();
    /// Releases and forgets the aggregators; the values stay readable.
    void OnDestroy();

private:
    struct Entry {
        std::shared_ptr<AttributeBase> Attribute;
        std::shared_ptr<AttributeAggregator> Aggregator;
    };

    AttributeBase* FindAttribute(std::string_view attrSetName, std::string_view attrShortName) const;

    AbilitySystemComponent& _owner;
    std::vector<NamedSet> _sets;
    std::vector<Entry> _entries;
    std::vector<AttributeBase*> _attributesById;
};

} // namespace GAS::Runtime
