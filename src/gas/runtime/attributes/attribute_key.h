#pragma once

#include "gas/general/data_fwd.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace GAS::Runtime {

/// The interned full name of an attribute, "AS_GFightAttribute.FBlood". Everything keyed by attribute is a small
/// array indexed by `Id`, so no tick compares strings.
class AttributeKey {
public:
    AttributeKey() : AttributeKey(std::string_view()) {}
    explicit AttributeKey(std::string_view fullName);
    AttributeKey(std::string_view setName, std::string_view shortName);
    /// An attribute that no registered set declares is logged with its file and line; whatever names it does nothing.
    static AttributeKey FromData(const Engine::DataNode& node, const Engine::ReadContext& context);

    const std::string& FullName() const { return _record->FullName; }
    const std::string& SetName() const { return _record->SetName; }
    const std::string& ShortName() const { return _record->ShortName; }
    std::size_t Id() const { return _record->Id; }

    friend bool operator==(const AttributeKey&, const AttributeKey&) = default;

private:
    struct Record {
        std::size_t Id;
        std::string FullName;
        std::string SetName;
        std::string ShortName;
    };

    const Record* _record;
};

} // namespace GAS::Runtime
