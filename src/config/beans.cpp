/*
 * Implements the ordered text map by linear search over a vector, and reads the vector beans from
 * a table buffer.
 */
#include "config/beans.h"

#include "config/table_buffer.h"

namespace cfg {

bool StringMap::Add(std::string key, std::string value)
{
    if (Contains(key))
        return false;
    _entries.emplace_back(std::move(key), std::move(value));
    return true;
}

void StringMap::Set(std::string key, std::string value)
{
    for (Entry& entry : _entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    _entries.emplace_back(std::move(key), std::move(value));
}

// The pointer leads into the vector, so a later `Add` or `Set` may leave it dangling.
const std::string* StringMap::Find(std::string_view key) const
{
    for (const auto& [name, value] : _entries) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

vector2 vector2::Deserializevector2(TableBuffer& buffer)
{
    // Braces evaluate from left to right, so X is read before Y.
    return {buffer.ReadFloat(), buffer.ReadFloat()};
}

vector3 vector3::Deserializevector3(TableBuffer& buffer)
{
    return {buffer.ReadFloat(), buffer.ReadFloat(), buffer.ReadFloat()};
}

} // namespace cfg
