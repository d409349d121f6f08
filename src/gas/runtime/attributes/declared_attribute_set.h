/*
 * Lets a set be written as a plain list of attributes. Each `GAS_ATTRIBUTE` line adds setters and
 * a reference member whose initialiser calls `Declare`, which creates the attribute in the base
 * class's storage and returns a reference to it. The base class is constructed before the members
 * of a derived set, so the storage is ready when the first `Declare` runs. Members are initialised
 * in the order they are written, which gives the attributes their order.
 */
#pragma once

#include "gas/runtime/attributes/attribute_set.h"

#include <deque>

/// Declares an attribute of a `DeclaredAttributeSet` with its five forwarding setters (`InitFBlood`, `SetBaseFBlood`,
/// `SetMinFBlood`, `SetMaxFBlood`, `SetMinMaxFBlood`). Arguments: name, initial value, and optionally the bounds.
#define GAS_ATTRIBUTE(name, ...)                                                                                       \
    void Init##name(float value)                                                                                       \
    {                                                                                                                  \
        name.Init(value);                                                                                              \
    }                                                                                                                  \
    void SetBase##name(float value)                                                                                    \
    {                                                                                                                  \
        name.SetBaseValue(value);                                                                                      \
    }                                                                                                                  \
    void SetMin##name(float min)                                                                                       \
    {                                                                                                                  \
        name.SetMinValue(min);                                                                                         \
    }                                                                                                                  \
    void SetMax##name(float max)                                                                                       \
    {                                                                                                                  \
        name.SetMaxValue(max);                                                                                         \
    }                                                                                                                  \
    void SetMinMax##name(float min, float max)                                                                         \
    {                                                                                                                  \
        name.SetMinMaxValue(min, max);                                                                                 \
    }                                                                                                                  \
    ::GAS::Runtime::AttributeBase& name = Declare(#name, __VA_ARGS__)

namespace GAS::Runtime {

/// Base of the sets that list their attributes as members with `GAS_ATTRIBUTE`; that list is the set's order.
class DeclaredAttributeSet : public AttributeSet {
public:
    // A copied set's reference members would still refer to the attributes of the original.
    // Deleting the copy operations also keeps the compiler from supplying moves, which would have
    // the same trouble.
    DeclaredAttributeSet(const DeclaredAttributeSet&) = delete;
    DeclaredAttributeSet& operator=(const DeclaredAttributeSet&) = delete;

    // Final, as are the two overrides below, so a derived set supplies its attributes through
    // `Declare` alone.
    AttributeBase* operator[](std::string_view shortName) final;
    std::vector<std::string> AttributeNames() const final;
    void SetOwner(Handle<AbilitySystemComponent> owner) final;

protected:
    // Keeps only a view of the name, so the text must outlive the set; a string literal does.
    explicit DeclaredAttributeSet(std::string_view setName) : _setName(setName) {}

    // Takes what follows the name in `GAS_ATTRIBUTE`. `GAS_ATTRIBUTE(FBlood, 100, 0, 200)` becomes
    // `Declare("FBlood", 100, 0, 200)`: initial value 100, bounds 0 to 200, stacking, every
    // operation supported. A mode or a set of operations can be given only after both bounds.
    AttributeBase& Declare(std::string_view shortName, float initial, float min = -Unbounded, float max = Unbounded,
                           CalculateMode mode = CalculateMode::Stacking,
                           SupportedOperation operations = SupportedOperation::All);

private:
    std::string_view _setName;
    // A deque, because adding at its end leaves references to earlier elements valid. In a vector,
    // growth would move the attributes and leave the members made by `GAS_ATTRIBUTE` dangling.
    std::deque<AttributeBase> _attributes;
};

} // namespace GAS::Runtime
