/*
 * Builds attribute keys from names, splitting each into a set name and a short name, and checks
 * names read from assets against the registered sets.
 */
#include "gas/runtime/attributes/attribute_key.h"

#include "engine/core/log.h"
#include "engine/scene/class_registry.h"
#include "gas/general/intern.h"
#include "gas/runtime/attributes/attribute_set.h"

namespace GAS::Runtime {

AttributeKey::AttributeKey(std::string_view fullName)
{
    _record = &General::Intern<Record>(fullName, [](std::string_view name, std::size_t id) {
        // "A.B" splits into set "A" and short name "B". Without a point the whole text is the set
        // name and the short name is empty; anything after a second point survives only in the
        // full name.
        const std::size_t point = name.find('.');
        const std::string_view rest = point == name.npos ? std::string_view() : name.substr(point + 1);
        return Record{id, std::string(name), std::string(name.substr(0, point)),
                      std::string(rest.substr(0, rest.find('.')))};
    });
}

AttributeKey::AttributeKey(std::string_view setName, std::string_view shortName)
    : AttributeKey(std::string(setName).append(".").append(shortName))
{
}

AttributeKey AttributeKey::FromData(const Engine::DataNode& node, const Engine::ReadContext&)
{
    const AttributeKey key(node.AsText());
    const auto set = Engine::ClassRegistry::Create<AttributeSet>(key.SetName());
    if (!set || !(*set)[key.ShortName()])
        Log::Error("[QX] {}: '{}' is no known attribute", node.Origin(), key.FullName());
    return key;
}

} // namespace GAS::Runtime
