/*
 * Ties a fighter to its ability system for one life. The start adds that component from a preset
 * and hooks its attributes and tags, so that speed, range and state flags follow them, and then
 * starts the arm's script. The end takes this apart, script first. Power and arm together choose
 * the fighter's layer, from which its hit mask follows.
 */
#include "game/units/fight_character_base.h"

#include "foundation/asset_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/fight_events.h"
#include "game/mode/game_mode_default.h"
#include "game/units/hit_range_component.h"
#include "game/units/move_component.h"
#include "gas/game/attr_set_lib.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/gas_tools.h"
#include "gas/game/mmc_utility.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/ability_system_component_preset.h"
#include "gas/runtime/tags/gameplay_tag_aggregator.h"

using namespace GAS::Runtime;

bool FightCharacterBase::IsRealKilled() const
{
    // Outside a life, or without an ability system, a fighter counts as killed too.
    return !IsRunCycle() || !ASC || ASC->HasTag(GTagLib::Kill());
}

CHitRangeComponent& FightCharacterBase::CHitRange() const
{
    return Sibling(_hitRange);
}

Game::Modes::Default::GameModeDefault& FightCharacterBase::Mode()
{
    return Game::Modes::Default::GameModeDefault::Running();
}

Vec3 FightCharacterBase::GetHitPoint(Vec3 position) const
{
    return CHitRange().GetNearestHitPoint(position);
}

void FightCharacterBase::SetPower(FightPowerType power)
{
    Power = AlliesPower = power;
    FoePower = FightLayers::FoeOf(power);
    AllFoePowerMask = FightLayers::MaskOf(FoePower);

    // The layer depends on Arm as well, and SetFightArm does not redo it, so the arm has to be set
    // before the power. A negative index becomes layer 0.
    Node().Layer = std::max(FightLayers::IndexOf(power, FightLayers::KindOf(Arm)), 0);
    if (CMoveComponent* move = CMove())
        move->UpdateBlockMask();
    CHitRange().UpdateMask(Node().Layer);
}

void FightCharacterBase::SetFightArm(FightArmType arm)
{
    EndArmScript();
    Arm = arm;
    StartArmScript();
}

void FightCharacterBase::StartArmScript()
{
    EndArmScript();
    ArmScript = FightArmFactory::Create(Arm, *this);
    if (ArmScript)
        ArmScript->OnStart();
}

void FightCharacterBase::EndArmScript()
{
    // Moving the script out first leaves ArmScript null while OnDestroy runs, so a nested call
    // ends nothing twice. The script is freed when this statement ends.
    if (const auto script = std::move(ArmScript))
        script->OnDestroy();
}

void FightCharacterBase::OnCStart()
{
    CRoleDefault::OnCStart();
    OnAscEnable(AbilitySystemComponentExtension::FightPresetAddress);
    // Listeners find the attributes and tags ready, but no arm script yet. If one calls
    // SetFightArm, the script it starts is replaced by the call below.
    Event::Bus().TriggerEvent(Event::FightCStartEvent{.Fight = this});
    StartArmScript();
}

void FightCharacterBase::OnCDestroy()
{
    CRoleDefault::OnCDestroy();
    // Has to come before OnAscDisable: the infantry script lowers its shield and stops listening
    // through ASC, and does neither once that is null.
    EndArmScript();
    OnAscDisable();
    // These specs belong to the ability system just destroyed; kept, they would be handed to that
    // of the next life.
    m_SyncFAttackRangeValueSpec = m_SyncFMoveSpeedValueSpec = nullptr;
    Attribute = nullptr;
    Event::Bus().TriggerEvent(Event::FightCDestroyEvent{.Fight = this});
}

void FightCharacterBase::OnAscEnable(std::string_view path)
{
    // A repeated call replaces the former ability system instead of adding a second beside it.
    OnAscDisable();
    auto& asc = Node().AddComponent<AbilitySystemComponent>();
    ASC = asc;
    asc.Enable();
    InitWithPreset(asc, 1, Manager::AssetManager::Instance().LoadAsset<AbilitySystemComponentPreset>(path));
    Attribute = asc.AttrSet<AS_GFightAttribute>();
    if (!Attribute)
        throw Engine::DataError(std::string(path) + " gives a fighter no attributes");

    SyncMoveSpeed();
    // Speed travels in two steps: a change of FMoveSpeed or FMoveSpeedPct renews the effect on
    // FMoveSpeedValue, and the change of that value sets the move component's speed.
    const auto syncMoveSpeed = [this](AttributeBase&, float, float) { SyncMoveSpeed(); };
    Attribute->FMoveSpeed.RegisterPostCurrentValueChange({this, syncMoveSpeed});
    Attribute->FMoveSpeedPct.RegisterPostCurrentValueChange({this, syncMoveSpeed});
    if (CMoveComponent* move = CMove()) {
        const auto setSpeed = [move](AttributeBase&, float, float speed) { move->Speed = speed; };
        Attribute->FMoveSpeedValue.RegisterPostCurrentValueChange({move, setSpeed});
    }

    asc.GameplayTagAggregator().AddTagChangedListener({this, &FightCharacterBase::MirrorTags});
    // Copies the tags that were there before the listener.
    MirrorTags({});

    const auto syncRange = [this](AttributeBase&, float, float range) { SyncAttackRange(range); };
    Attribute->FSelfAttackRange.RegisterPostCurrentValueChange({this, syncRange});
}

void FightCharacterBase::OnAscDisable()
{
    if (!ASC)
        return;
    ASC->GameplayTagAggregator().RemoveTagChangedListener({this, &FightCharacterBase::MirrorTags});
    if (Attribute) {
        // The same four attributes that OnAscEnable hooks; one watched there in addition has to be
        // listed here too.
        for (AttributeBase* watched : {&Attribute->FMoveSpeed, &Attribute->FMoveSpeedPct, &Attribute->FMoveSpeedValue,
                                       &Attribute->FSelfAttackRange})
            watched->Dispose();
    }
    ASC->Disable();
    ASC->DestroyComponent();
    ASC = nullptr;
}

void FightCharacterBase::SyncMoveSpeed()
{
    const auto effect =
        Tools::GasTools::GetFightEffectCustom("FMoveSpeedValue", Tools::MMCUtility::MMC_MoveSpeedValue(*ASC));
    // The argument is evaluated first, so the new effect is applied before the old one is removed
    // and there is no moment without either.
    ASC->RemoveGameplayEffect(std::exchange(m_SyncFMoveSpeedValueSpec, ASC->ApplyGameplayEffectToSelf(effect)));
}

void FightCharacterBase::SyncAttackRange(float range)
{
    // Here the old effect goes first, so two ranges are not in force together. The first call of a
    // life has none and passes null.
    ASC->RemoveGameplayEffect(m_SyncFAttackRangeValueSpec);
    m_SyncFAttackRangeValueSpec =
        ASC->ApplyGameplayEffectToSelf(Tools::GasTools::GetFightEffectCustom("FAttackRangeValue", range));
}

// Reads its tags afresh whatever has changed, which is why OnAscEnable can call it with an empty
// span.
void FightCharacterBase::MirrorTags(TagSpan)
{
    if (CMoveComponent* move = CMove()) {
        move->IsAllowOverlap = ASC->HasTag(GTagLib::Fight_允许重叠());
        move->IsStopMove = ASC->HasTag(GTagLib::禁止移动());
    }
    IsTagKill = ASC->HasTag(GTagLib::Kill());
    IsTagYuanJun = ASC->HasTag(GTagLib::标签_援军());
}
