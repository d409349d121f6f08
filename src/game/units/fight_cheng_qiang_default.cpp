/*
 * Gives the city wall its health, its fall and its repair. The kind of building picks a
 * `WallKind`, which sets full health, the thickening tag and the price of repair; `OnStageUpdate`
 * then sets health and colliders for a site or a finished wall. Later changes of health go through
 * the hook set in `OnAscEnable` to `OnBloodChange`, which chooses between `Fall` and `Shake`. When
 * the stage procedure turns to 和平, `TryAutoRepair` waits a moment, then `Repair` pays and heals.
 * The death effect marks a fallen wall, so `AddHealth` and `Rebirth` remove it as well as raising
 * health.
 */
#include "game/units/fight_cheng_qiang_default.h"

#include "config/config_manager.h"
#include "config/keys.h"
#include "config/tables.h"
#include "engine/core/number_text.h"
#include "engine/physics/collider.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/fight_events.h"
#include "foundation/events/mode_events.h"
#include "game/buildings/wall_builds.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "game/units/hit_range_component.h"
#include "game/units/look/effect_component.h"
#include "game/units/look/spine_component.h"
#include "game/units/move_component.h"
#include "game/units/reinforcement_offer.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect.h"
#include "gas/runtime/effects/gameplay_effect_container.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"

using namespace GAS::Runtime;
using cfg::data::Global;
using Game::Modes::Default::GameModeDefault;

namespace {

constexpr float RepairDelaySeconds = 1.5f;

// `Health` points to a member of `Global`, so each row names the setting that holds its health and
// `GetBloodValue` needs no branch for each kind.
struct WallKind {
    std::string_view Key;
    int Global::*Health;
    /// With this tag the wall is half as strong again, and repairs itself.
    GTigsEnum ThickTag;
    const char* RepairResource;
    int RepairAmount;
};

// Null both for no building and for one whose key is in no row, so callers have a single case to
// test.
const WallKind* KindOf(const ChengQiangBuild* build)
{
    using namespace Manager::BuildKeys;
    using namespace Manager::ResourceKeys;
    // The last two kinds share 加厚城墙3, so that one tag thickens both. The table is static because
    // pointers into it are handed out.
    static constexpr WallKind kinds[] = {
        {MuChengQiang, &Global::MuChengQiangHealth, GTigsEnum::加厚城墙1, Wood, 20},
        {ShiChengQiang, &Global::ShiChengQiangHealth, GTigsEnum::加厚城墙2, Stone, 20},
        {ZhuanChengQiang, &Global::ZhuangChengQiangHealth, GTigsEnum::加厚城墙3, Stone, 30},
        {KuLouZhuanChengQiang, &Global::KuLouZhuangChengQiangHealth, GTigsEnum::加厚城墙3, Stone, 30},
    };
    for (const WallKind& kind : kinds) {
        if (build && build->HasKey(kind.Key))
            return &kind;
    }
    return nullptr;
}

GameplayEffectPtr DeathEffect()
{
    return Tools::GasTools::GetGameplayEffect(GAS::GEffectEnum::GE_城墙死亡);
}

} // namespace

ChengQiangBuild* FightChengQiangDefault::Build() const
{
    return Node().GetComponent<ChengQiangBuild>();
}

CEffectComponent& FightChengQiangDefault::CEffect() const
{
    return Node().RequireComponent<CEffectComponent>();
}

// A wall of no known kind falls back to the health of `MuChengQiang` and is never thickened.
// Halves round up: 101 thickened is 151.5 and becomes 152.
int FightChengQiangDefault::GetBloodValue() const
{
    const WallKind* kind = KindOf(Build());
    const int health = Manager::ConfigManager::Instance().Global().*(kind ? kind->Health : &Global::MuChengQiangHealth);
    return IsChengQiangHealthUp() ? Engine::CeilToInt(static_cast<float>(health) * 1.5f) : health;
}

bool FightChengQiangDefault::IsChengQiangHealthUp() const
{
    const WallKind* kind = KindOf(Build());
    const GameModeDefault* mode = GameModeDefault::Current();
    return kind && mode && mode->HasGTig(kind->ThickTag);
}

// The maximum is set afresh first, so that a thickening tag gained since then counts towards the
// cap. With a maximum of 300, adding 100 to 250 gives 300.
void FightChengQiangDefault::AddHealth(int value)
{
    Attribute->SetBaseFBloodMax(static_cast<float>(GetBloodValue()));
    Attribute->SetBaseFBlood(
        std::min(Attribute->FBlood.CurrentValue() + static_cast<float>(value), Attribute->FBloodMax.CurrentValue()));
    RemoveDeathEffect();
}

void FightChengQiangDefault::Rebirth()
{
    SetFullHealth(GetBloodValue());
    RemoveDeathEffect();
}

void FightChengQiangDefault::SetFullHealth(int health)
{
    // The maximum goes first, so that the new health is not set above an older, lower one.
    Attribute->SetBaseFBloodMax(static_cast<float>(health));
    Attribute->SetBaseFBlood(static_cast<float>(health));
}

// Finds the effect by name, because `Fall` keeps no reference to what it applied. It returns right
// after the removal and so does not walk on through a list it has just changed.
void FightChengQiangDefault::RemoveDeathEffect()
{
    const GameplayEffectPtr death = DeathEffect();
    for (const EffectSpecRef spec : ASC->GameplayEffectContainer().GameplayEffects()) {
        if (spec && spec->GameplayEffect->GameplayEffectName == death->GameplayEffectName) {
            ASC->RemoveGameplayEffect(spec);
            return;
        }
    }
}

void FightChengQiangDefault::OnCStart()
{
    FightCharacterBase::OnCStart();
    if (CMoveComponent* move = CMove())
        move->SetComponentEnabled(false);
    if (CSpineComponent* spine = CSpine())
        spine->SetComponentEnabled(false);
    // The arm comes before the side, because it is `SetPower` that moves the object to the layer
    // of both.
    SetFightArm(FightArmType::城墙);
    SetPower(FightPowerType::Player);
    // A starting value that stays if `OnStageUpdate` does not find its three colliders, since it
    // sets health just in that case.
    SetFullHealth(1);
    OnStageUpdate();

    if (ChengQiangBuild* build = Build())
        build->OnStageUpdateAction += {this, &FightChengQiangDefault::OnStageUpdate};
    Event::Bus().AddListener<Event::Fight_OnNormalDamage_Damage>({this, &FightChengQiangDefault::OnDamage});
    Event::Bus().AddListener<Event::GameStageProcedureUpdate>({this, &FightChengQiangDefault::OnProcedureUpdate});
}

void FightChengQiangDefault::OnCDestroy()
{
    if (ChengQiangBuild* build = Build())
        build->OnStageUpdateAction -= {this, &FightChengQiangDefault::OnStageUpdate};
    FightCharacterBase::OnCDestroy();
    Event::Bus().RemoveListener<Event::Fight_OnNormalDamage_Damage>({this, &FightChengQiangDefault::OnDamage});
    Event::Bus().RemoveListener<Event::GameStageProcedureUpdate>({this, &FightChengQiangDefault::OnProcedureUpdate});
}

void FightChengQiangDefault::OnAscEnable(std::string_view path)
{
    FightCharacterBase::OnAscEnable(path);
    const auto onBloodChange = [this](AttributeBase&, float oldValue, float newValue) {
        OnBloodChange(oldValue, newValue);
    };
    // The old value is passed on as well, since `OnBloodChange` has to tell a loss from a gain.
    Attribute->FBlood.RegisterPostCurrentValueChange({this, onBloodChange});
}

void FightChengQiangDefault::OnStageUpdate()
{
    for (const auto& collider : HitColliders)
        collider->SetComponentEnabled(false);

    // A site uses the first two colliders and has 1 health, so losing a single point brings it
    // down. At other stages, or without a building, the third collider serves and health is full.
    // Each stage update thus also wipes out earlier damage.
    if (HitColliders.size() == 3) {
        const bool isSite = Build() && Build()->Stage() == GBuildStage::Build;
        const auto body = isSite ? std::vector{HitColliders[0], HitColliders[1]} : std::vector{HitColliders[2]};
        for (const auto& collider : body)
            collider->SetComponentEnabled(true);
        CHitRange().SetColliders(body);
        SetFullHealth(isSite ? 1 : GetBloodValue());
    }
    CHitRange().UpdateMask(Node().Layer);
}

void FightChengQiangDefault::OnDamage(const Event::Fight_OnNormalDamage_Damage& message)
{
    if (message.Target == ASC)
        CEffect().FightPopupText(Engine::FloatText(message.Damage), Color::FromRgb(0xe83131), 0.05f, 1, 0);
}

void FightChengQiangDefault::OnBloodChange(float oldValue, float newValue)
{
    // A site that has just collapsed can be hit again before the frame ends.
    if (IsDestroying())
        return;
    // A gain in health leads to neither branch. A wall that is already dead skips `Fall`, so the
    // death effect is not applied again, but a further loss still shakes it.
    if (newValue <= 0 && !IsRealKilled()) {
        Fall();
    } else if (newValue < oldValue) {
        Shake();
        // The flag is cleared before the offer is made, so later blows bring no second one until
        // it is set again. A blow that fells the wall takes the other branch and makes no offer.
        if (std::exchange(BeAttackPopup, false))
            OfferReinforcements(Mode());
    }
}

// A finished wall dies by the death effect. A building site does not die: it is removed and the
// default wall of its stage is put on the same tile.
void FightChengQiangDefault::Fall()
{
    ChengQiangBuild* build = Build();
    if (!build || build->Stage() != GBuildStage::Build) {
        ASC->ApplyGameplayEffectToSelf(DeathEffect());
        return;
    }

    GameModeDefault& mode = Mode();
    // Copied now, because the tile is still needed after the building has been removed.
    const Vec2i tile = build->XY;
    // The stage is the position of the tile's column in the list: with columns 4, 9 and 15, column
    // 9 gives 1.
    const auto stage = std::ranges::find(mode.YesStageXTile, tile.x) - mode.YesStageXTile.begin();
    mode.RemoveBuild(*build, true, false);
    mode.PutNewBuild(GameModeDefault::GetDefaultStageChengQiang(static_cast<int>(stage)), tile);
}

void FightChengQiangDefault::Shake()
{
    if (!UIRoot)
        return;
    // A shake cut short can leave the root off its place. Without the return to zero, quick blows
    // would let it drift.
    _fBloodTweener.Kill();
    UIRoot->SetLocalPosition(Vec3(0));
    _fBloodTweener = Tweens::ShakePosition(*UIRoot, _duration, {_shakeX, _shakeY}, _vibrato, _randomness);
}

std::vector<cfg::Common::KeyValueInt> FightChengQiangDefault::GetRepairCost() const
{
    if (!IsChengQiangHealthUp())
        return {};
    // A thickened wall has a known kind, so the pointer cannot be null here.
    const WallKind& kind = *KindOf(Build());
    return {{kind.RepairResource, kind.RepairAmount}};
}

void FightChengQiangDefault::OnProcedureUpdate(const Event::GameStageProcedureUpdate& message)
{
    if (message.NewId == DBattleStageProcedure::Procedure::和平)
        TryAutoRepair();
}

void FightChengQiangDefault::TryAutoRepair()
{
    Spawn(CurrentLife(), RepairSoon(this));
}

// Nothing is decided before the wait; `Repair` judges the wall and the stock as they are
// afterwards.
Task<> FightChengQiangDefault::RepairSoon(LifeHandle<FightChengQiangDefault> wall)
{
    co_await DelayReal(RepairDelaySeconds);
    wall->Repair();
}

void FightChengQiangDefault::Repair()
{
    ChengQiangBuild* build = Build();
    // `AddHealth` would also raise a fallen wall, so a dead one has to be turned away here, as is
    // a site.
    if (!ASC || !build || build->Stage() != GBuildStage::Completion || IsKilled())
        return;
    const auto cost = GetRepairCost();
    // A full wall pays nothing. Otherwise the price is fixed, whether one point is missing or
    // nearly all.
    if (Attribute->FBlood.CurrentValue() >= Attribute->FBloodMax.CurrentValue() || cost.empty())
        return;

    if (Mode().Save->IsMinsResources(cost)) {
        Mode().Save->MinsResources(cost);
        for (const auto& entry : cost)
            build->TipsResource(entry.Key, -entry.Value);
        // Adding the whole maximum fills the wall from whatever is left: 120 + 300 is cut to 300.
        AddHealth(Engine::ToInt(Attribute->FBloodMax.CurrentValue()));
        return;
    }

    std::string needed;
    for (const auto& entry : cost) {
        const std::string& name = Manager::GameTables().TBResource[entry.Key].Name;
        // The separator goes before each entry but the first, which finds `needed` still empty.
        needed += fmt::format("{}{}{}", needed.empty() ? "" : "，", entry.Value, name);
    }
    GameTools::Toast("资源不足，无法自动修复城墙（需要" + needed + "）");
}
