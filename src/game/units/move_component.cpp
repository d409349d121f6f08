/*
 * Moves a body by setting its velocity towards the front of `Paths` in each fixed step.
 * `SetTarget` fills `Paths` itself or requests a route that arrives later in `OnPathFound`.
 * Whether the character counts as moving depends on the distance it really covered since the last
 * step, so a blocked one turns idle but keeps its waypoints and goes on trying. Callbacks run in
 * the middle of a step and may change the path or end the character's life.
 */
#include "game/units/move_component.h"

#include "engine/core/clock.h"
#include "engine/paths/path_finder.h"

using Engine::Normalized;
using Engine::Physics2D::DefaultContactOffset;

namespace {

constexpr float StepSeconds = Engine::Time::FixedDelta;
/// Below this share of its speed a character counts as standing.
constexpr float ProgressShare = 0.25f;
constexpr float LeastSpeed = 0.01f;

} // namespace

CMoveComponent& CMoveComponent::SetTarget(MoveSource source, Vec3 target, bool isFinding, Engine::Action complete,
                                          std::optional<Vec3> position)
{
    // A refused request leaves everything as it was, and its `complete` does not run.
    if (source < Source)
        return *this;

    const Vec3 start = position.value_or(Node().Position());
    if (glm::distance(start, target) <= PATH_REACHED_DISTANCE) {
        State = MoveState::Idle;
        complete();
        MoveOnto(target);
        return *this;
    }

    Source = source;
    // Asking again for the end of the current path keeps that path, so a caller may repeat its
    // request without restarting the walk. The new source has taken over by then.
    if (!Paths.empty() && glm::distance(Paths.back(), target) <= PATH_REACHED_DISTANCE)
        return *this;

    // The number rises for a straight move too, so that a search still under way comes back stale
    // and cannot overwrite the new path.
    ++FindingIndex;
    if (isFinding) {
        Node().RequireComponent<Engine::PathRequester>().StartPath(start, target, {this, &CMoveComponent::OnPathFound},
                                                                   FindingIndex);
        _onPathFound = std::move(complete);
    } else {
        Paths = {target};
    }
    IsWayfinding = isFinding;
    return *this;
}

void CMoveComponent::OnPathFound(const std::vector<Vec3>& route, int number)
{
    if (number != FindingIndex)
        return;
    IsWayfinding = false;
    _lastMoveTime = 0;
    // Of two or more points the first is dropped: A, B, C leaves B, C. A single point is kept, and
    // an empty route leaves no waypoints.
    Paths.assign(route.begin() + (route.size() >= 2 ? 1 : 0), route.end());
    // The callback leaves the field before it runs, so a new one stored by a nested `SetTarget` is
    // not wiped afterwards.
    std::exchange(_onPathFound, nullptr)();
}

CMoveComponent& CMoveComponent::AddTarget(Vec3 target, int index)
{
    // With three waypoints 0 to 3 are valid, and 3 appends just as -1 does.
    if (index < -1 || index > std::ssize(Paths))
        throw Engine::ArgumentError("there is no such place among the waypoints");
    Paths.insert(index == -1 ? Paths.end() : Paths.begin() + index, target);
    return *this;
}

void CMoveComponent::StopMove()
{
    Source = MoveSource::Null;
    Paths.clear();
    SetVelocity(Vec2(0));
    // Disowns a search still under way, whose route would otherwise start the walk again.
    ++FindingIndex;
    IsWayfinding = false;
    _onPathFound = nullptr;
}

void CMoveComponent::AddOnceReachedTargetAction(Engine::Action action)
{
    // One subscription serves the whole list, so it is made only for the first action.
    if (_onceReached.empty())
        OnReachedTargetAction += {this, &CMoveComponent::RunOnceReachedActions};
    _onceReached.push_back(std::move(action));
}

void CMoveComponent::RunOnceReachedActions()
{
    // Unsubscribing and emptying the list come before the actions run. An action that registers
    // another then subscribes afresh and does not alter the vector being looped over.
    OnReachedTargetAction -= {this, &CMoveComponent::RunOnceReachedActions};
    for (const Engine::Action& action : std::exchange(_onceReached, {}))
        action();
}

void CMoveComponent::SetMTowards(MoveTowards towards)
{
    MTowards = towards;
    OnUpdateTowardsAction();
}

CMoveComponent& CMoveComponent::SetSpeed(float speed)
{
    Speed = speed;
    return *this;
}

void CMoveComponent::UpdateBlockMask()
{
    collisionLayers = Engine::Physics2D::GetLayerCollisionMask(Node().Layer);
    ContactFilter = {.Mask = collisionLayers, .UseTriggers = false};
}

bool CMoveComponent::HasReachedTarget() const
{
    // A pending search does not count as arrival, although `Paths` may be empty meanwhile.
    return State == MoveState::Idle && Paths.empty() && glm::length(Velocity()) < PATH_REACHED_DISTANCE &&
           !IsWayfinding;
}

void CMoveComponent::OnFixedStep()
{
    // This runs before `Paths` is examined, so a callback that sets a new straight target gets the
    // character walking in the same step.
    if (!IsStopMove && HasReachedTarget())
        OnReachedTargetAction();

    const bool isHalted = IsStopMove || Paths.empty();
    if (isHalted && State == MoveState::Move)
        EndMove();
    // A callback may have put the character away, and its next life must not inherit this step.
    if (!IsRun())
        return;
    if (isHalted)
        StandStill();
    else
        Walk();
}

void CMoveComponent::Walk()
{
    const Vec3 position = Node().Position();
    const Vec2 waypoint = Paths.front();
    const Vec2 way = waypoint - Vec2(position);
    if (glm::length(way) <= PATH_REACHED_DISTANCE) {
        // Only the last waypoint is hit exactly; the ones before it are passed within the reach
        // distance. In both cases this step still uses the old direction.
        if (Paths.size() == 1)
            MoveOnto(waypoint);
        Paths.erase(Paths.begin());
    }

    const Vec2 velocity = AdjustVelocityForCollisions(Normalized(way) * Speed);
    SetVelocity(velocity);
    const Vec3 measured = (position - _lastPosition) / StepSeconds;
    UpdateMoveTowards(measured);

    // At `Speed` 2, less than 0.5 units per second counts as standing. The first step after a rest
    // measures no distance, so the move is announced only once the body has really shifted.
    if (glm::length(measured) < Speed * ProgressShare || glm::length(velocity) < LeastSpeed) {
        _lastMoveTime += StepSeconds;
        if (State == MoveState::Move) {
            // Giving up the rank lets any source redirect a blocked character. During a search the
            // rank stays with whoever asked for it.
            if (!IsWayfinding)
                Source = MoveSource::Null;
            EndMove();
        }
    } else {
        _lastMoveTime = 0;
        if (std::exchange(State, MoveState::Move) == MoveState::Idle)
            OnStartMoveAction();
    }

    if (State == MoveState::Move)
        OnMoveAction();
    _lastPosition = Node().Position();
}

void CMoveComponent::EndMove()
{
    State = MoveState::Idle;
    OnEndMoveAction();
}

void CMoveComponent::StandStill()
{
    SetVelocity(Vec2(0));
    _lastPosition = Node().Position();
    _lastMoveTime += StepSeconds;
    if (!IsWayfinding)
        Source = MoveSource::Null;
}

void CMoveComponent::UpdateMoveTowards(Vec2 velocity)
{
    if (glm::length(velocity) < Speed * ProgressShare)
        return;
    // The larger component decides: (1, -2) faces `Bottom`, and a tie goes to the vertical.
    if (std::abs(velocity.x) > std::abs(velocity.y))
        SetMTowards(velocity.x > 0 ? MoveTowards::Right : MoveTowards::Left);
    else
        SetMTowards(velocity.y > 0 ? MoveTowards::Top : MoveTowards::Bottom);
}

Vec2 CMoveComponent::AdjustVelocityForCollisions(Vec2 desiredVelocity)
{
    const float speed = glm::length(desiredVelocity);
    if (speed < LeastSpeed || !_body || collisionLayers == 0 || IsAllowOverlap)
        return desiredVelocity;

    const Vec2 heading = desiredVelocity / speed;
    // The cast reaches just as far as this step can travel, plus the contact offset.
    _body->Cast(heading, ContactFilter, AdjustVelocityHits, speed * StepSeconds + DefaultContactOffset);
    Vec2 velocity = desiredVelocity;
    for (const Engine::CastHit2D& hit : AdjustVelocityHits) {
        const float intoSurface = glm::dot(velocity, hit.Normal);
        if (intoSurface >= 0)
            continue;
        // Takes out the part that runs into the surface: (1, -1) against the normal (0, 1) becomes
        // (1, 0), a slide along it.
        velocity -= hit.Normal * intoSurface;
        // A slide that would lead back against the heading is cancelled; its forward part is
        // negative, so the clamp gives zero.
        if (glm::dot(Normalized(velocity), heading) < 0)
            velocity = heading * std::max(0.0f, glm::dot(heading, velocity));
        velocity += hit.Normal * DefaultContactOffset;
        // This compares the squared length, so speeds below about 0.03 become a full stop.
        if (glm::dot(velocity, velocity) < 0.001f)
            return Vec2(0);
    }
    return velocity;
}

void CMoveComponent::SetVelocity(Vec2 velocity)
{
    if (_body)
        _body->Velocity = velocity;
}

void CMoveComponent::MoveOnto(Vec2 point)
{
    // `SetTarget` runs `complete` before it comes here, and that callback may have ended this
    // life.
    if (_body && IsRun())
        _body->MovePosition(point);
}

void CMoveComponent::OnCStart()
{
    _body = Node().GetComponent<Engine::Rigidbody2D>();
    AdjustVelocityHits.reserve(5);
    IsStopMove = false;
    Paths.clear();
    _lastPosition = Node().Position();
    UpdateBlockMask();
}

void CMoveComponent::OnCDestroy()
{
    // `FindingIndex` is raised and not reset, so a route requested in this life cannot match in
    // the next.
    StopMove();
    for (Multicast<>* callbacks :
         {&OnReachedTargetAction, &OnStartMoveAction, &OnMoveAction, &OnEndMoveAction, &OnUpdateTowardsAction})
        callbacks->Clear();
    _onceReached.clear();
    _lastMoveTime = 0;
    _lastPosition = Vec3(0);
    IsAllowOverlap = true;
    State = MoveState::Idle;
    Speed = 1;
}
