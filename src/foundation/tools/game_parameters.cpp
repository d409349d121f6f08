/*
 * Stores parameters as text pieces and converts a piece only when a getter asks for it. The typed
 * getters go through `Find`, and `ExtraParameters` reads position 0 of the entry under a key.
 */
#include "foundation/tools/game_parameters.h"

#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace Tools {
namespace {

bool ParseBool(std::string_view text)
{
    // Surrounding space and ASCII case do not matter, so " True " is read as true; "1" or an empty
    // piece throws.
    std::string lower(Engine::Trim(text));
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    if (lower != "true" && lower != "false")
        throw Engine::FormatError("'" + std::string(text) + "' is neither true nor false");
    return lower == "true";
}

} // namespace

GameParameters::GameParameters(std::string_view parameters, std::string_view sep)
    : _datas(Engine::Split(parameters, sep))
{
}

void GameParameters::AddParameter(int value)
{
    // Kept as text like the split pieces, so an added number can be read back by any getter that
    // can parse it.
    _datas.push_back(std::to_string(value));
}

void GameParameters::AddParameter(float value)
{
    _datas.push_back(Engine::FloatText(value));
}

void GameParameters::AddParameter(bool value)
{
    _datas.emplace_back(Engine::BoolText(value));
}

int GameParameters::GetIntParameter(int index, int defaultValue) const
{
    const std::string* piece = Find(index);
    // The default stands in for a missing position only; a piece that is present but empty still
    // goes to the parser.
    return piece ? Engine::ParseInt(*piece) : defaultValue;
}

float GameParameters::GetFloatParameter(int index, float defaultValue) const
{
    const std::string* piece = Find(index);
    return piece ? Engine::ParseFloat(*piece) : defaultValue;
}

bool GameParameters::GetBoolParameter(int index, bool defaultValue) const
{
    const std::string* piece = Find(index);
    return piece ? ParseBool(*piece) : defaultValue;
}

std::string GameParameters::GetStringParameter(int index, std::string defaultValue) const
{
    const std::string* piece = Find(index);
    if (piece)
        return *piece;
    return defaultValue;
}

const std::string* GameParameters::Find(int index) const
{
    if (index < 0)
        throw std::out_of_range("negative parameter index");
    // With three pieces, index 2 gives the last and index 3 gives null. The pointer is good only
    // until the next `AddParameter`, which may move the pieces, so the getters use it at once.
    return index < std::ssize(_datas) ? &_datas[index] : nullptr;
}

float ExtraParameters::GetFloat(std::string_view key) const
{
    const GameParameters* parameters = Extra.Find(key);
    // A key that is present but has no pieces also gives 0, through the getter's own default.
    return parameters ? parameters->GetFloatParameter(0) : 0;
}

int ExtraParameters::GetInt(std::string_view key) const
{
    const GameParameters* parameters = Extra.Find(key);
    return parameters ? parameters->GetIntParameter(0) : 0;
}

std::string ExtraParameters::GetString(std::string_view key) const
{
    const GameParameters* parameters = Extra.Find(key);
    return parameters ? parameters->GetStringParameter(0) : "";
}

} // namespace Tools
