#pragma once

#include "gas/game/tasks/task_support.h"

/// The goblin king (GeBuLingWang) throws a boulder (DiuJuShi) over the wall and smashes a building of the city.
class IT_GeBuLingWang_DiuJuShi final : public GAS::Runtime::InstantAbilityTask {
public:
    /// The arc's height for each unit of distance.
    float BaseHeight = 0.5f;
    float Speed = 10;
    BulletTypes::Types Resource = BulletTypes::Types::巨石;
    Vec3 StartOffset{0};
    Vec3 EndOffset{0};
    bool ApplyStartOffsetDirection = false;
    DESCRIBE_FIELDS(BaseHeight, Speed, Resource, StartOffset, EndOffset, ApplyStartOffsetDirection)

    /// Chooses the building.
    void OnStart() override;
    void OnExecute() override;

private:
    bool TryThrow() const;

    Handle<GBuildBlockBase> build;
};

/// The skeleton king (KuLouWang) summons (ZhaoHuan) enemies behind the soldier who is farthest from him. The indexes
/// select the enemy's key, their number and their spread from the ability's values.
class IT_KuLouWang_ZhaoHuan final : public GAS::Runtime::InstantAbilityTask {
public:
    int EnemyIndex = 0;
    int CountIndex = 0;
    int RadiusIndex = 0;
    EffectTypes::Types EnemySmokeEffect{};
    DESCRIBE_FIELDS(EnemyIndex, CountIndex, RadiusIndex, EnemySmokeEffect)

    void OnExecute() override;
};
