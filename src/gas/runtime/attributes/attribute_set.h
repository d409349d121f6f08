#pragma once

#include "gas/runtime/attributes/attribute_base.h"

#include <map>

namespace GAS::Runtime {

/// The attributes that one kind of entity needs. A concrete set names itself in a constant `ClassName`, and is
/// registered as a class so that assets can name its attributes.
class AttributeSet : public Engine::Object {
public:
    /// The attribute of that short name, or null.
    virtual AttributeBase* operator[](std::string_view shortName) = 0;
    /// The short names, in declaration order.
    virtual std::vector<std::string> AttributeNames() const = 0;
    virtual void SetOwner(Handle<AbilitySystemComponent> owner) = 0;

    /// Sets a base value; does nothing for an unknown name.
    void ChangeAttributeBase(std::string_view attributeShortName, float value);

protected:
    Handle<AbilitySystemComponent> _owner;
};

/// A class of attribute set as a value: its name and the way to make one.
struct AttributeSetType {
    std::string_view Name;
    std::shared_ptr<AttributeSet> (*Create)();

    template <class T>
    static AttributeSetType Of()
    {
        return {T::ClassName, []() -> std::shared_ptr<AttributeSet> { return std::make_shared<T>(); }};
    }

    friend bool operator==(const AttributeSetType& a, const AttributeSetType& b) { return a.Name == b.Name; }
};

/// A set filled at run time, whose attributes are looked up by their full names.
class CustomAttrSet final : public AttributeSet {
public:
    static constexpr std::string_view ClassName = "CustomAttrSet";

    /// Ignored when an attribute of that full name is present.
    void AddAttribute(const std::shared_ptr<AttributeBase>& attribute);
    void RemoveAttribute(const AttributeBase& attribute);

    AttributeBase* operator[](std::string_view fullName) override;
    std::vector<std::string> AttributeNames() const override { return {}; }
    void SetOwner(Handle<AbilitySystemComponent> owner) override;

private:
    std::map<std::string, std::shared_ptr<AttributeBase>, std::less<>> _attributes;
};

} // namespace GAS::Runtime
