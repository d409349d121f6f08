/*
 * Gives characters their walking orders and wraps some of them in fades. Most orders are put into
 * a Walk and passed to Begin, while the forced one goes straight to the move component under its
 * own source. The two effect functions make the character invisible, fade it in and begin the walk
 * only when that fade is complete; for civilians the end of the movement then starts the fade out
 * and the return to the pool.
 */
#include "game/mode/character_tools.h"

#include "foundation/pools/object_pool_manager.h"
#include "game/buildings/g_build_block_base.h"
#include "game/units/fight_character_default.h"
#include "game/units/look/effect_component.h"
#include "game/units/look/spine_component.h"
#include "game/units/move_component.h"

namespace Tools::CharacterTools {
namespace {

constexpr float FadeSeconds = 1;
// White with no opacity, so a fade to or from plain white changes nothing but the alpha.
constexpr Color Invisible = Color::White.WithAlpha(0);

/// A walk, noted down at once: either building may be gone by the time it begins.
struct Walk {
    Vec3 Target;
    // Empty when the target is a bare point, which is then the last stop.
    std::optional<Vec3> EndCenter;
    // Set together with StartEntrance, or not at all.
    std::optional<Vec3> StartCenter;
    std::optional<Vec3> StartEntrance;

    Walk(Vec3 target, const GBuildBlockBase* start) : Target(target)
    {
        if (start) {
            StartCenter = start->Node().Position();
            StartEntrance = start->EnterPosition();
        }
    }

    // The target proper is the entrance of `end`; its middle is an extra stop behind it.
    Walk(const GBuildBlockBase& end, const GBuildBlockBase* start) : Walk(end.EnterPosition(), start)
    {
        EndCenter = end.Node().Position();
    }
};

void Begin(const CRoleDefault& character, const Walk& walk, bool isFinding)
{
    const LifeHandle<CMoveComponent> move = character.CMove();
    // A character without a move component ignores the order silently.
    if (!move)
        return;
    // Passed to SetTarget as a callback. The start's middle goes in at index 0 and the end's is
    // added without an index, which makes the route: middle of start, its entrance, entrance of
    // end, its middle.
    const auto addCenters = [move, walk] {
        if (walk.StartCenter)
            move->AddTarget(*walk.StartCenter, 0);
        if (walk.EndCenter)
            move->AddTarget(*walk.EndCenter);
    };
    move->SetTarget(MoveSource::Player, walk.Target, isFinding, {move, addCenters}, walk.StartEntrance);
}

template <class Character>
void FadeInAndWalk(Character& character, const Walk& walk)
{
    const LifeHandle<Character> walker = character;
    // Must happen before the fade starts, or the character would be seen at full strength for a
    // moment.
    character.CSpine()->SetColor(Invisible);
    character.CEffect().ToColor(Color::White, FadeSeconds).OnComplete({walker, [walker, walk] {
                                                                           Begin(*walker, walk, true);
                                                                       }});
}

void FadeOut(LifeHandle<PingMinCharacter> civilian)
{
    // Runs only when the fade is complete, so the civilian does not vanish abruptly.
    const auto putAway = [civilian] { Manager::ObjectPoolManager::Instance().ReleaseObject(civilian->Node()); };
    civilian->CEffect().ToColor(Invisible, FadeSeconds).OnComplete({civilian, putAway});
}

} // namespace

void MoveTarget(CRoleDefault& character, Vec3 target, bool isFinding)
{
    Begin(character, {target, nullptr}, isFinding);
}

void MoveBuildEnter(CRoleDefault& character, const GBuildBlockBase& build, bool isFinding)
{
    MoveTarget(character, build.EnterPosition(), isFinding);
}

void MoveBuildEnterForced(CRoleDefault& character, const GBuildBlockBase& build, bool isFinding)
{
    if (CMoveComponent* move = character.CMove())
        move->SetTarget(MoveSource::Forced, build.EnterPosition(), isFinding);
}

void MoveBuildEnterCenter(CRoleDefault& character, const GBuildBlockBase& end, const GBuildBlockBase* start,
                          bool isFinding)
{
    Begin(character, {end, start}, isFinding);
}

void MoveTargetPosition(CRoleDefault& character, Vec3 target, const GBuildBlockBase* start, bool isFinding)
{
    Begin(character, {target, start}, isFinding);
}

void PingMinMoveBuildEffect(PingMinCharacter& civilian, const GBuildBlockBase& end, const GBuildBlockBase* start)
{
    FadeInAndWalk(civilian, {end, start});
    const LifeHandle<PingMinCharacter> walker = civilian;
    // The handler stays subscribed after the first arrival. The flag lets only that one through; a
    // further end of movement would otherwise start another fade and release the node twice.
    const auto arrive = [walker, hasArrived = false]() mutable {
        if (!std::exchange(hasArrived, true))
            FadeOut(walker);
    };
    civilian.CMove()->OnEndMoveAction.Add({walker, arrive});
}

void ShiBingMoveBuildEffect(FightCharacterDefault& soldier, const GBuildBlockBase& end, const GBuildBlockBase* start)
{
    FadeInAndWalk(soldier, {end, start});
}

void SetBuildPosition(CRoleDefault& character, const GBuildBlockBase& build)
{
    // Puts the character at the middle of the building at once, without an order to walk.
    character.Node().SetPosition(build.Node().Position());
}

} // namespace Tools::CharacterTools
