#pragma once

#include "engine/core/handle.h"
#include "game/units/fight_types.h"
#include "gas/runtime/fwd.h"
#include "gas/runtime/tags/gameplay_tag.h"

class FightCharacterBase;

/// What all the fighters of one arm do by themselves. The fighter owns it for one life.
class FightArmBase : public Engine::Object {
public:
    explicit FightArmBase(FightCharacterBase& character) : Character(character) {}

    virtual void OnStart() {}
    virtual void OnDestroy() {}

protected:
    FightCharacterBase& Character;
};

/// Infantry raise their shields while they advance or hold a javelin.
class FightArmInfantry final : public FightArmBase {
public:
    using FightArmBase::FightArmBase;

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnTagChanged(GAS::Runtime::TagSpan changed);
    void LowerShield();

    GAS::Runtime::EffectSpecRef GeHoldShieldSpec;
};

namespace FightArmFactory {

/// Null for an arm without a script.
std::unique_ptr<FightArmBase> Create(FightArmType arm, FightCharacterBase& character);

} // namespace FightArmFactory
