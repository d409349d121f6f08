#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A set of layers, one bit for each.
using LayerMask = std::uint32_t;

/// The names of the 32 layers on which scene objects lie. Layer 0 is "Default"; the application names the others.
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr LayerMask All = ~LayerMask(0);

    /// The layer of that name, which takes the next free index if it is new.
    static int Define(std::string_view name);
    /// -1 for an unknown name.
    static int IndexOf(std::string_view name);
    /// Empty for a layer without a name.
    static std::string_view NameOf(int index);
    /// Empty for an index that is no layer.
    static constexpr LayerMask MaskOf(int index) { return index >= 0 && index < Count ? LayerMask(1) << index : 0; }

private:
    std::vector<std::string> _names{"Default"};
};

} // namespace Engine
