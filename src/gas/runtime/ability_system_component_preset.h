#pragma once

#include "gas/runtime/fwd.h"
#include "gas/runtime/gas_asset.h"
#include "gas/runtime/tags/gameplay_tag.h"

namespace GAS::Runtime {

/// What a component starts with.
class AbilitySystemComponentPreset final : public GasAsset {
public:
    /// Class names of attribute sets, without "AS_".
    std::vector<std::string> AttributeSets;
    std::vector<GameplayTag> BaseTags;
    std::vector<std::shared_ptr<const AbilityAsset>> BaseAbilities;
    DESCRIBE_DERIVED(GasAsset, AttributeSets, BaseTags, BaseAbilities)

    /// A set that is not registered is logged with its file and line, which fails the content check.
    void ReadData(const Engine::DataNode& node, const Engine::ReadContext& context);
};

} // namespace GAS::Runtime
