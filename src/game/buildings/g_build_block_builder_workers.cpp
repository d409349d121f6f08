// The constructed building: its resident workers, and what it shows of its work.

#include "config/economy_records.h"
#include "config/keys.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/asset_manager.h"
#include "foundation/events/building_events.h"
#include "foundation/pools/object_pool_manager.h"
#include "foundation/timing/main_thread_dispatcher.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/board_sprites.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/buildings/place_countdown_effect.h"
#include "game/flow/player_troops_data.h"
#include "game/mode/anim_tools.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "game/triggers/trigger_build_base.h"
#include "game/triggers/trigger_factory.h"
#include "services/app_save_manager.h"

using BoardSprites::SetShown;

void GBuildBlockBuilder::BuildAssignWorkers(int count)
{
    // Zero is let through even when work is forbidden, because that is how `SetIsWorker` withdraws
    // the residents.
    if (count != 0 && !IsWorker()) {
        Log::Warning("[GBuildBlockBuilder][BuildAssignWorkers] 无法工作的建筑 禁止分配员工");
        return;
    }
    GBuildBlockAchieve::BuildAssignWorkers(count);
    // With nobody left the wait starts over, and the next residents must walk in again before
    // production resumes.
    if (JuMinWorker() <= 0) {
        _isWaitJuMinArrive = true;
        EvaluateProductionGates();
    } else if (_isWaitJuMinArrive) {
        // The gate stays closed until the walker arrives. Raising the number from 1 to 2 while the
        // first is still on the way sends another walker; whichever arrives first ends the wait.
        SendFirstWorker();
    } else {
        IbEnableActivatorTriggerUpdate();
    }
}

void GBuildBlockBuilder::WriteBuildAssignWorkers(int count)
{
    GBuildBlockAchieve::WriteBuildAssignWorkers(count);
    // No one walks in during setup, so assigned residents count as already arrived. A zero leaves
    // the flag as it was.
    if (count > 0)
        _isWaitJuMinArrive = false;
    EvaluateProductionGates();
    TriggerFactory::OnBuildUpdateWorker(Triggers);
}

void GBuildBlockBuilder::SendFirstWorker()
{
    const auto houses = Mode().GetBuildsByInfo(Mode().GetMinZhai());
    // Without a house to start from nobody is sent, and the wait flag stays set.
    if (houses.empty())
        return;
    const GBuildBlockBase& house = *houses[Engine::Random::Range(0, static_cast<int>(houses.size()))];
    SendWalker(house, {this, &GBuildBlockBuilder::OnWorkerArrived}, Info->JuMinArriveBodyInfo);
}

void GBuildBlockBuilder::OnWorkerArrived()
{
    // The building may have been removed while the walker was on the way.
    if (!IsActivate)
        return;
    // The residents may have been withdrawn meanwhile; then the arrival does not end the wait.
    if (JuMinWorker() > 0)
        _isWaitJuMinArrive = false;
    EvaluateProductionGates();
    IbEnableActivatorTriggerUpdate();
}

void GBuildBlockBuilder::EvaluateProductionGates() const
{
    TriggerTools::IbEnableActivatorTrigger(TriggerTools::Gets<IBuildEnableDisable>(Triggers));
}

void GBuildBlockBuilder::SetIsWorker(bool isWorker)
{
    // The switch changes first, so that `IsWorker` already gives the new answer when the residents
    // are withdrawn and when listeners of the event ask.
    _isWorker = isWorker;
    if (!IsWorker())
        Mode().BuildAssignWorkers(*this, 0);
    Event::Bus().TriggerEvent<Event::AutoWorkerUpdate>();
}

void GBuildBlockBuilder::SetIsAllowWorker(bool isAllowed)
{
    const bool wasAllowed = std::exchange(_isAllowWorker, isAllowed);
    SetShown(NoXiangLin, !isAllowed);
    // Passes the player's switch back unchanged: only the permission moved, and the old choice
    // applies again once work is allowed. The virtual call also lets a workshop recall its crew.
    if (wasAllowed != isAllowed)
        SetIsWorker(_isWorker);
}

void GBuildBlockBuilder::WatchGate(MultiConditionActivator& gate)
{
    gate.AddCondition({this, [this] { return !_isWaitJuMinArrive; }});
    gate.AddStateUpdate({this, &GBuildBlockBuilder::OnIbEnableStateUpdate});
}

// Shows one reason at a time, with missing workers ahead of missing inputs: if both fail, only the
// worker marker appears. A gate closed for some other reason shows neither, and a producer then
// keeps its countdown visible.
void GBuildBlockBuilder::OnIbEnableStateUpdate(MultiConditionActivator& activator, bool state)
{
    const auto producer = TriggerTools::Get<IBuildOutputResource>(Triggers);
    const bool lacksWorkers = !state && Tools::Has(activator.Fails, IBuildEnableEnum::No_JuMinWorker);
    const bool lacksInputs =
        !state && !lacksWorkers && producer && Tools::Has(activator.Fails, IBuildEnableEnum::No_Resource);
    // Without a key to name, the input marker stays hidden, though the countdown is still hidden
    // by `lacksInputs`.
    const bool namesInput = lacksInputs && !producer->ResourceWarn.empty() && NoResourceEffect;

    if (namesInput)
        NoResourceEffect->RequireComponent<NoResourcePrompt>().UpdateResource(producer->ResourceWarn.back());
    SetShown(NoWorkerEffect, lacksWorkers);
    SetShown(NoResourceEffect, namesInput);
    if (CountdownEffect)
        CountdownEffect->SetShow(producer && !lacksWorkers && !lacksInputs);
    UpdateWorkAnimSpine(state);
}

void GBuildBlockBuilder::UpdateWorkAnimSpine(bool state)
{
    const bool isShown =
        state && WorkAnimSpine && Info && !Info->WorkAnimSpine.empty() && !AppSaveManager::Instance().GetXnToggle();
    if (isShown) {
        const std::string folder = CountryHelper::IsHanGuo(Country()) ? "MengGuSpine/" : "";
        const auto data = Manager::AssetManager::Instance().LoadAsset<Engine::SkeletonData>(
            Engine::SkeletonData::AddressOf(folder + Info->WorkAnimSpine));
        if (WorkAnimSpine->Data() != data)
            WorkAnimSpine->SetData(data);
    }
    SetShown(WorkAnimSpine, isShown);
}

void GBuildBlockBuilder::OnUpdateXnToggleEvent()
{
    // A gate that has no state yet counts as closed, so the animation stays hidden.
    if (const auto gated = TriggerTools::Get<IBuildEnableDisable>(Triggers); gated && gated->IbEnableActivator)
        UpdateWorkAnimSpine(gated->IbEnableActivator->IsActivation.value_or(false));
}

void GBuildBlockBuilder::UpdateNoBinYingEffect()
{
    const bool isBarracks = HasKey(Manager::BuildKeys::JunYing) || HasKey(Manager::BuildKeys::MenGuBao);
    // The order of the tests matters: the neighbours are looked up only for a completed barracks,
    // and any other building just has the marker hidden.
    SetShown(NoBinYingEffect, isBarracks && Stage() == GBuildStage::Completion &&
                                  Mode().GetProcessor<PlayerTroopsData>("single").GetEquipsByAdjacency(*this).empty());
}

void GBuildBlockBuilder::PostEffect(std::string effect)
{
    // The effect plays later from the dispatcher's queue, so the lambda owns its copy of the name.
    MainThreadDispatcher::Instance().Enqueue({this, [this, effect = std::move(effect)] { PlayEffect(effect); }});
}

void GBuildBlockBuilder::PlayEffect(const std::string& effect) const
{
    if (!EffectRoot || effect.empty())
        return;
    if (SceneObject* played = Manager::ObjectPoolManager::Instance().GetObject(effect, EffectRoot.Get()))
        played->SetLocalPosition(Vec3(0));
}

void GBuildBlockBuilder::TipsResource(const std::string& key, int count)
{
    if (!TipsRoot)
        return;
    // Units beyond the queue's limit are dropped, which affects the display alone. A count of -3
    // queues up to three entries of -1.
    for (int left = std::abs(count); left > 0 && m_TipsResQueue.size() <= Tools::AnimTools::MaxQueuedTips; --left)
        m_TipsResQueue.emplace_back(key, count > 0 ? 1 : -1);
    // One coroutine empties the queue; calls made while it runs only add entries.
    if (!std::exchange(m_IsRunTipsRes, true))
        Spawn(this, ShowQueuedTips());
}

Task<> GBuildBlockBuilder::ShowQueuedTips()
{
    // `TipsRoot` is tested on every pass because it can disappear during the delay.
    while (!m_TipsResQueue.empty() && TipsRoot) {
        // Taken out by value, since `pop_front` destroys the entry.
        const auto [key, sign] = std::move(m_TipsResQueue.front());
        m_TipsResQueue.pop_front();
        if (Tools::AnimTools::ShowResourceTip(*TipsRoot, TipsRoot->Position(), key, sign, false))
            co_await Delay(Tools::AnimTools::QueuedTipGap(m_TipsResQueue.size()));
    }
    m_IsRunTipsRes = false;
}
