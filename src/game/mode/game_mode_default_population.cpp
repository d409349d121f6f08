/*
 * Keeps a run's population: residents in GJuMin, soldiers in GShiBing and workers in GJuMinWorker,
 * written as effects whose specs are kept for replacement. SetRenKo distributes a new total and
 * calls TakeBackWorkers when fewer residents remain than are at work. Changes of the limit only
 * raise a flag, and RunDeferredRenKoUpdate applies them later. Other methods compute how many
 * people a building shows, or borrow and return builders through the workshops.
 */
#include "config/config_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "gas/game/attr_lib.h"
#include "gas/game/attribute_sets.h"

namespace Game::Modes::Default {
namespace {

namespace Names = GAS::Runtime::GAttrLib;
using Engine::ToInt;

int Whole(const GAS::Runtime::AttributeBase& attribute)
{
    return ToInt(attribute.CurrentValue());
}

struct People {
    int JuMin;
    int ShiBing;
};

/// Gives `first` as much of the growth as it has room for, and `second` the rest.
void Fill(int growth, int& first, int firstMax, int& second, int secondMax)
{
    // With growth 10, first at 3 of 8 and second at 1 of 4, first takes 5 and second stops at 4,
    // so 2 are lost. If first is above its maximum, taken is negative and the excess moves to
    // second as well.
    const int taken = std::min(growth, firstMax - first);
    first += taken;
    if (growth > taken)
        second = std::min(second + growth - taken, secondMax);
}

void Shrink(People& people, int loss)
{
    // Soldiers leave first: a loss of 8 from 5 soldiers and 20 residents leaves 0 and 17. Neither
    // number falls below zero.
    const int soldiers = std::min(loss, people.ShiBing);
    people.ShiBing -= soldiers;
    people.JuMin = std::max(people.JuMin - (loss - soldiers), 0);
}

/// Deals `total` people out to the buildings under `root` in their order, and answers the share of one of them.
template <class Room>
int ShareOf(const GBuildBlockBase& building, int total, const SceneObject& root, Room roomOf)
{
    for (const GBuildBlockAchieve* candidate : root.GetComponentsInChildren<GBuildBlockAchieve>()) {
        if (!candidate->IsInit())
            continue;
        // The first number is what the building uses up for those after it, the second the most it
        // may show. With 12 people and three rooms of 5, the shares are 5, 5 and 2.
        const auto [taken, shown] = roomOf(*candidate);
        if (candidate == &building)
            return Engine::Clamp(total, 0, shown);
        total -= taken;
    }
    // Reached when the building is not under root or is not initialised yet.
    return 0;
}

} // namespace

int GameModeDefault::RenKo() const
{
    return ToInt(Attribute().GJuMin.CurrentValue() + Attribute().GShiBing.CurrentValue());
}

int GameModeDefault::MaxRenKo() const
{
    return ToInt(Attribute().GJuMinMax.CurrentValue() + Attribute().GShiBingMax.CurrentValue());
}

int GameModeDefault::RenKoLimit() const
{
    // People need both room and GShiWuZhi, so the smaller one decides.
    return std::min(MaxRenKo(), Whole(Attribute().GShiWuZhi));
}

int GameModeDefault::IdleJuMinPopulation() const
{
    // Can be negative right after residents are lost. SetRenKo and TakeBackWorkers rely on that
    // sign, so it must not be clamped here.
    return ToInt(Attribute().GJuMin.CurrentValue() - Attribute().GJuMinWorker.CurrentValue());
}

int GameModeDefault::RenKoUpdateCount() const
{
    return Whole(Attribute().GJuMinUpdateCount);
}

// The count is the wanted total, not a change, and is cut to the available room. The result tells
// which of the two groups has grown. A given allocBuilds replaces the saved order for this call.
GameModeDefault::Growth GameModeDefault::SetRenKo(int count, std::optional<std::vector<std::string>> allocBuilds)
{
    const auto& set = Attribute();
    const People room{Whole(set.GJuMinMax), Whole(set.GShiBingMax)};
    People people{Whole(set.GJuMin), Whole(set.GShiBing)};

    const int change = std::min(count, MaxRenKo()) - (people.JuMin + people.ShiBing);
    if (change < 0) {
        Shrink(people, -change);
    } else if (change > 0) {
        // Only the first entry matters: JunYing fills soldiers first, another key fills residents
        // first. With an empty order nobody is added.
        const std::vector<std::string> order = allocBuilds ? *allocBuilds : Save->GetBaseBuildAllocBuilds();
        if (!order.empty() && order.front() == Manager::BuildKeys::JunYing)
            Fill(change, people.ShiBing, room.ShiBing, people.JuMin, room.JuMin);
        else if (!order.empty())
            Fill(change, people.JuMin, room.JuMin, people.ShiBing, room.ShiBing);
    }
    // Residents beyond their room become soldiers as far as those have room. With 30 residents for
    // 20 places and 5 soldiers for 10 places the result is 20 and 10, and 5 people are lost.
    if (people.JuMin > room.JuMin)
        people = {room.JuMin, std::min(people.ShiBing + people.JuMin - room.JuMin, room.ShiBing)};

    const auto residents = static_cast<float>(people.JuMin);
    const auto soldiers = static_cast<float>(people.ShiBing);
    // Must be worked out before the effects below are removed, because it compares with the values
    // they still hold up.
    const Growth growth{set.GJuMin.CurrentValue() < residents, set.GShiBing.CurrentValue() < soldiers};
    RemoveEffect(JuMinEffectSpec);
    RemoveEffect(ShiBingEffectSpec);
    JuMinEffectSpec = ApplyCustomEffect(Names::GJuMin, residents);
    ShiBingEffectSpec = ApplyCustomEffect(Names::GShiBing, soldiers);

    // Runs after both effects are in place, since the idle number is read from the new resident
    // value.
    if (IdleJuMinPopulation() < 0)
        TakeBackWorkers();
    UpdateRenKoEvent();
    return growth;
}

void GameModeDefault::TakeBackWorkers()
{
    const BuildRows priorities = Save->GetBuildAllocBuilds();
    const auto position = [&](const Handle<GBuildBlockAchieve>& build) {
        const auto found = std::ranges::find(priorities, build->Info);
        // The sort below is descending, so buildings late in the priority list lose workers first.
        // Those not in the list get -1 and come last.
        return found == priorities.end() ? -1 : found - priorities.begin();
    };

    // A copy of the keys is needed because BuildAssignWorkers changes WorkerEffects during the
    // loop.
    auto staffed = WorkerEffects.Keys();
    std::erase_if(staffed, [](const auto& build) { return !build || build->JuMinWorker() <= 0; });
    std::ranges::stable_sort(staffed, std::greater(), position);
    for (const auto& build : staffed) {
        // Measured anew each round. If 3 are lacking, a building with 2 workers drops to 0, and
        // the next one with 4 then drops to 3.
        const int lacking = -IdleJuMinPopulation();
        if (lacking <= 0)
            break;
        // The building's workers count as idle while it is reassigned, so it keeps exactly the rest.
        BuildAssignWorkers(*build, std::max(build->JuMinWorker() - lacking, 0));
    }
}

void GameModeDefault::UpdateRenKo()
{
    // Can lower the total but not raise it, because the current number is one side of the minimum.
    SetRenKo(std::min(RenKo(), RenKoLimit()));
}

void GameModeDefault::OnRenKoLimitChanged(AttributeBase& /*attribute*/, float /*oldValue*/, float /*newValue*/)
{
    // Only notes the change, so several changes before the deferred step lead to one update.
    isUpdateRenKo = true;
}

void GameModeDefault::RunDeferredRenKoUpdate()
{
    // Cleared before the update, so a limit change caused by the update itself stays noted for the
    // next run.
    isUpdateRenKo = false;
    UpdateRenKo();
}

// Answers the people who did not fit: 12 with room for 10 sets 10 and returns 2. Unlike SetRenKo,
// it neither takes back workers nor calls UpdateRenKoEvent.
int GameModeDefault::SetJuMinCount(int value)
{
    const int kept = std::min(value, Whole(Attribute().GJuMinMax));
    RemoveEffect(JuMinEffectSpec);
    JuMinEffectSpec = ApplyCustomEffect(Names::GJuMin, static_cast<float>(kept));
    return value - kept;
}

int GameModeDefault::SetShiBingCount(int value)
{
    const int kept = std::min(value, Whole(Attribute().GShiBingMax));
    RemoveEffect(ShiBingEffectSpec);
    ShiBingEffectSpec = ApplyCustomEffect(Names::GShiBing, static_cast<float>(kept));
    return value - kept;
}

// Keeps the fraction of count and drops what exceeds the room, where SetShiBingCount would hand
// the excess back.
void GameModeDefault::SetJunRenKo(float count)
{
    RemoveEffect(ShiBingEffectSpec);
    ShiBingEffectSpec =
        ApplyCustomEffect(Names::GShiBing, Engine::Clamp(count, 0.0f, Attribute().GShiBingMax.CurrentValue()));
    UpdateRenKoEvent();
}

void GameModeDefault::BuildAssignWorkers(GBuildBlockAchieve& build, int count)
{
    // The old effect goes first so that the building's present workers count as idle. With 3 idle,
    // 4 already here and 10 requested, 7 are available, and a building maximum of 6 sets 6.
    RemoveEffect(WorkerEffects.GetOr(build));
    WorkerEffects.Remove(build);

    const int available = std::max(IdleJuMinPopulation(), 0);
    const int workers = std::min(Engine::Clamp(count, 0, available), build.JuMinWorkerMax());
    if (workers != 0)
        WorkerEffects[build] = ApplyCustomEffect(Names::GJuMinWorker, static_cast<float>(workers));
    build.BuildAssignWorkers(workers);
}

// Takes the count as given, without the limits of BuildAssignWorkers, so the caller must pass one
// that fits.
void GameModeDefault::WriteBuildAssignWorkers(GBuildBlockAchieve& build, int count)
{
    WorkerEffects.Add(build, {});
    WorkerEffects[build] = ApplyCustomEffect(Names::GJuMinWorker, static_cast<float>(count));
    build.WriteBuildAssignWorkers(count);
}

int GameModeDefault::GetZhuFangRenShuCount(const GBuildBlockAchieve& house) const
{
    return ShareOf(house, Whole(Attribute().GJuMin), *BuildBlock, [](const GBuildBlockAchieve& build) {
        // A negative maximum is treated as no room, or it would add people for the houses that
        // follow.
        const int room = std::max(build.JuMinMax(), 0);
        return std::pair(room, room);
    });
}

int GameModeDefault::GetJunYingRenShuCount(const GBuildBlockBase& building) const
{
    if (!CountryHelper::IsHanGuo(Save->GetCountry())) {
        return ShareOf(building, Whole(Attribute().GShiBing), *BuildBlock, [](const GBuildBlockAchieve& build) {
            const int room = std::max(build.ShiBingMax(), 0);
            return std::pair(room, room);
        });
    }

    // The Khanate sends its idle residents to war, and the workers of some buildings with them.
    int warriors = IdleJuMinPopulation();
    for (const GBuildBlockBase* build : GetTbBuildByGBuildBlockByClassifiedsId({Manager::BuildType::HanGuoAttack})) {
        if (const auto* builder = dynamic_cast<const GBuildBlockBuilder*>(build))
            warriors += builder->JuMinWorker();
    }
    return ShareOf(building, warriors, *BuildBlock, [](const GBuildBlockAchieve& build) {
        const bool isYurt = build.HasKey(Manager::BuildKeys::MenGuBao) && build.JuMinMax() > 0;
        if (build.ShiBingMax() <= 0 && !isYurt)
            return std::pair(0, 0);
        // Such a building uses up both rooms but shows at most the larger. With rooms 4 and 6 and
        // 12 warriors it shows 6 and leaves 2 for the next.
        return std::pair(build.ShiBingMax() + build.JuMinMax(), std::max(build.ShiBingMax(), build.JuMinMax()));
    });
}

std::string GameModeDefault::GetMinZhai() const
{
    return CountryHelper::GetMinZhaiKey(Save->GetCountry());
}

std::string GameModeDefault::GetJunYing() const
{
    return CountryHelper::GetJunYingKey(Save->GetCountry());
}

std::vector<JianZhuGongFangBuild*> GameModeDefault::GetWorkshops() const
{
    const BuildRow& row = Manager::GameTables().TBBuild[Manager::BuildKeys::JianZhuGongFang];
    std::vector<JianZhuGongFangBuild*> workshops;
    for (GBuildBlockBase* build : GetTbBuildByGBuildBlockBases({&row})) {
        if (auto* workshop = dynamic_cast<JianZhuGongFangBuild*>(build))
            workshops.push_back(workshop);
    }
    return workshops;
}

int GameModeDefault::GetJianZhuGongFangCount(GBuildBlockBuilder& site) const
{
    int lent = 0;
    for (const JianZhuGongFangBuild* workshop : GetWorkshops())
        lent += workshop->GetJianZhuGongFangCount(site);
    return lent;
}

JianZhuGongFangBuild* GameModeDefault::BuildAssignJianZhuGongRen(GBuildBlockBuilder& site)
{
    // The first workshop that can give a builder wins, so their order matters. Null means none
    // could.
    for (JianZhuGongFangBuild* workshop : GetWorkshops()) {
        if (workshop->Dequeue(site))
            return workshop;
    }
    return nullptr;
}

bool GameModeDefault::BuildCancelJianZhuGongRen(GBuildBlockBuilder& site)
{
    int returned = 0;
    // Asks all workshops, since several may have lent to this site, and sends one event afterwards
    // only if somebody came back.
    for (JianZhuGongFangBuild* workshop : GetWorkshops())
        returned += workshop->Enqueue(site);
    if (returned > 0)
        Event::Bus().TriggerEvent<Event::BuildCancelJianZhuGongRenEvent>();
    return returned > 0;
}

} // namespace Game::Modes::Default
