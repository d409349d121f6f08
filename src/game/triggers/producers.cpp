/*
 * Produces resources on a looping timer that a gate of conditions plays and pauses.
 * `TimedProducer` owns the timer, the gate and the clean-up, while the derived kinds say in
 * `OnInterval` what a round yields: a fixed amount, an amount per worker, an exchange of inputs
 * for outputs, or a roll of chance. Those that need workers or inputs add their conditions after
 * the base has started, since the base makes the gate.
 */
#include "game/triggers/producers.h"

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "game/triggers/kind_support.h"

#include <fmt/core.h>

namespace Game::Trigger::Build {
namespace {

std::string WeeklyText(int amount, float period, std::string_view key)
{
    return std::to_string(GameTools::CoverWeeklyValue(amount, period)) + SpriteTag(key);
}

std::string WeeksText(float seconds)
{
    return Engine::TrimmedText(GameTools::TimeToWeeklyFloat(seconds));
}

bool Rolls(float chance)
{
    // The chance is in percent: 25 wins when the draw is below 25, and 0 never wins.
    return chance > Engine::Random::Range(0.0f, 100.0f);
}

} // namespace

void TimedProducer::OnBuildStartTrigger()
{
    TriggerBuildBase::OnBuildStartTrigger();
    BuildOutputTime = ::Tools::TweenTools::DelayedCallError(this, GetDelay(), {this, &TimedProducer::OnInterval})
                          ->SetLoops(Manager::TweenInfo::Forever);
    IbEnableActivator = std::make_shared<MultiConditionActivator>();
    IbEnableActivator->AddStateUpdate({this, &TimedProducer::OnStateUpdateIbEnableActivator});
}

// After this there is no activator, so handlers that can still be called must check `IsStarted`
// before they touch it.
void TimedProducer::OnBuildEndTrigger()
{
    TriggerBuildBase::OnBuildEndTrigger();
    if (const auto timer = std::exchange(BuildOutputTime, nullptr))
        timer->Kill();
    ResourceWarn.clear();
    IbEnableActivator.reset();
}

float TimedProducer::ROutputTimeRemain() const
{
    return BuildOutputTime ? GetDelay() * (1 - BuildOutputTime->Percentage()) : 0;
}

void TimedProducer::Validate()
{
    // The text is thrown away; building it reads the parameters it shows, so a malformed one is
    // found here.
    GetDes();
    for (const std::string& key : NamedResources())
        RequireResourceKey(key);
}

std::vector<std::string> TimedProducer::NamedResources() const
{
    std::vector<std::string> keys;
    // Row 0 holds no resource, so the search starts at row 1.
    for (const int row : FilledRows(1))
        keys.push_back(GetP2DString(row, 0));
    return keys;
}

void TimedProducer::OnStateUpdateIbEnableActivator(MultiConditionActivator&, bool state)
{
    // A state change can arrive when there is no timer to steer.
    if (!BuildOutputTime)
        return;
    if (state)
        BuildOutputTime->Play();
    else
        BuildOutputTime->Pause();
}

void TimedProducer::RequireWorkers()
{
    IbEnableActivator->AddCondition({this, [this] { return Workers() > 0; }}, IBuildEnableEnum::No_JuMinWorker);
}

float TimedProducer::Hastened(float period) const
{
    // The multiplier shortens the period: 10 at 1.25 becomes 8. Without a building, as when only a
    // description is wanted, the period stands as configured.
    return Build ? period / Build->ZiYuanChanChu() : period;
}

void TimedProducer::Output(std::string key, int amount)
{
    // The stock changes before the callback is told. The key is a copy, so nothing that the change
    // sets off can alter it in between.
    Mode().Save->AddResource(key, amount, true);
    ROutputAction(key, amount, *this);
}

std::vector<int> TimedProducer::FilledRows(int first) const
{
    std::vector<int> rows;
    for (int row = first; row < Grid().Rows(); ++row) {
        // Row numbers are returned rather than texts, so that callers can read the other cells of
        // the same row; gaps between filled rows are allowed.
        if (!GetP2DString(row, 0).empty())
            rows.push_back(row);
    }
    return rows;
}

std::string TB_LT_AR::GetDes()
{
    return "每周产出" + WeeklyText(GetP2DInt(1, 1), GetDelay(), GetP2DString(1, 0));
}

void TB_LT_AR::OnInterval()
{
    Output(GetP2DString(1, 0), GetP2DInt(1, 1));
}

std::string TBP_LT_AR::GetDes()
{
    return "每周产出" + WeeklyText(GetP2DInt(1, 1) * Workers(), GetDelay(), GetP2DString(1, 0));
}

void TBP_LT_AR::OnBuildStartTrigger()
{
    TimedProducer::OnBuildStartTrigger();
    RequireWorkers();
}

void TBP_LT_AR::OnInterval()
{
    // Set anew each round, so that a delay that has changed since the timer was made takes effect.
    BuildOutputTime->Delay = GetDelay();
    if (Workers() > 0)
        Output(GetP2DString(1, 0), GetP2DInt(1, 1) * Workers());
    else
        EvaluateGate();
}

std::vector<std::pair<std::string, int>> TBP_LT_ER::Amounts(int row) const
{
    std::vector<std::pair<std::string, int>> amounts;
    // Each pair goes to the front, so "A:2,B:1" with 3 workers gives (B, 3) and then (A, 6). With
    // no workers the amounts are 0 but the keys remain, which is what lets other methods use this
    // list for its keys alone.
    for (const int group : FilledGroups(row))
        amounts.emplace(amounts.begin(), GetP3DString(row, group, 0), GetP3DInt(row, group, 1) * Workers());
    return amounts;
}

std::vector<std::string> TBP_LT_ER::NamedResources() const
{
    std::vector<std::string> keys;
    for (const int row : {InputRow, OutputRow}) {
        for (const auto& [key, amount] : Amounts(row))
            keys.push_back(key);
    }
    return keys;
}

std::string TBP_LT_ER::GetDes()
{
    const auto rowText = [this](int row) {
        std::string text;
        for (const auto& [key, amount] : Amounts(row))
            text += WeeklyText(amount, GetDelay(), key);
        return text;
    };
    return "每周消耗" + rowText(InputRow) + "并且产出" + rowText(OutputRow);
}

void TBP_LT_ER::OnBuildStartTrigger()
{
    TimedProducer::OnBuildStartTrigger();
    // The keys are kept for the message handler, which can then pass over unrelated resources
    // without reading the parameters again.
    for (const auto& [key, amount] : Amounts(InputRow))
        ResourceKeys.push_back(key);
    RequireWorkers();
    IbEnableActivator->AddCondition({this, &TBP_LT_ER::IsAmpleResource}, IBuildEnableEnum::No_Resource);
    Event::Bus().AddListener<Event::GameResourceUpdate>({this, &TBP_LT_ER::OnGameResourceUpdate});
}

void TBP_LT_ER::OnBuildEndTrigger()
{
    TimedProducer::OnBuildEndTrigger();
    Event::Bus().RemoveListener<Event::GameResourceUpdate>({this, &TBP_LT_ER::OnGameResourceUpdate});
    ResourceKeys.clear();
}

bool TBP_LT_ER::IsAmpleResource()
{
    // More than a test: each call rebuilds the list of scarce inputs for the present number of
    // workers. A stock that exactly meets the need counts as ample.
    ResourceWarn.clear();
    for (const auto& [key, amount] : Amounts(InputRow)) {
        if (Mode().Save->GetResource(key) < amount)
            ResourceWarn.push_back(key);
    }
    return ResourceWarn.empty();
}

void TBP_LT_ER::OnInterval()
{
    BuildOutputTime->Delay = GetDelay();
    if (Workers() <= 0 || !IsAmpleResource()) {
        // The missed round is noted as owed before the gate closes, and
        // `OnStateUpdateIbEnableActivator` makes up for it when the gate opens again.
        IsRunOnce = true;
        EvaluateGate();
        return;
    }
    // Every input is taken before any other exchange hears of one: another that took from the same stocks between
    // two takes would leave too little for the rest of this one.
    Save::GameModeDefaultSave::Resources changes;
    // With 3 workers, an input of 2 A and an output of 1 B become the changes A -6 and B +3,
    // inputs first.
    for (const auto& [key, amount] : Amounts(InputRow))
        changes.emplace_back(key, -amount);
    for (const auto& [key, amount] : Amounts(OutputRow))
        changes.emplace_back(key, amount);
    // The changes raise resource messages about this building's own inputs; the flag keeps them
    // from asking the gate again in the middle of the exchange.
    IsNoUpdateResource = true;
    const Engine::Subscription exchanging([this] { IsNoUpdateResource = false; });
    Mode().Save->AddResourcesAtOnce(
        changes, [this](const cfg::Common::KeyValueInt& change) { ROutputAction(change.Key, change.Value, *this); });
}

void TBP_LT_ER::OnStateUpdateIbEnableActivator(MultiConditionActivator& activator, bool state)
{
    TimedProducer::OnStateUpdateIbEnableActivator(activator, state);
    // The owed round runs at once instead of after another period. The mark is cleared before the
    // call, so a round that falls short again can set it anew; before the building has started,
    // the mark is left alone.
    if (state && IsStarted() && std::exchange(IsRunOnce, false))
        OnInterval();
}

void TBP_LT_ER::OnGameResourceUpdate(const Event::GameResourceUpdate& message)
{
    // Only a gate closed for want of resources is asked again here. A stock that runs low while
    // the gate is open is noticed by the next round.
    if (IsStarted() && !IsNoUpdateResource && ::Tools::Has(ResourceKeys, message.Key) &&
        ::Tools::Has(IbEnableActivator->Fails, IBuildEnableEnum::No_Resource))
        EvaluateGate();
}

std::string TB_S_MiaoGaiLvHuoQuZiYuan::GetDes()
{
    return fmt::format("每{0}周有{1}%概率获得{2}{3}", WeeksText(GetDelay()), Engine::FloatText(GetP2DFloat(1, 2)),
                       GetP2DInt(1, 1), SpriteTag(GetP2DString(1, 0)));
}

void TB_S_MiaoGaiLvHuoQuZiYuan::OnInterval()
{
    if (Rolls(GetP2DFloat(1, 2)))
        Output(GetP2DString(1, 0), GetP2DInt(1, 1));
}

std::string TB_S_MiaoGaiLvHuoQuSuiJiZiYuan::GetDes()
{
    std::vector<std::string> chances;
    for (const int row : FilledRows(1)) {
        chances.push_back(fmt::format("{0}%概率{1}{2}", Engine::FloatText(GetP2DFloat(row, 2)), GetP2DInt(row, 1),
                                      SpriteTag(GetP2DString(row, 0))));
    }
    return fmt::format("每{0}周可随机获得{1}中随机一个", WeeksText(GetDelay()), Engine::Join(chances, "、"));
}

void TB_S_MiaoGaiLvHuoQuSuiJiZiYuan::OnInterval()
{
    // Every row rolls on its own, but at most one pays out. With two rows at 50%, a quarter of the
    // rounds give nothing, and each row pays in 37.5% of them.
    std::vector<int> winners;
    for (const int row : FilledRows(1)) {
        if (Rolls(GetP2DFloat(row, 2)))
            winners.push_back(row);
    }
    if (winners.empty())
        return;
    const int row = winners[Engine::Random::Range(0, static_cast<int>(winners.size()))];
    Output(GetP2DString(row, 0), GetP2DInt(row, 1));
}

} // namespace Game::Trigger::Build
