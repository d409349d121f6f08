#pragma once

#include "engine/core/delegate.h"

#include <utility>

namespace GAS::General {

/// A value that tells its listeners of every assignment, also of one that changes nothing.
template <class T>
class ObservableValue {
public:
    Multicast<const T&, const T&> OnValueChanged;

    explicit ObservableValue(T initialValue) : _value(std::move(initialValue)) {}

    const T& Value() const { return _value; }

    void SetValue(T value)
    {
        const T oldValue = std::exchange(_value, value);
        OnValueChanged(oldValue, value);
    }

private:
    T _value;
};

} // namespace GAS::General
