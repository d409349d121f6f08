#pragma once

#include "engine/core/slot_map.h"

namespace Tools {

/// A text cut into positional parameters. A position past the end gives the default, a negative one throws
/// `std::out_of_range`, and a piece that is not of the kind asked for throws `FormatError`.
class GameParameters {
public:
    GameParameters(std::string_view parameters, std::string_view sep);

    void AddParameter(std::string value) { _datas.push_back(std::move(value)); }
    void AddParameter(const char* value) { _datas.emplace_back(value); }
    void AddParameter(int value);
    void AddParameter(float value);
    void AddParameter(bool value);

    int GetIntParameter(int index, int defaultValue = 0) const;
    float GetFloatParameter(int index, float defaultValue = 0) const;
    bool GetBoolParameter(int index, bool defaultValue = false) const;
    std::string GetStringParameter(int index, std::string defaultValue = {}) const;
    std::vector<std::string> GetObjectArray() const { return _datas; }

private:
    const std::string* Find(int index) const;

    std::vector<std::string> _datas;
};

/// Parameters by key. The getters read a key's first piece, and answer 0 or an empty text for an absent key.
class ExtraParameters {
public:
    SlotMap<std::string, GameParameters> Extra;

    /// From records with a `Key` and a `Value` text. Throws `ArgumentError` for a key that occurs twice.
    template <class KeyValueStrings>
    ExtraParameters(const KeyValueStrings& extra, std::string_view sep)
    {
        for (const auto& pair : extra)
            Extra.Add(pair.Key, GameParameters(pair.Value, sep));
    }

    float GetFloat(std::string_view key) const;
    int GetInt(std::string_view key) const;
    std::string GetString(std::string_view key) const;
};

} // namespace Tools
