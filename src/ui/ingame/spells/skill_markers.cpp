#include "ui/ingame/spells/skill_markers.h"

#include "engine/core/log.h"
#include "game/mode/game_mode_default.h"
#include "gas/game/gas_tools.h"

namespace UI::Skill {
namespace {

constexpr int MostOnOneCircle = 4;
constexpr float SmallCircleRadius = 0.75f;
constexpr float MinBallSize = 0.1f;

/// Spreads balls evenly around a circle, from its lowest point turned on by `startDegrees`.
void AddRing(std::vector<Vec2>& places, int count, float radius, float startDegrees)
{
    for (int i = 0; i < count; ++i) {
        const float degrees = startDegrees + 360 / static_cast<float>(count) * static_cast<float>(i) - 90;
        places.emplace_back(radius * std::cos(glm::radians(degrees)), radius * std::sin(glm::radians(degrees)));
    }
}

float CalculateArrangeRadius(int count)
{
    return count == 1 ? 0 : SmallCircleRadius;
}

std::vector<Vec2> GenerateSmallCountLayout(int count)
{
    std::vector<Vec2> places;
    AddRing(places, count, CalculateArrangeRadius(count), 0);
    return places;
}

/// How many balls each ring takes, from the centre outward.
std::vector<int> AllocateToLayers(int count)
{
    std::vector<int> layers{1};
    for (int left = count - 1; left > 0; left -= layers.back())
        layers.push_back(std::min(left, 6 * static_cast<int>(layers.size())));
    return layers;
}

float CalculateLayerRadius(std::size_t layer)
{
    return static_cast<float>(2 * layer - 1) * 1.5f;
}

std::vector<Vec2> GenerateNestedFireBalls(int count)
{
    const std::vector<int> layers = AllocateToLayers(count);
    std::vector<Vec2> places{Vec2(0)};
    for (std::size_t layer = 1; layer < layers.size(); ++layer) {
        const float stagger = layer % 2 == 0 ? 180 / static_cast<float>(layers[layer]) : 0;
        AddRing(places, layers[layer], CalculateLayerRadius(layer), stagger);
    }
    return places;
}

std::vector<float> ValuesOf(const cfg::data::TAbilityInfo& info)
{
    return Tools::GasTools::GetAbilityValues(GameModeDefault::Running(), info);
}

} // namespace

std::vector<Vec2> HuoQiuSkill::Arrange(int count)
{
    return count <= MostOnOneCircle ? GenerateSmallCountLayout(std::max(count, 1)) : GenerateNestedFireBalls(count);
}

void HuoQiuSkill::SetSkill(const cfg::data::TAbilityInfo& info)
{
    Info = &info;
    Values = ValuesOf(info);
    for (const Handle<SceneObject>& ball : std::exchange(_balls, {}))
        ball->Destroy();

    if (Values.size() < 3) {
        Log::Warning("火球技能参数不完整，使用默认值");
        Values = {1, 0, 1};
    }
    if (!NodeTemplate) {
        Log::Error("[HuoQiuSkill] 未设置火球模板 NodeTemplate");
        return;
    }
    for (const Vec2& place : Arrange(Engine::RoundToInt(Values[2])))
        CreateFireBall(place, std::max(Values[0], MinBallSize));
}

void HuoQiuSkill::CreateFireBall(Vec2 position, float size)
{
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
    node->Size = Vec2(values.at(0), values.at(1));
}

} // namespace UI::Skill
