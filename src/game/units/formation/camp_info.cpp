/*
 * Builds one side's tree of grids and puts fighters into it. The constructor hangs the grids from
 * a root that holds one child to a line, in the table's order, so that order decides which arm
 * stands before which. Adding a fighter moves its own leaf into the grid of its arm; positions
 * stay as they were until the root is updated.
 */
#include "game/units/formation/camp_info.h"

#include "engine/core/log.h"
#include "game/units/fight_character_default.h"
#include "game/units/formation/formation_component.h"

using namespace Game::General::Formation;

namespace {

// `Grid` points to a member, so one loop can fill the named field, the map and the tree with the
// same grid.
struct ArmLayout {
    FightArmType Arm;
    std::shared_ptr<GridFormation> MDefaultCampInfo::*Grid;
    int PerLine;
    float SlotWidth;
    float SlotHeight;
};

/// From the front to the rear.
constexpr ArmLayout Layouts[] = {
    {FightArmType::步兵, &MDefaultCampInfo::BuBingFormation, 18, 0.25f, 0.167f},
    {FightArmType::精英怪, &MDefaultCampInfo::JingYingGuaiFormation, 10, 0.5f, 0.3f},
    {FightArmType::弓兵, &MDefaultCampInfo::GongBingFormation, 18, 0.334f, 0.167f},
    {FightArmType::弓骑兵, &MDefaultCampInfo::GongQiBingFormation, 12, 0.5f, 0.25f},
    {FightArmType::骑兵, &MDefaultCampInfo::QiBingFormation, 12, 0.5f, 0.25f},
    {FightArmType::Boss, &MDefaultCampInfo::BossFormation, 2, 1.5f, 1.5f},
};

constexpr float GapBehindInfantry = 0.6f;

} // namespace

// The gap goes on the side where the next grid lies. With `Left` the infantry has the highest x
// and the archers or elites follow at lower x, hence the left margin. An empty infantry grid takes
// no gap.
MDefaultCampInfo::MDefaultCampInfo(FightPowerType power, FormationDirection direction) : Power(power)
{
    const auto makeGrid = [=](int perLine) {
        return std::make_shared<GridFormation>(direction, ArrangementOrder::Clockwise, perLine, 0, 0, true);
    };
    RootFormation = makeGrid(1);
    for (const ArmLayout& layout : Layouts) {
        const auto& grid = this->*layout.Grid = makeGrid(layout.PerLine);
        Formations.Add(layout.Arm, grid);
        RootFormation->AddChild(grid);
    }
    (direction == FormationDirection::Left ? BuBingFormation->MarginLeft : BuBingFormation->MarginRight) =
        GapBehindInfantry;
}

void MDefaultCampInfo::AddOrUpdateCharacter(CharacterBase& character)
{
    auto* fight = dynamic_cast<FightCharacterDefault*>(&character);
    if (!fight) {
        Log::Error("[MDefaultCampInfo][AddCharacter] 无法添加非 [FightCharacterDefault] 角色");
        return;
    }
    // The city wall has no row in the table, so it ends in the exception.
    const ArmLayout* layout = std::ranges::find(Layouts, fight->Arm, &ArmLayout::Arm);
    if (layout == std::end(Layouts))
        throw Engine::KeyNotFoundError("a camp has no place for the arm " + Engine::EnumName(fight->Arm));

    CFormationComponent& formation = fight->CFormation();
    if (!formation.CurFormation)
        throw Engine::InvalidOperationError("a fighter cannot join a camp between its lives");
    // Leaving comes first, as `AddChild` does not take the leaf out of its old grid, which would
    // go on laying it out.
    formation.CurFormation->LeaveParent();
    formation.SetFormation(*this, layout->SlotWidth, layout->SlotHeight);
    fight->SetPower(Power);
    Formations.At(fight->Arm)->AddChild(formation.CurFormation);
    // Announced last, because listeners look up the root, which is the camp's only once the leaf
    // hangs in its grid.
    formation.OnUpdateRoot();
}

void MDefaultCampInfo::ClearAllCharacter()
{
    // Only the leaves go; the arms' grids stay under the root.
    for (const auto& [arm, grid] : Formations)
        grid->Clear();
}

void MDefaultCampInfo::SetFollowFormation(bool value)
{
    for (const auto& [name, arm] : Engine::EnumMembers<FightArmType>)
        SetFollowFormation(arm, value);
}
