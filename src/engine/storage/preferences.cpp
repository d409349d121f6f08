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
    std::string text;
    try {
        text = Files::Read(_file, Files::StoredFileLimit);
    } catch (const IoError& error) {
        Log::Error("The preferences cannot be read and are left as they are: {}", error.what());
        _unreadable = _file;
        _isUnread = true;
        return;
    } catch (const DataError& error) {
        SetAsideDamaged(error);
        return;
    }
    try {
        DataNode stored = DataNode::ParseJson(text);
        if (!stored.IsMap())
            stored.Fail("expected a map");
        _values = std::move(stored);
    } catch (const std::runtime_error& error) {
        _damagedText = std::move(text);
        SetAsideDamaged(error);
    }
}

void Preferences::SetAsideDamaged(const std::runtime_error& error)
{
    Log::Error("The preferences are damaged and start afresh: {}", error.what());
    Guard("setting the preferences aside", [&] { _damagedCopy = Files::SetAside(_file); });
}

std::filesystem::path Preferences::DamagedCopy()
{
    return Shared<Preferences>()._damagedCopy;
}

std::string Preferences::SalvageText(std::string_view key)
{
    // The writer puts no space between tokens; a value with escapes in it is not worth the risk.
    const std::string& text = Shared<Preferences>()._damagedText;
    const std::string start = DataNode::FromText(std::string(key)).ToJson() + ":\"";
    const std::size_t begin = text.find(start);
    if (begin == std::string::npos)
        return {};
    const std::size_t valueBegin = begin + start.size();
    const std::size_t end = text.find_first_of("\"\\", valueBegin);
    if (end == std::string::npos || text[end] != '"')
        return {};
    return text.substr(valueBegin, end - valueBegin);
}

std::filesystem::path Preferences::SetUnreadableAside()
{
    Preferences& preferences = Shared<Preferences>();
    Guard("setting the unreadable preferences aside", [&] { preferences.KeepUnreadable(); });
    return preferences._unreadable;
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
    KeepUnreadable();
    Files::Write(_file, values.ToJson());
    _values = std::move(values);
}

// What could not be read may still be whole; the new file must not take its place.
void Preferences::KeepUnreadable()
{
    if (!_isUnread)
        return;
    _unreadable = Files::SetAside(_file, "unreadable");
    _isUnread = false;
}

} // namespace Engine
