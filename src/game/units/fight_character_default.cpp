/*
 * Runs a fighter's life in battle: its start and end, its behaviour tree, its death and loot, and
 * the text and sounds of blows. Health drives it: `OnAscEnable` hooks the health attribute, and a
 * change to zero or less leads to `OnKilled`, which applies the death effect, stops the tree and
 * the movement, pays out loot and starts the wait that ends in the pool. Blows, dodges and
 * interrupts arrive over a shared event bus, so the handlers compare the message's component with
 * their own `ASC`.
 */
#include "game/units/fight_character_default.h"

#include "config/config_manager.h"
#include "config/tables.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "foundation/asset_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/fight_events.h"
#include "game/mode/game_mode_default.h"
#include "game/units/ai_component.h"
#include "game/units/formation/formation_component.h"
#include "game/units/look/effect_component.h"
#include "game/units/move_component.h"
#include "game/units/release/ability_release_component.h"
#include "game/units/weapons/weapon_component.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/gas_tools.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"

using namespace GAS::Runtime;
using GAS::GEffectEnum;
using Tools::GasTools::GetGameplayEffect;

namespace {

constexpr float CorpseSeconds = 2;

bool IsMelee(TagSpan attackTags)
{
    return TagHelper::IsTagInList(GTagLib::Fight_攻击类型_近战攻击(), attackTags);
}

bool IsRanged(TagSpan attackTags)
{
    return TagHelper::IsTagInList(GTagLib::Fight_攻击类型_远程攻击(), attackTags);
}

void PlaySound(std::string_view file)
{
    Manager::AudioManager::Instance().PlaySfx(file);
}

} // namespace

CAiComponent& FightCharacterDefault::CAi() const
{
    return Node().RequireComponent<CAiComponent>();
}

CFormationComponent& FightCharacterDefault::CFormation() const
{
    return Node().RequireComponent<CFormationComponent>();
}

CEffectComponent& FightCharacterDefault::CEffect() const
{
    return Node().RequireComponent<CEffectComponent>();
}

CWeaponComponent& FightCharacterDefault::CWeapon() const
{
    return Node().RequireComponent<CWeaponComponent>();
}

CAbilityReleaseComponent& FightCharacterDefault::CAbilityRelease() const
{
    return Node().RequireComponent<CAbilityReleaseComponent>();
}

void FightCharacterDefault::OnCStart()
{
    FightCharacterBase::OnCStart();
    // The object is used again for later lives, so the rows of the last one are cleared here;
    // `SetInfo` fills in `RoleInfo` afterwards.
    RoleInfo = nullptr;
    EnemyInfo = nullptr;
    IsDrop = true;
    Event::Bus().AddListener<Event::Fight_OnNormalDamage_Damage>({this, &FightCharacterDefault::OnDamage});
    Event::Bus().AddListener<Event::Fight_OnNormalDamage_Dodge>({this, &FightCharacterDefault::OnDodge});
    Event::Bus().AddListener<Event::Fight_OnAbility_Interrupt>({this, &FightCharacterDefault::OnInterrupt});
}

void FightCharacterDefault::OnCDestroy()
{
    FightCharacterBase::OnCDestroy();
    FightAIDisable();
    EquipInfo.clear();
    ExtraAttribute.reset();
    EnemyInfo = nullptr;
    IsDrop = false;
    IsFollowFormation = true;
    // Each call names the same object and method as its `AddListener` in `OnCStart`. A listener
    // added there needs its match here, or the pooled object would go on hearing blows.
    Event::Bus().RemoveListener<Event::Fight_OnNormalDamage_Damage>({this, &FightCharacterDefault::OnDamage});
    Event::Bus().RemoveListener<Event::Fight_OnNormalDamage_Dodge>({this, &FightCharacterDefault::OnDodge});
    Event::Bus().RemoveListener<Event::Fight_OnAbility_Interrupt>({this, &FightCharacterDefault::OnInterrupt});
}

// The component is new in each life, so the hook has to be set again here, once the base has set
// up `Attribute`. Death is handled before `OnBloodUpdateAction` fires.
void FightCharacterDefault::OnAscEnable(std::string_view path)
{
    FightCharacterBase::OnAscEnable(path);
    const auto onBloodChange = [this](AttributeBase&, float, float blood) {
        if (blood <= 0)
            OnKilled();
        OnBloodUpdateAction();
    };
    Attribute->FBlood.RegisterPostCurrentValueChange({CurrentLife(), onBloodChange});
}

// `Ai` is filled by `SetInfo`, so that has to come first.
void FightCharacterDefault::FightAIEnable()
{
    using Engine::BehaviorTreeAsset;
    CAi().SetAI(Manager::AssetManager::Instance().LoadAsset<BehaviorTreeAsset>(BehaviorTreeAsset::AddressOf(Ai)));
    CAi().Run();
}

void FightCharacterDefault::FightAIDisable()
{
    CAi().End();
}

void FightCharacterDefault::EnableInvincibility()
{
    // A second application would lose the first, which could then never be taken back.
    if (!_invincibilityEffect)
        _invincibilityEffect = ASC->ApplyGameplayEffectToSelf(GetGameplayEffect(GEffectEnum::GE_角色无敌));
}

void FightCharacterDefault::DisableInvincibility()
{
    // The member is emptied before the effect is removed, so the next `EnableInvincibility`
    // applies a new one. Without an effect the call does nothing.
    if (_invincibilityEffect)
        ASC->RemoveGameplayEffect(std::exchange(_invincibilityEffect, nullptr));
}

void FightCharacterDefault::OnKilled()
{
    // Health can change again at or below zero while the body lies there. Without this check the
    // kill event would fire twice and a second release would be queued. `IsTagKill` would be too
    // late, as it follows at the end of a tick.
    if (IsRealKilled())
        return;
    if (EnemyInfo)
        Event::Bus().TriggerEvent(Event::KillEnemyIdEvent{.Info = EnemyInfo});
    ASC->ApplyGameplayEffectToSelf(GetGameplayEffect(GEffectEnum::GE_角色死亡));
    FightAIDisable();
    // The side is tested first, so only an enemy spends its flag. Loot is then withheld until
    // `OnCStart` sets the flag again.
    if (Power == FightPowerType::Enemy && std::exchange(IsDrop, false))
        DropLoot();
    CMove()->IsStopMove = true;
    Spawn(CurrentLife(), ReleaseCorpse(this));
}

// Works through a handle to the life that died, since the wait outlasts the call that began it.
Task<> FightCharacterDefault::ReleaseCorpse(LifeHandle<FightCharacterDefault> corpse)
{
    co_await Delay(CorpseSeconds);
    Manager::ObjectPoolManager::Instance().ReleaseObject(corpse->Node());
}

void FightCharacterDefault::DropLoot()
{
    const auto drop = [this](const std::string& resource) {
        Mode().Save->AddResource(resource, 1);
        Mode().TipsResource(GetPosition() + Vec3(0, 0.4f, 0), resource, 1);
    };

    if (const float rate = Mode().Attribute().GEnemyEquipDropRate.CurrentValue(); rate > 0) {
        for (const std::string& key : EquipInfo) {
            const std::string& cost = Manager::GameTables().TBEquipDressInfo[key].Cost;
            if (!cost.empty() && Engine::Random::Value() * 100 < rate)
                drop(cost);
        }
    }
    for (const std::string& resource : KillDrops)
        drop(resource);
}

void FightCharacterDefault::OnDamage(const Event::Fight_OnNormalDamage_Damage& message)
{
    if (message.Target == ASC) {
        // A blow with both tags counts as melee here and shows white on an enemy. Other sides get
        // red whatever the tags.
        const bool isShot = IsRanged(message.AttackTags) && !IsMelee(message.AttackTags);
        const Color onEnemy = isShot ? Color::FromRgb(0xffd64b) : Color::White;
        Popup(Engine::FloatText(message.Damage), Power == FightPowerType::Enemy ? onEnemy : Color::FromRgb(0xe83131));
    }
    // The attacker plays the sounds, so one blow sounds once although its target hears the message
    // too. Both tags together play both sounds.
    if (message.Source == ASC) {
        if (IsMelee(message.AttackTags))
            PlaySound("gongjimingzhong.wav");
        if (IsRanged(message.AttackTags))
            PlaySound("yuanchengmingzhong.wav");
    }
}

void FightCharacterDefault::OnDodge(const Event::Fight_OnNormalDamage_Dodge& message)
{
    if (message.Target != ASC)
        return;
    Popup("格挡!", Color::FromRgb(0x5b9bd5));
    // Here the ranged tag wins: a blow with both tags plays just the first sound.
    if (IsRanged(message.AttackTags))
        PlaySound("dunpaigedang.mp3");
    else if (IsMelee(message.AttackTags))
        PlaySound("jinzhangedang.wav");
}

void FightCharacterDefault::OnInterrupt(const Event::Fight_OnAbility_Interrupt& message)
{
    if (message.Target == ASC)
        Popup("打断!", Color::FromRgb(0xe18264));
}

void FightCharacterDefault::Popup(std::string text, Color color) const
{
    CEffect().FightPopupText(std::move(text), color, 0.05f, 0.1f, -0.1f);
}
