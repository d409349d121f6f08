#pragma once

#include "game/flow/game_mode_procedure.h"

class FightChengQiangDefault;

namespace Event {
struct Fight_OnNormalDamage_Damage;
}

namespace Game::General::Procedures::Default {

/// Sends in the allies that research has won: one at a fixed period, and a group when the wall is first hit.
class AlliesUpdateAction final : public GameModeProcedureExecute {
public:
    /// Seconds since the last periodic ally.
    float CurTime() const { return _time; }

    void Start() override;
    int Execute() override;
    void End() override;

private:
    void OnDamage(const Event::Fight_OnNormalDamage_Damage& message);

    float _time = 0;
    Handle<FightChengQiangDefault> ChengQiang;
    /// The group has come in this fight.
    bool IsUseSkill = false;
};

} // namespace Game::General::Procedures::Default
