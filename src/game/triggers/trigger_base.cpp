/*
 * Holds what triggers share: the parameter text, its parsed grid, typed access to the cells, and
 * the switch that turns game rules on and off. SetParameter has to come before any cell is read,
 * because Grid and DeepGrid throw while their grid is absent. Numbers are parsed from the text
 * again at each read.
 */
#include "game/triggers/trigger_base.h"

#include "engine/core/errors.h"
#include "engine/core/number_text.h"
#include "foundation/tools/seed_tool.h"
#include "game/mode/game_mode_default.h"

TriggerBase::TriggerBase() : ID(Velmor::Tools::SeedTool::GetNextId()) {}

TriggerBase& TriggerBase::SetParameter(std::string value)
{
    _parameter = std::move(value);
    // Both grids are dropped first, so nothing from an earlier parameter survives beside the new
    // one.
    Param2D.reset();
    Param3D.reset();
    if (Type() == ParamType::P3)
        Parse3DParameter(_parameter);
    else
        Parse2DParameter(_parameter);
    return *this;
}

std::optional<std::string> TriggerBase::CallTextMethod(std::string_view name)
{
    // GetDes is the one name answered; any other gives an empty optional, which differs from an
    // empty description.
    return name == "GetDes" ? std::optional(GetDes()) : std::nullopt;
}

std::optional<Grid2D> TriggerBase::To2D(std::string_view value)
{
    // Empty text means no grid at all, not a grid with one empty cell.
    return value.empty() ? std::nullopt : std::optional(Grid2D(value));
}

std::optional<Grid3D> TriggerBase::To3D(std::string_view value)
{
    return value.empty() ? std::nullopt : std::optional(Grid3D(value));
}

const Grid2D& TriggerBase::Grid() const
{
    if (!Param2D)
        throw Engine::FormatError("the trigger has no parameter of rows and cells");
    return *Param2D;
}

const Grid3D& TriggerBase::DeepGrid() const
{
    if (!Param3D)
        throw Engine::FormatError("the trigger has no parameter of rows, groups and items");
    return *Param3D;
}

const std::string& TriggerBase::GetP2DString(int index1, int index2) const
{
    return Grid().At(index1, index2);
}

int TriggerBase::GetP2DInt(int index1, int index2) const
{
    return Engine::ParseInt(GetP2DString(index1, index2));
}

float TriggerBase::GetP2DFloat(int index1, int index2) const
{
    return Engine::ParseFloat(GetP2DString(index1, index2));
}

const std::string& TriggerBase::GetP3DString(int index1, int index2, int index3) const
{
    return DeepGrid().At(index1, index2, index3);
}

int TriggerBase::GetP3DInt(int index1, int index2, int index3) const
{
    return Engine::ParseInt(GetP3DString(index1, index2, index3));
}

float TriggerBase::GetP3DFloat(int index1, int index2, int index3) const
{
    return Engine::ParseFloat(GetP3DString(index1, index2, index3));
}

std::vector<std::string> TriggerBase::GetP2DArray(int x) const
{
    std::vector<std::string> cells;
    for (int cell = 0; cell < Grid().Cells(); ++cell) {
        // Blanks are left out, so positions can shift: "a", "", "b" comes back as two entries with
        // "b" at index 1.
        if (!GetP2DString(x, cell).empty())
            cells.push_back(GetP2DString(x, cell));
    }
    return cells;
}

std::vector<int> TriggerBase::FilledGroups(int row) const
{
    std::vector<int> groups;
    for (int group = 0; group < DeepGrid().Groups(); ++group) {
        // The first item decides whether a group counts. Indexes are returned, not contents, so
        // with group 1 blank the result is 0 and 2.
        if (!GetP3DString(row, group, 0).empty())
            groups.push_back(group);
    }
    return groups;
}

GameModeDefault* TriggerBase::FindMode()
{
    return GameModeDefault::Current();
}

GameModeDefault& TriggerBase::Mode()
{
    return GameModeDefault::Running();
}

void TriggerGameBase::OnTEnable(std::string key)
{
    // The key is set before OnEnable, which may use it. A repeated call still replaces the key but
    // does not run OnEnable again.
    Key = std::move(key);
    if (!std::exchange(IsEnable, true))
        OnEnable();
}

void TriggerGameBase::OnTDisable()
{
    // Does nothing unless the rule is enabled, so OnDisable runs at most once for each enabling.
    if (std::exchange(IsEnable, false))
        OnDisable();
}
