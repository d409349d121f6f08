#pragma once

#include "engine/assets/asset.h"

namespace GAS::Runtime {

/// Base of the ability system's authored assets. One refers to another by its path below content/abilities.
class GasAsset : public Engine::Asset {
public:
    /// The author's note; nothing reads it.
    std::string Description;
    DESCRIBE_FIELDS(Description)

    static std::string AddressOf(std::string_view reference)
    {
        return Asset::AddressOf("GAS/Config/").append(reference).append(".asset");
    }
};

} // namespace GAS::Runtime
