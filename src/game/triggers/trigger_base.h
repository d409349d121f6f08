#pragma once

#include "engine/core/handle.h"
#include "game/triggers/parameter_grid.h"

#include <memory>
#include <optional>

namespace Game::Modes::Default {
class GameModeDefault;
}

/// A small rule made from two texts of a table row: a key that names its kind, and a parameter. Triggers are always
/// held by `shared_ptr`, because a message that one is handling may remove its owner.
class TriggerBase : public Engine::Object, public std::enable_shared_from_this<TriggerBase> {
public:
    enum class ParamType { P2, P3 };

    TriggerBase();

    /// Whichever of the two `Type` asks for; neither for an empty parameter.
    std::optional<Grid2D> Param2D;
    std::optional<Grid3D> Param3D;
    /// Unique in the process: part of the keys under which a trigger writes into the mode's registries.
    const int ID;

    virtual ParamType Type() const { return ParamType::P2; }
    virtual TriggerBase& SetParameter(std::string value);

    /// For the markup of descriptions.
    virtual std::string GetDes() { return {}; }
    virtual std::string Get2DValues(int x, int y) const { return GetP2DString(x, y); }
    virtual std::string Get3DValues(int x, int y, int z) const { return GetP3DString(x, y, z); }
    /// The text of the kind's operation of that name, or nothing when it has none.
    virtual std::optional<std::string> CallTextMethod(std::string_view name);

    /// Reads every cell that the kind will need, without a running game; throws on the first that is wrong.
    virtual void Validate() { GetDes(); }

    /// Nothing for an empty text.
    static std::optional<Grid2D> To2D(std::string_view value);
    static std::optional<Grid3D> To3D(std::string_view value);
    void Parse2DParameter(std::string_view value) { Param2D = To2D(value); }
    void Parse3DParameter(std::string_view value) { Param3D = To3D(value); }

    /// These throw when the cell is missing, or is not the number asked for.
    const std::string& GetP2DString(int index1, int index2) const;
    int GetP2DInt(int index1, int index2) const;
    float GetP2DFloat(int index1, int index2) const;
    const std::string& GetP3DString(int index1, int index2, int index3) const;
    int GetP3DInt(int index1, int index2, int index3) const;
    float GetP3DFloat(int index1, int index2, int index3) const;
    /// The cells of a row that are not empty.
    std::vector<std::string> GetP2DArray(int x) const;
    /// The positions of the groups of a row whose first item is not empty.
    std::vector<int> FilledGroups(int row) const;

protected:
    /// The running game; throws when there is none.
    static Game::Modes::Default::GameModeDefault& Mode();
    /// The running game, or null.
    static Game::Modes::Default::GameModeDefault* FindMode();

    const Grid2D& Grid() const;
    const Grid3D& DeepGrid() const;

    std::string _parameter;
};

using TriggerList = std::vector<std::shared_ptr<TriggerBase>>;

/// A rule of the whole game, which the mode switches on and off with the technology, card or spell that owns it.
class TriggerGameBase : public TriggerBase {
public:
    bool IsEnable = false;
    /// The key of its owner's row.
    std::string Key;

    /// `OnEnable` and `OnDisable` strictly alternate, however often these two are called.
    void OnTEnable(std::string key);
    void OnTDisable();

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
};
