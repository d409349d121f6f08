/*
 * Runs a post station's trade slots, the link building, and the exchange that trades goods for
 * gold. The station closes its slots every period and reopens those it can pay for in horses; a
 * change of workers or of the horse stock starts a further pass over the closed ones. Its slot
 * records are shared with the mode through `AddYiZhan`, and the mode is flagged after each pass.
 * An exchange works on such a record with a timer of its own, and holds traded food as an effect
 * that it must take back.
 */
#include "game/triggers/post_station.h"

#include "config/economy_records.h"
#include "config/keys.h"
#include "engine/core/number_text.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "game/triggers/kind_support.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"

#include <fmt/core.h>

namespace Game::Trigger {

using Manager::ResourceKeys::HuangJin;
using Manager::ResourceKeys::Ma;
using Modes::Default::YiZhanInfo;

namespace Build {

void TB_YiZhan::Validate()
{
    // The workers per slot are a divisor when the slots are made, and the period drives a looping
    // timer, so neither may be zero. A price of zero horses is accepted.
    if (GetDelay() <= 0 || GetP2DFloat(1, 0) <= 0 || GetP2DInt(1, 1) < 0)
        throw Engine::FormatError("the period and the workers per slot must be above 0");
}

void TB_YiZhan::OnBuildStartTrigger()
{
    TriggerBuildBase::OnBuildStartTrigger();
    IbEnableActivator = std::make_shared<MultiConditionActivator>();
    IbEnableActivator->AddCondition({this, [this] { return Workers() > 0; }}, IBuildEnableEnum::No_JuMinWorker);
    // A gate that never passes keeps the countdown hidden, and leaves the marker to `ResourceWarn`.
    IbEnableActivator->AddCondition([] { return false; }, IBuildEnableEnum::No_Resource);

    YiZhanInfos.clear();
    // Only whole slots count: a limit of 10 workers at 3 per slot makes 3.
    const int slots = Engine::FloorToInt(static_cast<float>(Build->JuMinWorkerMax()) / GetP2DFloat(1, 0));
    for (int i = 0; i < slots; ++i)
        YiZhanInfos.emplace_back(std::make_shared<YiZhanInfo>())->Build = Build;

    BuildOutputTime = ::Tools::TweenTools::DelayedCallError(this, GetDelay(), {this, &TB_YiZhan::OnInterval})
                          ->SetLoops(Manager::TweenInfo::Forever);
    // The timer first fires after a full period, so the opening pass is made by hand. It needs the
    // activator and the slots from above, and the mode receives the slots with that pass already
    // settled.
    OnInterval();
    Mode().AddYiZhan(RegistryKey(), YiZhanInfos);
    Mode().IsUpdateYiZhanTrigger = true;
    Event::Bus().AddListener<Event::GameResourceUpdate>({this, &TB_YiZhan::OnGameResourceUpdate});
}

void TB_YiZhan::OnBuildEndTrigger()
{
    TriggerBuildBase::OnBuildEndTrigger();
    Event::Bus().RemoveListener<Event::GameResourceUpdate>({this, &TB_YiZhan::OnGameResourceUpdate});
    // The mode can be gone before the building ends; the timer must be stopped either way.
    if (auto* mode = FindMode()) {
        mode->RemoveYiZhan(RegistryKey());
        mode->IsUpdateYiZhanTrigger = true;
    }
    if (const auto timer = std::exchange(BuildOutputTime, nullptr))
        timer->Kill();
}

void TB_YiZhan::OnBuildUpdateWorker()
{
    // Slots that are already open stay open until the period ends, even if workers leave. The flag
    // stops the resource message of a payment from coming back in here.
    if (IsStarted() && !IsIntervalRun)
        PayClosedSlots();
}

float TB_YiZhan::ROutputTimeRemain() const
{
    // With a period of 20 and a quarter of it run, 15 remain.
    return BuildOutputTime ? GetDelay() * (1 - BuildOutputTime->Percentage()) : 0;
}

void TB_YiZhan::OnInterval()
{
    // Closing every slot first makes each one due for payment again.
    for (const auto& slot : YiZhanInfos)
        slot->IsActivate = false;
    PayClosedSlots();
}

void TB_YiZhan::PayClosedSlots()
{
    IsIntervalRun = true;
    const Engine::Subscription passing([this] { IsIntervalRun = false; });

    ResourceWarn.clear();
    const int price = GetP2DInt(1, 1);
    for (int i = 0; i < std::ssize(YiZhanInfos) && i < Workers(); ++i) {
        if (YiZhanInfos[i]->IsActivate)
            continue;
        // With 7 horses and a price of 3, two closed slots open, 1 horse is left, and a third slot
        // adds a warning instead.
        if (Mode().Save->GetResource(Ma) < price) {
            ResourceWarn.emplace_back(Ma);
            continue;
        }
        Mode().Save->AddResource(Ma, -price, true);
        Build->TipsResource(Ma, -price);
        YiZhanInfos[i]->IsActivate = true;
    }
    Mode().IsUpdateYiZhanTrigger = true;
    EvaluateGate();
}

void TB_YiZhan::OnGameResourceUpdate(const Event::GameResourceUpdate& message)
{
    // Going through the worker update gives this path the same guards against an unstarted
    // building and a running pass.
    if (message.Key == Ma)
        OnBuildUpdateWorker();
}

std::string TB_YiZhan::RegistryKey() const
{
    return fmt::format("TB_YiZhan:{0}", ID);
}

} // namespace Build

namespace Game {
namespace {

// Values of the trade type in the configuration; a row with another type trades nothing.
constexpr int SellTrade = 1;
constexpr int BuyTrade = 2;

} // namespace

void TB_LinJieJianZhu::OnBuildStartTrigger()
{
    TriggerBuildBase::OnBuildStartTrigger();
    Mode().AddOrUpdateBuildAdjacent(*Build, GetP2DString(0, 0));
}

void TB_LinJieJianZhu::OnBuildEndTrigger()
{
    TriggerBuildBase::OnBuildEndTrigger();
    if (auto* mode = FindMode())
        mode->AddOrUpdateBuildAdjacent(*Build, {});
}

void TB_LinJieJianZhu::Validate()
{
    RequireAdjacency(GetP2DString(0, 0));
}

TG_S_YiZhanDuiHuan::TG_S_YiZhanDuiHuan(std::shared_ptr<YiZhanInfo> info, const cfg::data::PostStation& config)
    : Info(std::move(info)), Config(config), VerIndexState(Info->IndexState), VerIndex(Info->Index)
{
}

bool TG_S_YiZhanDuiHuan::Verify() const
{
    return Info->IndexState == VerIndexState && Info->Index == VerIndex;
}

void TG_S_YiZhanDuiHuan::OnEnable()
{
    // One gold piece is traded per step, so 5 gold a week means five steps a week.
    const float period = GameTools::WeeklyTime / static_cast<float>(Config.Gold);
    tween = ::Tools::TweenTools::DelayedCallError(this, period, {this, &TG_S_YiZhanDuiHuan::OnTimer})
                ->SetLoops(Manager::TweenInfo::Forever);
    tween->Time = period;
    OnTimer();
}

void TG_S_YiZhanDuiHuan::OnDisable()
{
    if (const auto timer = std::exchange(tween, nullptr))
        timer->Kill();
    // The kitchens plan anew only if food was really held; a trade in plain resources does not
    // concern them.
    if (DropFoodEffect())
        UpdateRecipes();
}

void TG_S_YiZhanDuiHuan::OnTimer()
{
    // Last step's food effect goes first, so that the stock check of a new sale does not count the
    // old one.
    const bool heldFood = DropFoodEffect();
    // The cells are kind, key and weekly amount.
    const std::string& kind = Config.AResource.at(0);
    const std::string& key = Config.AResource.at(1);
    const int weekly = Engine::ParseInt(Config.AResource.at(2));
    // The share of one gold piece, rounded down: 20 a week for 5 gold is 4, and so is 23.
    const int each = Config.Gold == 0 ? 0 : weekly / Config.Gold;

    if (const bool isFood = kind == "Food"; isFood || kind == "Resource") {
        if (Config.Type == SellTrade)
            Sell(isFood, key, each);
        else if (Config.Type == BuyTrade)
            Buy(isFood, key, isFood ? weekly : each);
    }
    // Also when a trade was not renewed: the kitchens must not go on cooking food that is gone.
    if (heldFood || EffectSpec)
        UpdateRecipes();
}

void TG_S_YiZhanDuiHuan::Sell(bool isFood, const std::string& key, int amount)
{
    // A stock equal to the amount is enough. On a shortage neither goods nor gold move.
    if (isFood ? FoodStock(key) < static_cast<float>(amount) : Mode().Save->GetResource(key) < amount)
        return;
    if (isFood)
        EffectSpec = Mode().ASC->ApplyGameplayEffectToSelf(GasTools::GetShiWuEffectInfinite(key, amount, true));
    else
        ChangeStock(key, -amount);
    ChangeStock(HuangJin, 1);
}

void TG_S_YiZhanDuiHuan::Buy(bool isFood, const std::string& key, int amount)
{
    // Without gold the step ends here, and since `OnTimer` has already dropped the previous
    // effect, food bought earlier lapses until a later step can pay.
    if (Mode().Save->GetResource(HuangJin) < 1)
        return;
    ChangeStock(HuangJin, -1);
    if (isFood)
        EffectSpec = Mode().ASC->ApplyGameplayEffectToSelf(GasTools::GetShiWuEffectInfinite(key, amount, false));
    else
        ChangeStock(key, amount);
}

void TG_S_YiZhanDuiHuan::ChangeStock(const std::string& key, int amount) const
{
    Mode().Save->AddResource(key, amount, true);
    if (Info->Build)
        Info->Build->TipsResource(key, amount);
}

bool TG_S_YiZhanDuiHuan::DropFoodEffect()
{
    // The field is emptied before the removal, so whatever the removal sets off already sees no
    // held effect. The result tells the callers whether the food stock changed.
    const auto held = std::exchange(EffectSpec, nullptr);
    if (!held)
        return false;
    held->RemoveSelf();
    return true;
}

} // namespace Game
} // namespace Game::Trigger
