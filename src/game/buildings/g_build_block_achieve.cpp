/*
 * Runs a building's life on its tile: setup, timed construction, the completed stage with its
 * triggers, and removal. Setup creates the ability system first, since the attributes and their
 * observers depend on it. Stage changes pass through one method that calls the hooks for leaving
 * and entering. Attribute changes take two paths: output rates are compared and reported at most
 * once a frame, while capacities are mirrored at once as effects on the running mode.
 */
#include "game/buildings/g_build_block_achieve.h"

#include "config/economy_records.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "foundation/asset_manager.h"
#include "foundation/events/building_events.h"
#include "foundation/events/event_manager.h"
#include "game/buildings/board_sprites.h"
#include "game/buildings/g_build_block_info.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "game/triggers/trigger_factory.h"
#include "gas/game/attr_set_lib.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/ability_system_component_preset.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"
#include "services/app_save_manager.h"

using namespace GAS::Runtime;

namespace {

// The starting value of BMaxTime; construction reads the attribute, so changing that alters the
// time.
constexpr float ConstructionSeconds = 4;

// Plain is the sprite name to replace, Skin the name that the save manager is asked about, and
// Sprite the replacement.
struct SkinSprite {
    std::string_view Plain, Skin, Sprite;
};

constexpr SkinSprite SkinSprites[] = {
    {"MinZhai", "豪华民宅", "高级民房"},
    {"CanGuan", "豪华餐厅", "高级餐馆"},
    {"ShiChang", "豪华市场", "高级市场"},
};

// The tolerance grows with the values: near 1.5, a difference below 0.0000015 counts as equal. The
// denormal term is the floor at zero, without which two zeros would test 0 < 0 and count as
// different.
bool IsApproximately(float a, float b)
{
    const float tolerance = 0.000001f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::denorm_min() * 8);
}

int Whole(const AttributeBase& attribute)
{
    return Engine::ToInt(attribute.CurrentValue());
}

void TakeBack(EffectSpecRef& spec)
{
    // The reference is emptied before the effect is removed, so code set off by the removal finds
    // it null and a second call does nothing.
    if (const EffectSpecRef held = std::exchange(spec, nullptr))
        held->RemoveSelf();
}

/// Replaces the one effect by which a building's capacity counts in the mode's.
void PushCapacity(EffectSpecRef& spec, std::string_view modeAttribute, float value)
{
    // The old effect goes first so that the capacity is not counted twice. With no mode running,
    // the reference simply stays null.
    TakeBack(spec);
    if (const GameModeDefault* mode = GameModeDefault::Current())
        spec = mode->ASC->ApplyGameplayEffectToSelf(
            Tools::GasTools::GetEffectCustom(0, modeAttribute, value, false, "自定义"));
}

} // namespace

GameModeDefault& GBuildBlockAchieve::Mode()
{
    return GameModeDefault::Running();
}

// May be null, so callers test it before they touch the mode's attributes.
GameModeDefault* GBuildBlockAchieve::FindMode()
{
    return GameModeDefault::Current();
}

std::string GBuildBlockAchieve::Country()
{
    return Mode().Save->GetCountry();
}

std::string GBuildBlockAchieve::CountryIcon(const cfg::data::Build& row)
{
    return BuildTools::GetIcon(row, Country()).value_or("");
}

AS_GBuildAttribute& GBuildBlockAchieve::Attribute() const
{
    return *ASC->AttrSet<AS_GBuildAttribute>();
}

float GBuildBlockAchieve::BuildMaxTime() const
{
    // Dropping the fraction lets 4.7 seconds take four timer steps; kept, it would need a fifth to
    // reach zero or below.
    return std::trunc(Attribute().BMaxTime.CurrentValue());
}

int GBuildBlockAchieve::JuMinMax() const
{
    return Whole(Attribute().BJuMinMax);
}

int GBuildBlockAchieve::ShiBingMax() const
{
    return Whole(Attribute().BShiBingMax);
}

int GBuildBlockAchieve::JuMinWorkerMax() const
{
    return Whole(Attribute().BJuMinWorkerMax);
}

int GBuildBlockAchieve::JuMinWorker() const
{
    return Whole(Attribute().BJuMinWorker);
}

float GBuildBlockAchieve::ShuXingChanChu() const
{
    // The bonuses are percentages, added before they become a factor: 20 from the mode and 30 from
    // the building give 150 / 100 = 1.5.
    return (Mode().Attribute().GWChanChuXiaoLv.CurrentValue() + Attribute().BChanChuXiaoLv.CurrentValue() + 100) / 100;
}

float GBuildBlockAchieve::ZiYuanChanChu() const
{
    const auto& game = Mode().Attribute();
    const auto& own = Attribute();
    // All four bonuses are summed, not multiplied: 20, 30, 10 and 15 give 175 / 100 = 1.75.
    return (game.GWChanChuXiaoLv.CurrentValue() + own.BChanChuXiaoLv.CurrentValue() + 100 +
            game.GWZiYuanChanChu.CurrentValue() + own.BZiYuanChanChu.CurrentValue()) /
           100;
}

Vec3 GBuildBlockAchieve::EnterPosition() const
{
    return Node().Position() - Vec3(0, 0.5f, 0);
}

void GBuildBlockAchieve::Bind(const GBuildBlockInfo& info)
{
    // UpdateIcon does nothing without Icon, so this has to run before OnGInit for the sprite to be
    // chosen at setup.
    Icon = info.Icon;
}

void GBuildBlockAchieve::OnGInit(Vec2i xy, const cfg::data::Build* info)
{
    GBuildBlockBase::OnGInit(xy, info);
    IsActivate = true;
    UpdateIcon();
    UpdateTipIcon();
    OnGInitAsc();
    OnGInitTriggers();

    // StopObserving builds the same listener again to unregister it, so both places must name the
    // same object and method.
    const AttributeBase::ChangeListener observer{this, &GBuildBlockAchieve::OnChanChuUpdate};
    Attribute().BChanChuXiaoLv.RegisterPostCurrentValueChange(observer);
    Attribute().BZiYuanChanChu.RegisterPostCurrentValueChange(observer);
    if (const GameModeDefault* mode = FindMode())
        mode->Attribute().GWChanChuXiaoLv.RegisterPostCurrentValueChange(observer);

    // Without a table row the collider is switched off, just as for a row that does not block.
    if (auto* collider = Node().GetComponent<Engine::Collider2D>())
        collider->SetComponentEnabled(info && info->IsBlock);
    // Sent last, so that listeners find the attributes, triggers and collider set up.
    Event::Bus().TriggerEvent(Event::BuildGInitEnter{.Build = this});
}

void GBuildBlockAchieve::OnGInitAsc()
{
    // Attribute() reads through ASC, so this assignment has to come before any use of it.
    ASC = Node().AddComponent<AbilitySystemComponent>();
    InitWithPreset(*ASC, 1,
                   Manager::AssetManager::Instance().LoadAsset<AbilitySystemComponentPreset>(
                       AbilitySystemComponentExtension::BuildPresetAddress));
    AS_GBuildAttribute& own = Attribute();
    own.BMaxTime.Init(ConstructionSeconds);
    own.BJuMinWorkerMax.Init(Info ? static_cast<float>(Info->MaxPopulation) : 0);
    own.BJuMinMax.RegisterPreCurrentValueChange({this, &GBuildBlockAchieve::OnJuMinMaxChange});
    own.BShiBingMax.RegisterPreCurrentValueChange({this, &GBuildBlockAchieve::OnShiBingMaxChange});
}

void GBuildBlockAchieve::OnGInitTriggers()
{
    if (Info)
        Triggers = TriggerFactory::GetTrigger(Info->TriggerKey, Info->TriggerValue);
}

void GBuildBlockAchieve::OnGRemove()
{
    // The observers go first: ending the triggers lowers the capacities, which would push new effects onto the mode.
    StopObserving();
    TakeBack(m_JuMinSpec);
    TakeBack(m_ShiBingSpec);
    // A tick after removal could otherwise still bring the building to completion.
    KillBuildTimer();
    EditValues.Clear();
    // Leaving the completed stage ends the triggers, so the list is cleared only afterwards;
    // cleared earlier, there would be nothing left to end.
    ChangeStage(GBuildStage::None);
    Triggers.clear();
    if (TipIcon)
        TipIcon->Node().Destroy();
    IsActivate = false;
    Event::Bus().TriggerEvent<Event::BuildGRemoveEnter>();
}

void GBuildBlockAchieve::StopObserving()
{
    const AttributeBase::ChangeListener observer{this, &GBuildBlockAchieve::OnChanChuUpdate};
    if (const GameModeDefault* mode = FindMode())
        mode->Attribute().GWChanChuXiaoLv.UnregisterPostCurrentValueChange(observer);
    // Attribute() needs ASC, so without one the work stops here, with the mode's observer already
    // taken off.
    if (!ASC)
        return;
    AS_GBuildAttribute& own = Attribute();
    own.BChanChuXiaoLv.UnregisterPostCurrentValueChange(observer);
    own.BZiYuanChanChu.UnregisterPostCurrentValueChange(observer);
    own.BJuMinMax.UnregisterPreCurrentValueChange({this, &GBuildBlockAchieve::OnJuMinMaxChange});
    own.BShiBingMax.UnregisterPreCurrentValueChange({this, &GBuildBlockAchieve::OnShiBingMaxChange});
}

void GBuildBlockAchieve::UpdateIcon()
{
    if (!Info || !Icon)
        return;
    std::string sprite = CountryIcon(*Info);
    for (const SkinSprite& skin : SkinSprites) {
        // No replacement is itself a Plain name, so at most one swap happens.
        if (sprite == skin.Plain && AppSaveManager::Instance().IsStrengthenSkinActivated(skin.Skin))
            sprite = skin.Sprite;
    }
    BoardSprites::ShowBlock(Icon, sprite);
}

void GBuildBlockAchieve::UpdateTipIcon()
{
    if (!Info)
        return;
    for (const std::string& entry : Info->TipSceneIcon) {
        // An entry such as "TipIcon:a" splits into a kind and the argument for OnArgs. An empty
        // kind ends the whole scan, while another kind or a missing argument skips only that
        // entry.
        const auto parts = Engine::Split(entry, ":");
        if (parts[0].empty())
            return;
        if (parts[0] != "TipIcon" || parts.size() < 2)
            continue;
        SceneObject& tip = GameTools::Instantiate(Engine::Template::AddressOf("Prefabs/Prompt/TipIcon"), &Node());
        TipIcon = tip.RequireComponent<TipSceneArgsIconBase>();
        TipIcon->OnArgs(*Info, parts[1]);
        // On the bottom row it would be cut off by the edge of the screen.
        if (const GBlockInfo* tile = Mode().GetFirstTile(*this))
            tip.SetLocalPosition(Vec3(0.3f, tile->XY.y == 0 ? 0.4f : -0.2f, 0));
    }
}

void GBuildBlockAchieve::SetStage(GBuildStage stage)
{
    if (stage == GBuildStage::Build) {
        // Setting Build again restarts the countdown instead of running two timers, although
        // ChangeStage then sees no change and calls no hooks.
        KillBuildTimer();
        CurBuildTime = BuildMaxTime();
        BuildTimeTimer = Tools::TweenTools::DelayedCallError(this, 1, {this, &GBuildBlockAchieve::OnBuildTimeReduce})
                             ->SetLoops(Manager::TweenInfo::Forever);
    }
    ChangeStage(stage);
}

void GBuildBlockAchieve::ChangeStage(GBuildStage stage)
{
    // The new stage is stored before the hooks run, so they already see it. Repeating a stage
    // stops at the check below, which keeps its triggers from starting twice. From Build to
    // Completion the order is Build's exit, Completion's entry, then the general update.
    const GBuildStage old = std::exchange(_stage, stage);
    if (old == stage)
        return;
    if (old == GBuildStage::Build)
        OnGSBuildExit();
    if (stage == GBuildStage::Build)
        OnGSBuildEnter();
    if (old == GBuildStage::Completion)
        OnGSCompletionExit();
    if (stage == GBuildStage::Completion)
        OnGSCompletionEnter();
    OnStageUpdateAction();
}

void GBuildBlockAchieve::OnBuildTimeReduce()
{
    // From 4 the ticks leave 3, 2, 1 and 0, so the fourth finishes the building.
    CurBuildTime -= 1;
    if (CurBuildTime <= 0)
        BuildSuccess();
}

GBuildBlockAchieve& GBuildBlockAchieve::BuildSuccess()
{
    // Stopping the timer first means that a call made before the count runs out leaves no tick to
    // finish the building again.
    KillBuildTimer();
    OnBuildSuccess();
    return *this;
}

void GBuildBlockAchieve::KillBuildTimer()
{
    // The field is emptied before the kill, so removing a building whose timer has already ended
    // does nothing here.
    if (const auto timer = std::exchange(BuildTimeTimer, nullptr))
        timer->Kill();
}

void GBuildBlockAchieve::OnBuildSuccess()
{
    ChangeStage(GBuildStage::Completion);
}

void GBuildBlockAchieve::OnGSBuildEnter()
{
    OnGSBuildEnterAction();
}

void GBuildBlockAchieve::OnGSBuildExit()
{
    OnGSBuildExitAction();
}

void GBuildBlockAchieve::OnGSCompletionEnter()
{
    // The triggers start before the event and the action, so both run with the triggers already
    // started.
    TriggerFactory::OnBuildStartTrigger(Triggers);
    Event::Bus().TriggerEvent(Event::BuildGSCompletionEnter{.Build = this});
    OnGSCompletionEnterAction();
}

void GBuildBlockAchieve::OnGSCompletionExit()
{
    TriggerFactory::OnBuildEndTrigger(Triggers);
    Event::Bus().TriggerEvent<Event::BuildGSCompletionExit>();
    OnGSCompletionExitAction();
}

void GBuildBlockAchieve::BuildAssignWorkers(int count)
{
    // The qualified name calls this class's version even if a subclass has its own. The count is
    // written first so that the triggers and listeners can read the new value.
    GBuildBlockAchieve::WriteBuildAssignWorkers(count);
    TriggerFactory::OnBuildUpdateWorker(Triggers);
    Event::Bus().TriggerEvent<Event::UpdateBuildWorkerCount>();
}

void GBuildBlockAchieve::WriteBuildAssignWorkers(int count)
{
    Attribute().BJuMinWorker.Init(static_cast<float>(count));
}

void GBuildBlockAchieve::AddEditValue(std::string_view key, const BuildTriggerValue& value)
{
    EditValues[key].push_back(value);
}

void GBuildBlockAchieve::RemoveAllEditValues(std::string_view key)
{
    // A known key stays, with an empty list; an unknown one is passed over.
    if (auto* edits = EditValues.Find(key))
        edits->clear();
}

void GBuildBlockAchieve::OnChanChuUpdate(AttributeBase&, float, float)
{
    const float shuXing = ShuXingChanChu();
    const float ziYuan = ZiYuanChanChu();
    // A change that leaves both rates practically equal to the last ones noted raises no flag,
    // which spares subclasses a needless update.
    if (IsApproximately(shuXing, _oldShuXingChanChu) && IsApproximately(ziYuan, _oldZiYuanChanChu))
        return;
    _oldShuXingChanChu = shuXing;
    _oldZiYuanChanChu = ziYuan;
    _isShuXingChanChuUpdate = true;
}

void GBuildBlockAchieve::OnFrame()
{
    // The flag is cleared before the action runs, so a change that the action itself causes is
    // kept for the next frame. Several changes within one frame lead to a single call.
    if (std::exchange(_isShuXingChanChuUpdate, false))
        OnShuXingChanChuUpdateAction();
}

// The coming value is returned unaltered; the listener only passes it on to the mode, replacing
// the effect that carried the previous capacity.
float GBuildBlockAchieve::OnJuMinMaxChange(AttributeBase&, float value)
{
    PushCapacity(m_JuMinSpec, "GJuMinMax", value);
    return value;
}

float GBuildBlockAchieve::OnShiBingMaxChange(AttributeBase&, float value)
{
    PushCapacity(m_ShiBingSpec, "GShiBingMax", value);
    return value;
}
