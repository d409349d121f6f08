// The constructed building: its life, and the crew that puts it up.

#include "game/buildings/g_build_block_builder.h"

#include "config/economy_records.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/building_events.h"
#include "foundation/events/mode_events.h"
#include "foundation/events/profile_events.h"
#include "foundation/pools/object_pool_manager.h"
#include "game/buildings/board_sprites.h"
#include "game/buildings/place_countdown_effect.h"
#include "game/mode/anim_tools.h"
#include "game/mode/character_tools.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/template_paths.h"
#include "game/triggers/trigger_build_base.h"
#include "game/triggers/trigger_factory.h"
#include "game/units/move_component.h"
#include "game/units/role.h"

namespace {

constexpr float SecondsBetweenCrewRequests = 0.2f;
constexpr char ConstructionSound[] = "jianzaozhong.mp3";

Manager::AudioManager& Audio()
{
    return Manager::AudioManager::Instance();
}

} // namespace

void GBuildBlockBuilder::Bind(const GBuildBlockInfo& info)
{
    GBuildBlockAchieve::Bind(info);
    EffectRoot = info.EffectRoot;
    CountdownEffect = info.CountdownEffect;
    NoWorkerEffect = info.NoWorkerEffect;
    NoResourceEffect = info.NoResourceEffect;
    NoBinYingEffect = info.NoBinYingEffect;
    NoXiangLin = info.NoXiangLin;
    WorkAnimSpine = info.WorkAnimSpine;
    TipsRoot = info.TipsRoot;
    BoardSprites::SetShown(CountdownEffect, true);
}

void GBuildBlockBuilder::OnGInit(Vec2i xy, const cfg::data::Build* info)
{
    GBuildBlockAchieve::OnGInit(xy, info);
    JianZhuGongRenActivator = std::make_shared<MultiConditionActivator>();
    // Both numbers are read when the gate is evaluated, so setting `JianZhuCount` two lines below
    // still counts. With a `BuildCount` of 3 the gate holds at two arrivals and opens at the
    // third. A null `info` gives a crew of one.
    JianZhuGongRenActivator->AddCondition({this, [this] { return _jianZhuGongRenCount >= JianZhuCount; }});
    JianZhuGongRenActivator->AddStateUpdate({this, &GBuildBlockBuilder::OnJianZhuGongRenStateUpdate});
    JianZhuCount = info ? info->BuildCount : 1;

    // A site that got too few people asks again whenever one of these two messages arrives.
    _messages.On<Event::BuildCancelJianZhuGongRenEvent>({this, &GBuildBlockBuilder::RequestCrew});
    _messages.On<Event::JianZhuGongRenUpdateEvent>({this, &GBuildBlockBuilder::RequestCrew});
    _messages.StartOncePerFrame({this, &GBuildBlockBuilder::UpdateNoBinYingEffect});
    _messages.On<Event::UpdateXnToggleEvent>({this, &GBuildBlockBuilder::OnUpdateXnToggleEvent});
}

void GBuildBlockBuilder::OnGInitTriggers()
{
    GBuildBlockAchieve::OnGInitTriggers();
    for (const auto& trigger : TriggerTools::Gets<TriggerBuildBase>(Triggers)) {
        trigger->SetBuild(*this);
        trigger->SetTbBuild(Info);
    }
    for (const auto& producer : TriggerTools::Gets<IBuildOutputResource>(Triggers)) {
        producer->ROutputAction +=
            {this, [this](const std::string& key, int count, TriggerBuildBase&) { TipsResource(key, count); }};
    }
}

void GBuildBlockBuilder::OnGRemove()
{
    GBuildBlockAchieve::OnGRemove();
    // The crew and the residents are given back through the mode; both steps are skipped when no
    // game is running.
    JianZhuGongRenClear();
    if (GameModeDefault* mode = FindMode())
        mode->BuildAssignWorkers(*this, 0);
    Audio().StopSfx2(BuildSoundKey());
    _messages.Stop();
    // `EvaluateCrewGate` reports a missing gate as closed, so a late call after this does no harm.
    JianZhuGongRenActivator.reset();
}

// Construction begins paused: the base call starts the timer, and it is held until the crew gate
// opens and calls `PlayBuild`. The countdown is started before `PauseBuild` so that the pause
// covers it too.
void GBuildBlockBuilder::SetStage(GBuildStage stage)
{
    GBuildBlockAchieve::SetStage(stage);
    if (Stage() != GBuildStage::Build)
        return;
    if (CountdownEffect)
        CountdownEffect->StartCountdown(BuildMaxTime());
    PauseBuild();
    RequestCrew();
}

void GBuildBlockBuilder::OnGSBuildEnter()
{
    GBuildBlockAchieve::OnGSBuildEnter();
    BoardSprites::ShowBlock(Icon, GetBuildStageImage());
    PostEffect(GetBuildStartPutEffectName());
    Audio().PlaySfx("jianzhuxuanzhi.wav");
}

void GBuildBlockBuilder::OnGSBuildExit()
{
    GBuildBlockAchieve::OnGSBuildExit();
    Audio().PlaySfx("jianzaowancheng.wav");
}

void GBuildBlockBuilder::OnGSCompletionEnter()
{
    Audio().StopSfx2(BuildSoundKey());
    // Production has to wait for a first resident, so the flag is set before the gate is watched
    // and evaluated below.
    _isWaitJuMinArrive = true;
    GBuildBlockAchieve::OnGSCompletionEnter();
    // The site no longer needs its crew once complete.
    JianZhuGongRenClear();

    // Hides the construction countdown first, because evaluating the production gate below may
    // show it again through `OnIbEnableStateUpdate`.
    if (CountdownEffect)
        CountdownEffect->SetShow(false);
    if (const auto producer =
            std::dynamic_pointer_cast<TriggerBuildBase>(TriggerTools::Get<IBuildOutputResource>(Triggers)))
        Tools::AnimTools::BindROutputShowTimeUI(*producer);
    if (const auto gated = TriggerTools::Get<IBuildEnableDisable>(Triggers); gated && gated->IbEnableActivator) {
        // The arrival condition and the marker handler go in before the first evaluation;
        // otherwise its result would ignore the wait and leave the markers unset.
        WatchGate(*gated->IbEnableActivator);
        gated->EvaluateGate();
    }

    UpdateIcon();
    PostEffect(GetBuildEndPutEffectName());
    UpdateNoBinYingEffect();
}

std::string GBuildBlockBuilder::GetBuildStageImage() const
{
    return CountryHelper::IsWeiJing(Country()) ? "JianZhuGongDi2" : "JianZhuGongDi";
}

std::string GBuildBlockBuilder::GetBuildStartPutEffectName() const
{
    return EffectTypes::TypeMap().at(EffectTypes::Types::PutBuild_放置效果);
}

std::string GBuildBlockBuilder::GetBuildEndPutEffectName() const
{
    // The qualified call bypasses overrides: a subclass that changes the start effect keeps this
    // one at the end unless it overrides this method as well.
    return GBuildBlockBuilder::GetBuildStartPutEffectName();
}

std::string GBuildBlockBuilder::BuildSoundKey() const
{
    // The instance number keeps the sounds of several sites apart, so that stopping one leaves the
    // others playing. Instance 42 gives "42 jianzaozhong.mp3".
    return fmt::format("{0} {1}", Node().InstanceNumber(), ConstructionSound);
}

void GBuildBlockBuilder::PlayBuild()
{
    if (BuildTimeTimer)
        BuildTimeTimer->Play();
    if (CountdownEffect)
        CountdownEffect->Play();
    Audio().PlaySfx2(BuildSoundKey(), ConstructionSound, 1, 1, true);
}

// Timer, countdown and sound stop together, so the countdown on show stays in step with the time
// really left.
void GBuildBlockBuilder::PauseBuild()
{
    if (BuildTimeTimer)
        BuildTimeTimer->Pause();
    if (CountdownEffect)
        CountdownEffect->Pause();
    Audio().StopSfx2(BuildSoundKey());
}

void GBuildBlockBuilder::OnJianZhuGongRenStateUpdate(MultiConditionActivator&, bool state)
{
    if (state)
        PlayBuild();
    else
        PauseBuild();
}

bool GBuildBlockBuilder::EvaluateCrewGate()
{
    // The local copy keeps the gate alive while its handlers run, even if one of them leads to
    // `OnGRemove`, which resets the member.
    const auto gate = JianZhuGongRenActivator;
    return gate && gate->Trigger();
}

void GBuildBlockBuilder::RequestCrew()
{
    if (Stage() == GBuildStage::Build && FindMode())
        Spawn(this, AutoAssignJianZhuGongRen());
}

// Makes at most `JianZhuCount` requests, spaced by the delay, and checks again before each since
// the site can change in between. It compares with the number lent, not arrived, so people still
// walking are not asked for twice. With a crew of 3 and 2 lent, the first pass asks for one; if it
// is granted, the next pass sees 3 and ends. If no workshop can lend, the loop runs out and a
// later message starts a new one.
Task<> GBuildBlockBuilder::AutoAssignJianZhuGongRen()
{
    for (int request = 0; request < JianZhuCount; ++request) {
        if (Stage() != GBuildStage::Build || EvaluateCrewGate() ||
            Mode().GetJianZhuGongFangCount(*this) >= JianZhuCount)
            co_return;
        if (const JianZhuGongFangBuild* workshop = Mode().BuildAssignJianZhuGongRen(*this))
            SendWalker(*workshop, {this, &GBuildBlockBuilder::OnCrewArrived});
        co_await Delay(SecondsBetweenCrewRequests);
    }
}

void GBuildBlockBuilder::OnCrewArrived()
{
    // A site that was finished or removed meanwhile has handed its crew back already.
    if (Stage() != GBuildStage::Build)
        return;
    // A walker whose loan was cancelled on the way can still arrive, so arrivals are capped by the
    // number lent. With one lent, the first arrival raises the count from 0 to 1 and a second
    // leaves it there.
    if (_jianZhuGongRenCount < Mode().GetJianZhuGongFangCount(*this))
        ++_jianZhuGongRenCount;
    EvaluateCrewGate();
}

void GBuildBlockBuilder::JianZhuGongRenClear()
{
    // Only the count drops here; construction pauses at the next `EvaluateCrewGate`, such as the
    // one in `AutoAssignJianZhuGongRen`.
    _jianZhuGongRenCount = 0;
    if (GameModeDefault* mode = FindMode())
        mode->BuildCancelJianZhuGongRen(*this);
}

// If the pool yields no usable character, it returns without ever running `onArrival`, so whatever
// waits for that arrival goes on waiting.
void GBuildBlockBuilder::SendWalker(const GBuildBlockBase& from, Engine::Action onArrival,
                                    const std::vector<std::string>& tools)
{
    const std::string address = CountryHelper::GetCharacterPrefabPath(Country(), "PingMin");
    SceneObject* object = Manager::ObjectPoolManager::Instance().GetObject(address);
    auto* walker = object ? object->GetComponent<PingMinCharacter>() : nullptr;
    if (!walker)
        return;
    Mode().AddCharacter(*walker);
    walker->EnableJuMinArriveBody(tools);
    Tools::CharacterTools::SetBuildPosition(*walker, from);
    Tools::CharacterTools::PingMinMoveBuildEffect(*walker, *this, &from);
    // The walker is pooled and may walk again for another building, hence the binding to its
    // current life. The callback is taken out before it runs, so it cannot run twice.
    walker->CMove()->OnEndMoveAction +=
        {walker->CurrentLife(), [onArrival = std::move(onArrival)]() mutable { std::exchange(onArrival, nullptr)(); }};
}

bool JianZhuGongFangBuild::Dequeue(GBuildBlockBuilder& achieve)
{
    // Each entry uses up one worker. With 2 workers and one entry the call succeeds; with two
    // entries it is refused, even if both name the same site.
    if (std::ssize(FenPei) >= JuMinWorker())
        return false;
    FenPei.emplace_back(achieve);
    return true;
}

int JianZhuGongFangBuild::Enqueue(const GBuildBlockBuilder& achieve)
{
    return static_cast<int>(std::erase(FenPei, &achieve));
}

int JianZhuGongFangBuild::GetJianZhuGongFangCount(const GBuildBlockBuilder& achieve) const
{
    return static_cast<int>(std::count(FenPei.begin(), FenPei.end(), &achieve));
}

void JianZhuGongFangBuild::BuildAssignWorkers(int count)
{
    GBuildBlockBuilder::BuildAssignWorkers(count);
    // Sent after the new number is stored, since listening sites react by asking for crew and
    // `Dequeue` checks that number.
    Event::Bus().TriggerEvent<Event::JianZhuGongRenUpdateEvent>();
}

void JianZhuGongFangBuild::SetIsWorker(bool isWorker)
{
    GBuildBlockBuilder::SetIsWorker(isWorker);
    if (IsWorker())
        return;
    // Iterates over a copy because handing a crew back can remove entries from `FenPei` during the
    // loop. A site listed twice is cleared twice, and the second time finds its count at zero
    // already.
    for (const auto& site : std::vector(FenPei)) {
        if (site)
            site->JianZhuGongRenClear();
    }
    // Entries may remain, for instance handles whose site is gone. They are dropped because
    // `Dequeue` would go on counting them as lent workers.
    if (!FenPei.empty()) {
        Log::Warning("[JianZhuGongFangBuild][SetIsWorker] 建筑清除失败");
        FenPei.clear();
    }
}
