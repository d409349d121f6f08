/*
 * Shapes the markers that show where a spell will strike and turns them into the spell's target.
 * SetSkill must come before SkillConfirm, because the fireball targets are read from the balls it
 * creates.
 */
#include "ui/ingame/spells/skill_markers.h"

#include "engine/core/log.h"
#include "game/mode/game_mode_default.h"
#include "gas/game/gas_tools.h"
#include "gas/game/tasks/fireball_places.h"

namespace UI::Skill {
namespace {

constexpr float MinBallSize = 0.1f;

std::vector<float> ValuesOf(const cfg::data::TAbilityInfo& info)
{
    return Tools::GasTools::GetAbilityValues(GameModeDefault::Running(), info);
}

} // namespace

void HuoQiuSkill::SetSkill(const cfg::data::TAbilityInfo& info)
{
    // Only the address is kept, so the record must outlive its use through Info.
    Info = &info;
    Values = ValuesOf(info);
    // The list is emptied first, so balls of an earlier spell cannot end up among the new targets.
    for (const Handle<SceneObject>& ball : std::exchange(_balls, {}))
        ball->Destroy();

    if (Values.size() < 3) {
        Log::Warning("火球技能参数不完整，使用默认值");
        // One ball of size 1 with no damage.
        Values = {1, 0, 1};
    }
    if (!NodeTemplate) {
        Log::Error("[HuoQiuSkill] 未设置火球模板 NodeTemplate");
        return;
    }
    for (const Vec2& place : ArrangeFireballs(Engine::RoundToInt(Values[2])))
        CreateFireBall(place, std::max(Values[0], MinBallSize));
}

void HuoQiuSkill::CreateFireBall(Vec2 position, float size)
{
    // As children of the marker, the balls move with it, and their positions at confirmation give
    // the targets.
    SceneObject& ball = NodeTemplate->Instantiate(&Node());
    ball.SetLocalPosition(position);
    ball.SetLocalScale(size);
    _balls.emplace_back(ball);
}

std::any HuoQiuSkill::SkillConfirm() const
{
    std::vector<Vec3> targets;
    for (const Handle<SceneObject>& ball : _balls)
        targets.push_back(ball->Position());
    return targets;
}

void AreaSkill::SetSkill(const cfg::data::TAbilityInfo& info)
{
    const std::vector<float> values = ValuesOf(info);
    // Throws if the spell has fewer than two values.
    node->Size = Vec2(values.at(0), values.at(1));
}

} // namespace UI::Skill
