#include "engine/storage/preferences.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/shared.h"
#include "engine/storage/files.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

struct KeptPreferences {
    std::vector<Preferences::Kept> Keys;
};

/// What the key holds when the application keeps it; null when it keeps it as any kind, or not at all.
const Preferences::Kept* KeptAs(std::string_view key)
{
    const auto& kept = Shared<KeptPreferences>().Keys;
    const auto found = std::ranges::find_if(kept, [key](const Preferences::Kept& one) {
        const std::string_view name = one.Key;
        return name.ends_with('*') ? key.starts_with(name.substr(0, name.size() - 1)) : key == name;
    });
    return found == kept.end() ? nullptr : &*found;
}

bool IsKept(std::string_view key)
{
    return Shared<KeptPreferences>().Keys.empty() || KeptAs(key);
}

std::optional<DataNode> NumberOf(std::string_view text, Preferences::Holds holds)
{
    if (holds == Preferences::Holds::Int) {
        if (const std::optional<int> number = TryParseInt(text))
            return DataNode::FromInteger(*number);
    } else if (const std::optional<float> number = TryParseFloat(text)) {
        return DataNode::FromFloat(*number);
    }
    return std::nullopt;
}

/// Whether the getter of the key reads the value: one of its kind, or a number written as text.
bool Fits(const DataNode& value, Preferences::Holds holds)
{
    const DataNode::Kind kind = value.GetKind();
    if (holds == Preferences::Holds::Text)
        return kind == DataNode::Kind::Text;
    return (kind == DataNode::Kind::Number || kind == DataNode::Kind::Text) && NumberOf(value.AsText(), holds);
}

enum class Check : std::uint8_t { Sound, Mended, Wrong };

/// Whether the value is of the kind that its key holds. A number written as text is mended into that number.
Check CheckValue(DataNode& value, Preferences::Holds holds)
{
    const DataNode::Kind kind = value.GetKind();
    const auto shown = [&] { return value.ToJson().substr(0, 80); };
    if (holds == Preferences::Holds::Text) {
        if (kind == DataNode::Kind::Text)
            return Check::Sound;
    } else if (kind == DataNode::Kind::Number || kind == DataNode::Kind::Text) {
        std::optional<DataNode> number = NumberOf(value.AsText(), holds);
        if (number && kind == DataNode::Kind::Number)
            return Check::Sound;
        if (number) {
            Log::Error("The preferences are damaged: {} is the text {}, read as the number", value.Key(), shown());
            number->SetKey(value.Key());
            value = std::move(*number);
            return Check::Mended;
        }
        Log::Error("The preferences are damaged: {} is {}, not {}", value.Key(), shown(),
                   holds == Preferences::Holds::Int ? "a whole number" : "a number");
        return Check::Wrong;
    }
    Log::Error("The preferences are damaged: {} is {}", value.Key(), shown());
    return Check::Wrong;
}

} // namespace

void Preferences::KeepOnly(std::vector<Kept> keys)
{
    Shared<KeptPreferences>().Keys = std::move(keys);
    if (Preferences* preferences = FindShared<Preferences>()) {
        preferences->DropUnknown();
        preferences->CheckValues();
    }
}

// What the game did not write, such as a long list slipped into the file, has no place in memory or in the next file.
void Preferences::DropUnknown()
{
    const auto dropped = std::erase_if(_values.Items(), [](const DataNode& value) { return !IsKept(value.Key()); });
    if (dropped > 0)
        Log::Warning("The preferences hold {} members that the game does not keep; they are dropped", dropped);
}

Preferences::Preferences() : _file(Files::DataFolder() / FileName)
{
    if (!Files::Exists(_file))
        return;
    std::string text;
    try {
        text = Files::Read(_file, FileLimit);
    } catch (const IoError& error) {
        Log::Error("The preferences cannot be read and are left as they are: {}", error.what());
        _unreadable = _file;
        _isUnread = true;
        return;
    } catch (const DataError& error) {
        // Grown past the limit, the file may still begin with what the game wrote.
        Guard("reading the front of the preferences", [&] { _damagedText = Files::ReadFront(_file, FileLimit); });
        SetAsideDamaged(error);
        return;
    }
    try {
        DataNode stored = DataNode::ParseJson(text, DataNode::Repeats::Kept);
        if (!stored.IsMap())
            stored.Fail("expected a map");
        _values = std::move(stored);
    } catch (const std::runtime_error& error) {
        _damagedText = std::move(text);
        SetAsideDamaged(error);
        return;
    }
    DropUnknown();
    CheckValues();
}

// Damage is found as the file is read, so that the player hears of it at start, and not when a screen first asks for
// the value, or never.
void Preferences::CheckValues()
{
    bool isDamaged = TakeOutRepeats();
    isDamaged |= ChooseSoundRepeats();
    std::vector<std::string> wrong;
    for (DataNode& value : _values.Items()) {
        const Kept* kept = KeptAs(value.Key());
        if (!kept)
            continue;
        const Check check = CheckValue(value, kept->Value);
        isDamaged |= check != Check::Sound;
        if (check == Check::Wrong)
            wrong.push_back(value.Key());
    }
    for (const std::string& key : wrong)
        Remove(key);
    if (isDamaged)
        KeepDamagedCopy();
}

// Another program, or a hand, wrote the file: which member the game wrote last is unknown, and the first one is what
// a careful reader takes. A later list of slots must not hide a run, nor a later id take the player's place.
bool Preferences::TakeOutRepeats()
{
    std::vector<DataNode>& items = _values.Items();
    std::map<std::string, int, std::less<>> counts;
    std::vector<DataNode> firsts;
    for (DataNode& value : items) {
        if (++counts[value.Key()] == 1)
            firsts.push_back(std::move(value));
        else
            _repeats.push_back(std::move(value));
    }
    items = std::move(firsts);
    bool isRepeated = false;
    for (const auto& [key, count] : counts) {
        if (count > 1) {
            Log::Error("The preferences are damaged: {} is stated {} times; the first that can be read is kept", key,
                       count);
            isRepeated = true;
        }
    }
    return isRepeated;
}

// The first member of a key that another program stated again may be the damaged one: a number where the id belongs
// must not take the place of the id that follows it. Which kind a key holds may be learnt after the file is read.
bool Preferences::ChooseSoundRepeats()
{
    bool isChosen = false;
    for (DataNode& value : _values.Items()) {
        const Kept* kept = KeptAs(value.Key());
        if (!kept || Fits(value, kept->Value))
            continue;
        const auto sound = std::ranges::find_if(
            _repeats, [&](const DataNode& repeat) { return repeat.Key() == value.Key() && Fits(repeat, kept->Value); });
        if (sound == _repeats.end())
            continue;
        std::swap(value, *sound);
        DataNode passedOver = *sound;
        CheckValue(passedOver, kept->Value);
        isChosen = true;
    }
    return isChosen;
}

void Preferences::SetAsideDamaged(const std::runtime_error& error)
{
    _isStartedAfresh = true;
    Log::Error("The preferences are damaged and start afresh: {}", error.what());
    Guard("setting the preferences aside", [&] { _damagedCopy = Files::SetAside(_file); });
}

std::filesystem::path Preferences::DamagedCopy()
{
    return Shared<Preferences>()._damagedCopy;
}

namespace {

/// A value with escapes or control characters in it is not worth the risk.
bool IsPlain(std::string_view text)
{
    return std::ranges::none_of(text,
                                [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}

/// The first text that a damaged value holds, at any depth; a number only when it is all digits, as an id can be.
std::string FirstText(const DataNode& value)
{
    switch (value.GetKind()) {
    case DataNode::Kind::Text:
        return IsPlain(value.AsText()) ? value.AsText() : std::string();
    case DataNode::Kind::Number:
        return std::ranges::all_of(value.AsText(), [](char c) { return c >= '0' && c <= '9'; }) ? value.AsText()
                                                                                                : std::string();
    case DataNode::Kind::List:
    case DataNode::Kind::Map:
        for (const DataNode& item : value.Items()) {
            if (std::string text = FirstText(item); !text.empty())
                return text;
        }
        return {};
    default:
        return {};
    }
}

} // namespace

std::string Preferences::SalvageText(std::string_view key)
{
    const Preferences& preferences = Shared<Preferences>();
    if (const DataNode* value = preferences._damagedValues.Find(key)) {
        if (std::string text = FirstText(*value); !text.empty())
            return text;
    }
    for (const DataNode& value : preferences._repeats) {
        if (value.Key() != key)
            continue;
        if (std::string text = FirstText(value); !text.empty())
            return text;
    }
    // The writer puts no space between tokens.
    const std::string& text = preferences._damagedText;
    const std::string start = DataNode::FromText(std::string(key)).ToJson() + ":\"";
    const std::size_t begin = text.find(start);
    if (begin == std::string::npos)
        return {};
    const std::size_t valueBegin = begin + start.size();
    const std::size_t end = text.find('"', valueBegin);
    if (end == std::string::npos)
        return {};
    std::string value = text.substr(valueBegin, end - valueBegin);
    return IsPlain(value) ? value : std::string();
}

bool Preferences::WasRepeated(std::string_view key)
{
    return std::ranges::any_of(Shared<Preferences>()._repeats,
                               [key](const DataNode& value) { return value.Key() == key; });
}

bool Preferences::IsStartedAfresh()
{
    return Shared<Preferences>()._isStartedAfresh;
}

std::vector<std::string> Preferences::RepeatedKeys()
{
    std::vector<std::string> keys;
    for (const DataNode& value : Shared<Preferences>()._repeats) {
        if (IsKept(value.Key()) && std::ranges::find(keys, value.Key()) == keys.end())
            keys.push_back(value.Key());
    }
    return keys;
}

std::vector<std::string> Preferences::TakenOutKeys()
{
    std::vector<std::string> keys;
    for (const DataNode& value : Shared<Preferences>()._damagedValues.Items())
        keys.push_back(value.Key());
    return keys;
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
    const DataNode* value = Find(key, DataNode::Kind::Text);
    return value ? value->AsText() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    const DataNode* value = Find(key, DataNode::Kind::Number);
    if (!value)
        return fallback;
    if (const std::optional<int> number = TryParseInt(value->AsText()))
        return *number;
    Log::Error("The preferences are damaged: {} is {}, not a whole number", key, value->AsText());
    Shared<Preferences>().TakeOut(key);
    return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    const DataNode* value = Find(key, DataNode::Kind::Number);
    if (!value)
        return fallback;
    if (const std::optional<float> number = TryParseFloat(value->AsText()))
        return *number;
    Log::Error("The preferences are damaged: {} is {}, not a number", key, value->AsText());
    Shared<Preferences>().TakeOut(key);
    return fallback;
}

const DataNode* Preferences::Find(std::string_view key, DataNode::Kind kind)
{
    Preferences& preferences = Shared<Preferences>();
    const DataNode* value = preferences._values.Find(key);
    if (!value || value->GetKind() == kind)
        return value;
    Log::Error("The preferences are damaged: {} is {}", key, value->ToJson().substr(0, 80));
    preferences.TakeOut(key);
    return nullptr;
}

void Preferences::Discard(std::string_view key)
{
    Shared<Preferences>().TakeOut(key);
}

void Preferences::TakeOut(std::string_view key)
{
    if (Remove(key))
        KeepDamagedCopy();
}

bool Preferences::Remove(std::string_view key)
{
    auto& items = _values.Items();
    const auto found = std::ranges::find_if(items, [&](const DataNode& value) { return value.Key() == key; });
    if (found == items.end())
        return false;
    _damagedValues.Set(std::string(key), std::move(*found));
    items.erase(found);
    return true;
}

// As with a file cut short, the file is kept as it was and the player is told; what is sound stays, and is written
// back at once, since the file now lies under another name.
void Preferences::KeepDamagedCopy()
{
    if (_damagedCopy.empty())
        Guard("setting the preferences aside", [&] { _damagedCopy = Files::SetAside(_file); });
    if (!_damagedCopy.empty())
        Guard("writing the sound preferences back", [&] { Commit(_values); });
}

void Preferences::SetText(std::string key, std::string value)
{
    Set(std::move(key), DataNode::FromText(std::move(value)));
}

void Preferences::SetTextKept(std::string key, std::string value)
{
    DataNode text = DataNode::FromText(std::move(value));
    try {
        Set(key, text);
    } catch (const IoError&) {
        Shared<Preferences>()._values.Set(std::move(key), std::move(text));
        throw;
    }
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

// Where the folder cannot be synced, the new file is in place but may not outlive a power cut. The change counts as not
// made, so the file goes back to what is kept here: a caller that takes its own change back, as a save takes back its
// run, must not leave the file naming it.
void Preferences::Commit(DataNode values)
{
    KeepUnreadable();
    try {
        Files::Write(_file, values.ToJson());
    } catch (const Files::NotDurableError&) {
        Guard("putting the preferences back", [&] {
            try {
                Files::Write(_file, _values.ToJson());
            } catch (const Files::NotDurableError&) {
                // In place is all that is asked here: not on disk either is the failure that the caller hears of.
            }
        });
        throw;
    }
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
