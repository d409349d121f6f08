#pragma once

#include "engine/core/describe.h"
#include "gas/runtime/fwd.h"

#include <vector>

namespace cfg::data {
struct TAbilityInfo;
}

class CAbilityReleaseComponent;

namespace Game::Character::AbilityRelease {

/// Bits by which a behaviour tree asks for abilities.
enum class AbilityReleaseAction { None = 0, AIAttack = 1, AISkill = 2, AIMovePush = 4, Passive = 8 };
DESCRIBE_ENUM(AbilityReleaseAction, None, AIAttack, AISkill, AIMovePush, Passive)

} // namespace Game::Character::AbilityRelease

namespace Game::Character::AbilityRelease::Release {

/// Decides when one granted ability is activated.
class AbilityReleaseBase {
public:
    /// Its owner.
    CAbilityReleaseComponent& FightRelease;
    const std::shared_ptr<GAS::Runtime::AbilitySpec> Ability;
    /// The ability plays at the fighter's attack speed.
    const bool IsASpeed;

    AbilityReleaseBase(CAbilityReleaseComponent& owner, std::shared_ptr<GAS::Runtime::AbilitySpec> ability,
                       bool isASpeed)
        : FightRelease(owner), Ability(std::move(ability)), IsASpeed(isASpeed)
    {
    }
    virtual ~AbilityReleaseBase() = default;

    /// Whether those bits ask for it.
    virtual bool Trigger(int /*action*/) { return false; }
    /// Answers whether the ability was activated.
    virtual bool Release();

    static bool HasAction(int actions, AbilityReleaseAction action)
    {
        return (actions & static_cast<int>(action)) != 0;
    }
};

/// Releases an ability as its row says: on which bits, and under which rules.
class AIAbilityRelease : public AbilityReleaseBase {
public:
    const cfg::data::TAbilityInfo& Info;

    AIAbilityRelease(CAbilityReleaseComponent& owner, std::shared_ptr<GAS::Runtime::AbilitySpec> ability,
                     const cfg::data::TAbilityInfo& info);

    bool Trigger(int action) override;
    bool Release() override;

private:
    /// Without `Passive`.
    std::vector<AbilityReleaseAction> Actions;
    bool m_isPassive = false;
    bool m_isPassiveReleased = false;
};

/// The goblin king's stomp (CaiTa), which turns on the nearest foe at every fourth attempt.
class ACaiTaReleaseAction final : public AIAbilityRelease {
public:
    using AIAbilityRelease::AIAbilityRelease;

    bool Release() override;

private:
    static constexpr int AttemptsBetweenTurns = 3;

    int CaiTaWait = AttemptsBetweenTurns;
};

namespace AbilityReleaseFactory {

/// Throws for an ability that fighters cannot have.
std::shared_ptr<AbilityReleaseBase> Create(CAbilityReleaseComponent& owner,
                                           std::shared_ptr<GAS::Runtime::AbilitySpec> ability,
                                           const cfg::data::TAbilityInfo& info);

} // namespace AbilityReleaseFactory

} // namespace Game::Character::AbilityRelease::Release
