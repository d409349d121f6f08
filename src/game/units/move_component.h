#pragma once

#include "engine/core/delegate.h"
#include "engine/physics/rigidbody.h"
#include "game/units/character.h"

/// Who asks for a move. A move in progress yields only to an equal or higher source.
enum class MoveSource { Null = 0, Player = 1, Skill = 2, Forced = 999 };

/// Walks a character's body along waypoints, one fixed step at a time, sliding along what it may not overlap.
class CMoveComponent final : public CharacterComponentBase {
public:
    enum class MoveState { Idle, Move };
    enum class MoveTowards { Top, Bottom, Left, Right };

    static constexpr float PATH_REACHED_DISTANCE = 0.05f;

    /// World units per second.
    float Speed = 1;
    /// The waypoints still to walk, the next one first.
    std::vector<Vec3> Paths;
    MoveState State = MoveState::Idle;
    Multicast<> OnStartMoveAction;
    /// In every fixed step while it moves.
    Multicast<> OnMoveAction;
    /// Also when it is blocked or frozen on the way.
    Multicast<> OnEndMoveAction;
    Multicast<> OnUpdateTowardsAction;
    MoveTowards MTowards = MoveTowards::Right;
    /// A route has been asked for and has not come yet.
    bool IsWayfinding = false;
    bool IsAllowOverlap = true;
    /// In every fixed step while `HasReachedTarget` holds.
    Multicast<> OnReachedTargetAction;
    MoveSource Source = MoveSource::Null;
    /// Freezes it; the waypoints are kept.
    bool IsStopMove = false;
    DESCRIBE_FIELDS(Speed)

    /// With `isFinding` the way is searched from `position`, or else from where it stands; without, it goes straight.
    /// `complete` runs when a searched route has come, or at once when it is there already.
    CMoveComponent& SetTarget(MoveSource source, Vec3 target, bool isFinding, Engine::Action complete = {},
                              std::optional<Vec3> position = {});
    /// Inserts a waypoint; -1 appends it.
    CMoveComponent& AddTarget(Vec3 target, int index = -1);
    /// `State` follows in the next fixed step.
    void StopMove();
    void AddOnceReachedTargetAction(Engine::Action action);
    void SetMTowards(MoveTowards towards);
    CMoveComponent& SetSpeed(float speed);
    /// To be called when the object's layer has changed.
    void UpdateBlockMask();

    bool HasReachedTarget() const;
    /// Seconds since it last made real progress.
    float LastMoveTime() const { return _lastMoveTime; }

    void OnFixedStep() override;

protected:
    void OnCStart() override;
    void OnCDestroy() override;

private:
    void OnPathFound(const std::vector<Vec3>& route, int number);
    void RunOnceReachedActions();
    void Walk();
    void EndMove();
    void StandStill();
    void UpdateMoveTowards(Vec2 velocity);
    Vec2 AdjustVelocityForCollisions(Vec2 desiredVelocity);
    Vec2 Velocity() const { return _body ? _body->Velocity : Vec2(0); }
    void SetVelocity(Vec2 velocity);
    void MoveOnto(Vec2 point);

    Handle<Engine::Rigidbody2D> _body;
    Engine::LayerMask collisionLayers = 0;
    Engine::ContactFilter2D ContactFilter;
    std::vector<Engine::CastHit2D> AdjustVelocityHits;
    /// The number of the latest request; a route with another is stale.
    int FindingIndex = 0;
    Engine::Action _onPathFound;
    std::vector<Engine::Action> _onceReached;
    Vec3 _lastPosition{0};
    float _lastMoveTime = 0;
};
