#pragma once

#include "game/triggers/board_watch.h"
#include "game/triggers/held_effects.h"
#include "game/triggers/trigger_base.h"
#include "gas/game/effect_lib.h"

class FightCharacterDefault;
class GBuildBlockAchieve;
class GBuildBlockBase;

namespace Game::Trigger::Game {

/// Base of the rules that give tags or effects (GE) to soldiers as they are made. What a soldier was given stays with
/// him when the rule ends. Row 0 holds the arm, or the arms, that it is for.
class SoldierModifier : public TriggerGameBase {
public:
    void Validate() override { ReadParameter(); }

protected:
    using Buildings = std::vector<GBuildBlockBase*>;

    void OnEnable() override;
    void OnDisable() override;

    virtual void ReadParameter() = 0;
    /// For a soldier of the right arm; `builds` stand around his barracks.
    virtual void Modify(FightCharacterDefault& soldier, const Buildings& builds) = 0;

    /// The cell after the arm, on the same row or the next.
    const std::string& SecondCell() const;
    std::vector<int> NumbersOf(int row) const;

    std::vector<int> arms;

private:
    void OnAddFightTagsAction(FightCharacterDefault& soldier, const Buildings& builds);
    std::string RegistryKey() const;
};

/// Parameter: arm : tag.
class TG_S_ArmAddTag final : public SoldierModifier {
public:
    void Validate() override;

private:
    void ReadParameter() override;
    void Modify(FightCharacterDefault& soldier, const Buildings& builds) override;

    std::string tag;
};

/// Parameter: arm : effect.
class TG_S_ArmAddGe final : public SoldierModifier {
    void ReadParameter() override;
    void Modify(FightCharacterDefault& soldier, const Buildings& builds) override;

    GAS::GEffectEnum ge{};
};

/// For soldiers who wear nothing but the listed types. Parameter: arms; equipment types; tags.
class TG_S_ArmAndEquipTypeAddTag final : public SoldierModifier {
public:
    void Validate() override;

private:
    void ReadParameter() override;
    void Modify(FightCharacterDefault& soldier, const Buildings& builds) override;

    std::vector<int> equipTypes;
    std::vector<std::string> tags;
};

/// For soldiers who wear any of the listed items. Parameter: arms; equipment keys; tags.
class TG_S_ArmAndEquipAddTag final : public SoldierModifier {
public:
    void Validate() override;

private:
    void ReadParameter() override;
    void Modify(FightCharacterDefault& soldier, const Buildings& builds) override;

    std::vector<std::string> equipIds;
    std::vector<std::string> tags;
};

/// For soldiers whose barracks touches a facility that itself touches a given building.
/// Parameter: arm; facilities; what they must touch; tag.
class TG_S_AdjacentBuildingBarracksUnitTagAdder final : public SoldierModifier {
public:
    void Validate() override;

private:
    void ReadParameter() override;
    void Modify(FightCharacterDefault& soldier, const Buildings& builds) override;

    std::vector<std::string> build1;
    std::vector<std::string> build2;
    std::string tag;
};

/// The same with an effect. The facilities that qualify carry a marker, which their descriptions look for.
class TG_S_AdjacentBuildingBarracksUnitGeAdder final : public SoldierModifier {
public:
    void Validate() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ReadParameter() override;
    void Modify(FightCharacterDefault& soldier, const Buildings& builds) override;
    void OnUpdateAttribute();

    std::vector<std::string> build1;
    std::vector<std::string> build2;
    GAS::GEffectEnum ge{};
    std::vector<Handle<GBuildBlockAchieve>> Builds;
    HeldEffects Spcs;
    BoardWatch _board;
};

} // namespace Game::Trigger::Game
