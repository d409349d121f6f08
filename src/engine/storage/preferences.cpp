#include "engine/storage/preferences.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/shared.h"
#include "engine/storage/files.h"

namespace Engine {

Preferences::Preferences() : _file(Files::DataFolder() / "preferences.json")
{
    if (!Files::Exists(_file))
        return;
    try {
        DataNode stored = DataNode::ParseJson(Files::Read(_file));
        if (!stored.IsMap())
            stored.Fail("expected a map");
        _values = std::move(stored);
    } catch (const std::runtime_error& error) {
        Log::Error("The preferences are damaged and start afresh: {}", error.what());
        Guard("setting the preferences aside", [&] { Files::SetAside(_file); });
    }
}

bool Preferences::Has(std::string_view key)
{
    return Shared<Preferences>()._values.Find(key) != nullptr;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback)
{
    const DataNode& value = Shared<Preferences>()._values[key];
    return value.GetKind() == DataNode::Kind::Text ? value.AsText() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    const DataNode& value = Shared<Preferences>()._values[key];
    return value.GetKind() == DataNode::Kind::Number ? TryParseInt(value.AsText()).value_or(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    const DataNode& value = Shared<Preferences>()._values[key];
    return value.GetKind() == DataNode::Kind::Number ? TryParseFloat(value.AsText()).value_or(fallback) : fallback;
}

void Preferences::SetText(std::string key, std::string value)
{
    Set(std::move(key), DataNode::FromText(std::move(value)));
}

void Preferences::SetInt(std::string key, int value)
{
    Set(std::move(key), DataNode::FromInteger(value));
}

void Preferences::SetFloat(std::string key, float value)
{
    Set(std::move(key), DataNode::FromFloat(value));
}

void Preferences::Delete(std::string_view key)
{
    DataNode values = Shared<Preferences>()._values;
    if (std::erase_if(values.Items(), [&](const DataNode& value) { return value.Key() == key; }) > 0)
        Shared<Preferences>().Commit(std::move(values));
}

void Preferences::Set(std::string key, DataNode value)
{
    DataNode values = Shared<Preferences>()._values;
    values.Set(std::move(key), std::move(value));
    Shared<Preferences>().Commit(std::move(values));
}

void Preferences::Commit(DataNode values)
{
    Files::Write(_file, values.ToJson());
    _values = std::move(values);
}

} // namespace Engine
