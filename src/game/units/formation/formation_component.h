#pragma once

#include "engine/core/delegate.h"
#include "game/units/character.h"
#include "game/units/formation/formation.h"

class MDefaultCampInfo;

/// A fighter's place in its camp.
class CFormationComponent final : public CharacterComponentBase {
public:
    using FormationBase = Game::General::Formation::FormationBase;

    /// Null between lives.
    std::shared_ptr<Game::General::Formation::NodeFormationBase> CurFormation;
    Handle<MDefaultCampInfo> CampInfo;
    /// Whenever the fighter is put into a camp.
    Multicast<> OnUpdateRootAction;

    /// The grid of its arm, or null.
    FormationBase* BelongFormation() const { return CurFormation ? CurFormation->Parent.Get() : nullptr; }
    /// Where its place is.
    Vec3 GetPosition() const { return {CurFormation ? CurFormation->RootPosition : Vec2(0), 0}; }
    /// The top of the tree above a node, by default above its own place; null between lives.
    FormationBase* GetRoot(FormationBase* formation = nullptr) const;
    /// That root's direction; `Left` when it is no grid.
    Game::General::Formation::FormationDirection GetDirection(FormationBase* formation = nullptr) const;
    bool IsNearFormation(float range) const;

    void SetFormation(MDefaultCampInfo& info, float width, float height);
    void OnUpdateRoot() { OnUpdateRootAction(); }

protected:
    void OnCStart() override;
    void OnCDestroy() override;
};
