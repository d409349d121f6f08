#pragma once

#include <string_view>
#include <utility>

#include "config/record.h"

namespace cfg {

/// Named texts, kept in the order of the table file. Such a map holds a handful of entries at most.
class StringMap {
public:
    using Entry = std::pair<std::string, std::string>;

    StringMap() = default;
    StringMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// False, and nothing changes, when the key is already present.
    bool Add(std::string key, std::string value);
    /// Adds the key, or replaces its value where it stands.
    void Set(std::string key, std::string value);
    /// Null when the key is absent.
    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

private:
    std::vector<Entry> _entries;
};

struct vector2 {
    float X = 0;
    float Y = 0;

    static vector2 Deserializevector2(TableBuffer& buffer);
};

struct vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    static vector3 Deserializevector3(TableBuffer& buffer);
};

} // namespace cfg

namespace cfg::Common {

/// An amount of a resource or currency: a cost, a stock or a reward.
struct KeyValueInt final : Record<KeyValueInt> {
    KeyValueInt() = default;
    KeyValueInt(std::string key, int value) : Key(std::move(key)), Value(value) {}

    std::string Key;
    int Value = 0;

    DESCRIBE_FIELDS(Key, Value)
};

/// A named number.
struct KeyValueFloat final : Record<KeyValueFloat> {
    std::string Key;
    float Value = 0;

    DESCRIBE_FIELDS(Key, Value)
};

/// A named text.
struct KeyValueString final : Record<KeyValueString> {
    std::string Key;
    std::string Value;

    DESCRIBE_FIELDS(Key, Value)
};

} // namespace cfg::Common

namespace cfg::Bean {

/// One placement group: buildings that must all stand around a tile.
struct TPlaceInfo final : Record<TPlaceInfo> {
    std::string Adjacent; ///< "Cross" (the four side neighbours) or "Square" (all eight)
    StringList Targets;

    DESCRIBE_FIELDS(Adjacent, Targets)
};

/// A weighted set of keys.
struct ExchangeItem final : Record<ExchangeItem> {
    StringList Keys;
    int Weight = 0;

    DESCRIBE_FIELDS(Keys, Weight)
};

/// A weighted amount of a resource.
struct ExchangeGroupItem final : Record<ExchangeGroupItem> {
    Common::KeyValueInt Resource;
    int Weight = 0;

    DESCRIBE_FIELDS(Resource, Weight)
};

/// A weapon that a role carries.
struct WeaponSpec final : Record<WeaponSpec> {
    std::string Key; ///< the name of a `Game::WeaponType`
    StringMap Args;

    DESCRIBE_FIELDS(Key, Args)
};

/// So many enemies of one kind.
struct EnemyCreate final : Record<EnemyCreate> {
    std::string Key;
    int Number = 0;

    DESCRIBE_FIELDS(Key, Number)
};

/// A wave's number and its enemies, in the order in which they appear.
struct WaveInfo final : Record<WaveInfo> {
    int Wave = 0;
    std::vector<EnemyCreate> Create;

    DESCRIBE_FIELDS(Wave, Create)
};

} // namespace cfg::Bean
