#pragma once

#include "config/beans.h"
#include "engine/core/handle.h"
#include "gas/runtime/fwd.h"

class FightCharacterDefault;

namespace Game {

enum class WeaponType {
    挥砍,             ///< slash
    戳,               ///< poke
    弓箭,             ///< bow
    弩箭,             ///< crossbow
    投矛,             ///< javelin
    蒙古骑兵弩箭普攻, ///< mounted crossbow
    蒙古骑兵弓箭普攻, ///< mounted bow
    范围戳,           ///< area poke
    范围挥砍,         ///< area slash
};
DESCRIBE_ENUM(WeaponType, 挥砍, 戳, 弓箭, 弩箭, 投矛, 蒙古骑兵弩箭普攻, 蒙古骑兵弓箭普攻, 范围戳, 范围挥砍)

} // namespace Game

namespace Game::Character::Equips {

/// One way in which a fighter attacks. While it is the current weapon it lends the fighter its numbers, its range, the
/// look of the equipment that it is bound to, and a basic attack.
class WeaponBase : public Engine::Object {
public:
    /// The entries of `extra`, which may be null, override the row's arguments.
    WeaponBase(FightCharacterDefault& fight, const cfg::Bean::WeaponSpec& spec, const cfg::StringMap* extra);

    virtual WeaponType Type() const = 0;
    /// The fighter's own range plus the weapon's.
    float GetFAttackRange() const;
    /// The equipment that gives it its look and adds to its numbers.
    std::optional<std::string> GetBindEquipKey() const;

    virtual void OnStart();
    virtual void OnEnd();
    /// Whether it shows its equipment in that slot.
    virtual bool IsDress(std::string_view /*key*/) const { return true; }

protected:
    /// The name of its basic attack.
    virtual std::string_view BasicAttack() const = 0;
    void AddPokeBonus();

    /// Owns the weapon, through its weapon component.
    FightCharacterDefault& Fight;

private:
    void CacheParams();
    float ParseFloat(std::string_view key, float fallback) const;
    void UpdateRangeValue();
    void Dress(const std::string& equipKey) const;
    void Lend(std::string_view attribute, float amount);

    cfg::StringMap _mergedArgs;
    std::vector<GAS::Runtime::EffectSpecRef> Specs;
    float _attackRange = 0;
    std::optional<int> _aBind;
    std::string _aSetBindKey;
    float _attack = 0;
    float _blood = 0;
    float _aSpeed = 0;
    float _attackRatio = 1;
    float _attackRangeRatio = 1;
    float WeaponAttackRange = 0;
};

namespace WeaponFactory {

/// The weapon of the type that the row's key names; throws for any other key.
std::shared_ptr<WeaponBase> Create(FightCharacterDefault& fight, const cfg::Bean::WeaponSpec& spec,
                                   const cfg::StringMap* extra);

} // namespace WeaponFactory

} // namespace Game::Character::Equips
