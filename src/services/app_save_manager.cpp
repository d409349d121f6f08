/*
 * Holds the player's profile in memory and controls how it reaches the disk. Initialized loads it
 * or starts a new one; later changes go into Data, mostly with an event for listeners, and apart
 * from SetData and ClaimMeiRiLiBao they leave the writing to the caller. When TrySave fails,
 * _isUnwritten makes WhenWritten queue its work until a later Save succeeds. Runs whose rewards
 * are already in the profile are removed from the save slots at start and after a restore.
 */
#include "services/app_save_manager.h"

#include "config/beans.h"
#include "config/keys.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/profile_events.h"
#include "foundation/tools/list_tools.h"
#include "game/save/game_mode_default_save.h"
#include "game/save/worker_priorities.h"
#include "services/profile_ranges.h"
#include "services/save_manager.h"
#include "services/version.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/dialogs/save_failed_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/framework/ui_manager.h"

namespace WorkerPriorities = Game::Save::WorkerPriorities;

namespace {

/// Two to four numbers joined by points.
std::optional<std::vector<int>> ParseVersion(std::string_view text)
{
    std::vector<int> numbers;
    // "1.4.2" gives {1, 4, 2}; "1", "1.x" and an empty text give nothing.
    for (const std::string& part : Engine::Split(text, ".")) {
        const auto number = Engine::TryParseInt(part);
        if (!number || *number < 0)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers.size() >= 2 && numbers.size() <= 4 ? std::optional(numbers) : std::nullopt;
}

// Yields nothing on a first start, on a read error and on damage. An unreadable file stays in
// place, while a damaged one is set aside so that the next save does not replace it; damagedCopy
// changes only if that succeeds.
std::optional<AppSaveData> ReadProfile(std::filesystem::path& damagedCopy)
{
    try {
        SaveManager& saves = SaveManager::Instance();
        std::optional<AppSaveData> profile = ProfileRanges::Read(saves.ReadAppSaveFile());
        // Only a first start has no profile. The game writes none that holds nothing, so a file emptied by a failing
        // disk or another program is damage, and the player hears that the progress is gone.
        if (!profile && saves.HasAppSaveFile())
            throw Engine::DataError("the profile holds no record");
        return profile;
    } catch (const Engine::IoError& error) {
        Log::Error("[AppSaveManager][Initialized] 局外存档无法读取 {}", error.what());
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        Log::Error("[AppSaveManager][Initialized] 局外存档损坏 {}", error.what());
        Engine::Guard("setting the profile aside",
                      [&] { damagedCopy = SaveManager::Instance().SetAppSaveFileAside(); });
        return std::nullopt;
    }
}

} // namespace

void AppSaveManager::Initialized()
{
    // Without a usable profile the player starts with 5 GongXun and 10 RongYu.
    Data = ReadProfile(DamagedCopy).value_or(AppSaveData{.Resource = Amounts{{"GongXun", 5}, {"RongYu", 10}}});
    Manager::AudioManager::Instance().IsPerformanceMode = {this, &AppSaveManager::GetXnToggle};
    ApplyVolumes();
    RemovePaidRuns();
    Event::Bus().TriggerEvent<Event::UpdateSaveDataEvent>();
}

void AppSaveManager::SetData(AppSaveData data)
{
    Data = std::move(data);
    ApplyVolumes();
    // A failed write throws to the caller before the event is raised, with the new data already in
    // memory.
    Save();
    Event::Bus().TriggerEvent<Event::UpdateSaveDataEvent>();
}

void AppSaveManager::TakeRestored(AppSaveData data)
{
    // What an earlier save could not write is replaced along with the rest, and what waited for it no longer applies.
    _isUnwritten = false;
    // Dropped without being run. Unlike SetData, this method does not write the profile.
    _whenWritten.clear();
    Data = std::move(data);
    ApplyVolumes();
    RemovePaidRuns();
    Event::Bus().TriggerEvent<Event::UpdateSaveDataEvent>();
}

void AppSaveManager::Save()
{
    // If the conversion or the write throws, OnWritten is not reached, so the unwritten flag and
    // the waiting work stay as they are.
    SaveManager::Instance().AppSaveDataFile(ProfileRanges::Write(Data));
    OnWritten();
}

bool AppSaveManager::TrySave()
{
    bool isSaved = false;
    std::string failure = "保存失败";
    try {
        Save();
        // Reached only when Save returns; every exception ends in the failure branch below and a
        // false result.
        isSaved = true;
    } catch (const Engine::DataError& refusal) {
        Log::Error("[AppSaveManager][Save] 局外存档下次无法读取，未写入，原文件保留 {}", refusal.what());
        // No disk refused it: the game itself kept out what its next start would take for damage.
        failure = "保存失败：局外存档中有下次启动无法读取的内容，本次没有写入，原来的局外存档保留";
    } catch (const std::exception& error) {
        Log::Error("[AppSaveManager][Save] 局外存档保存失败 {}", error.what());
        failure = SaveManager::FailureText(error);
    } catch (...) {
        Log::CurrentException("saving the profile");
    }
    if (!isSaved) {
        // Set before the player is told, so that work handed to WhenWritten from then on waits.
        _isUnwritten = true;
        UI::TellSaveFailure(failure);
    }
    return isSaved;
}

void AppSaveManager::WhenWritten(std::function<void()> work)
{
    // The flag reports a failed TrySave, not changes that merely wait in memory; without such a
    // failure the work runs at once.
    if (_isUnwritten)
        _whenWritten.push_back(std::move(work));
    else
        Engine::Guard("finishing what waited for the profile to be written", work);
}

void AppSaveManager::WriteIfUnwritten()
{
    if (!_isUnwritten)
        return;
    try {
        // A new failure is only logged, with no dialog, and the flag stays set so that a later
        // call tries again.
        Save();
    } catch (const std::exception& error) {
        Log::Error("[AppSaveManager][Save] 局外存档仍无法保存 {}", error.what());
    }
}

void AppSaveManager::OnWritten()
{
    _isUnwritten = false;
    // The list is emptied before the work runs, so work that saves or calls WhenWritten again
    // neither disturbs the loop nor runs twice.
    for (auto& work : std::exchange(_whenWritten, {}))
        Engine::Guard("finishing what waited for the profile to be written", work);
}

void AppSaveManager::ApplyVolumes() const
{
    Manager::AudioManager::Instance().SetBgmVolume(GetBgmVolume());
    Manager::AudioManager::Instance().SetSfxVolume(GetSfxVolume());
}

void AppSaveManager::SetXnToggle(bool isOn)
{
    Data.XnToggle = isOn;
    Event::Bus().TriggerEvent<Event::UpdateXnToggleEvent>();
}

void AppSaveManager::AddTechOutsider(std::string tech)
{
    GetTechOutsiders().push_back(std::move(tech));
    Event::Bus().TriggerEvent<Event::TechOutsiderEvent>();
}

void AppSaveManager::AddResource(std::string_view key, int value)
{
    int& amount = GetResource()[key];
    // Added as double, since the sum of two ints may not fit an int. The value may be negative,
    // which is how costs are taken.
    amount = Engine::ToInt(static_cast<double>(amount) + value);
    Event::Bus().TriggerEvent(Event::AppResourceUpdate{.Key = std::string(key), .Value = amount});
}

void AppSaveManager::AddResource(const Resources& resources)
{
    for (const auto& resource : resources)
        AddResource(resource.Key, resource.Value);
}

bool AppSaveManager::IsEnoughCost(const Resources& costs)
{
    return std::all_of(costs.begin(), costs.end(),
                       [&](const auto& cost) { return GetResourceValue(cost.Key) >= cost.Value; });
}

bool AppSaveManager::MinsResources(const Resources& costs)
{
    // Everything is checked before anything is taken, so a refusal leaves all resources as they
    // were.
    if (!IsEnoughCost(costs))
        return false;
    for (const auto& cost : costs)
        AddResource(cost.Key, -cost.Value);
    return true;
}

int AppSaveManager::WriteRongYuLevel(std::string_view level, int wave)
{
    Amounts& best = GetBestRongYuLevel();
    // Read before the map changes, as the result is the gain over the old best. With a best of 12,
    // wave 15 stores 15 and returns 3, while wave 10 keeps 12 and returns 0.
    const int old = best.GetOr(level);
    if (!best.TryAdd(level, wave))
        best[level] = std::max(old, wave);
    return wave > old ? Engine::ToInt(static_cast<double>(wave) - old) : 0;
}

void AppSaveManager::SetBuildAllocInts(const BuildRows& builds)
{
    Data.BuildAllocInts = WorkerPriorities::FromOrder(builds);
}

AppSaveManager::BuildRows AppSaveManager::GetBuildAllocBuilds()
{
    return WorkerPriorities::Order(GetBuildAllocInts());
}

AppSaveManager::Keys AppSaveManager::GetBaseBuildAllocBuilds()
{
    // When the stored priorities give no base order, MinZhai comes first and JunYing second.
    return WorkerPriorities::BaseOrder(GetBuildAllocInts())
        .value_or(Keys{Manager::BuildKeys::MinZhai, Manager::BuildKeys::JunYing});
}

void AppSaveManager::AddUniqueId(std::string id)
{
    // Duplicates are not checked here, unlike in AddSettledRun.
    GetUniqueIds().push_back(std::move(id));
    Event::Bus().TriggerEvent<Event::AppUniqueIdUpdateEvent>();
}

bool AppSaveManager::IsStrengthenSkinActivated(std::string_view key)
{
    return Tools::Has(GetStrengthenSkins(), key);
}

void AppSaveManager::AddStrengthenSkin(std::string key)
{
    GetStrengthenSkins().push_back(std::move(key));
    Event::Bus().TriggerEvent<Event::UpdateSaveDataEvent>();
}

bool AppSaveManager::IsRunId(std::string_view id)
{
    // An id of exactly RunIdLimit characters still passes.
    return !id.empty() && id != Game::Save::GameModeDefaultSave::NoId && id.size() <= RunIdLimit;
}

void AppSaveManager::AddSettledRun(std::string_view id)
{
    // Unusable ids and repeats are ignored silently, so a run may be reported more than once and
    // is listed once.
    if (!IsRunId(id) || Tools::Has(GetSettledRuns(), id))
        return;
    GetSettledRuns().emplace_back(id);
}

// Hides the paid runs, removes the hidden ones from the slots, and then forgets the ids that no
// slot lists any more. If A and B are paid and a slot still lists B, A is dropped and B stays.
// When the slots cannot say what they list, every id is kept.
void AppSaveManager::RemovePaidRuns()
{
    SaveManager& slots = SaveManager::Instance();
    const bool isAnyPaid = Data.SettledRuns && !Data.SettledRuns->empty();
    if (isAnyPaid)
        slots.HideRuns(*Data.SettledRuns);
    // Called even when no run is paid, so hidden runs do not depend on this profile's list to be
    // removed.
    slots.RemoveHiddenRuns();
    if (!isAnyPaid)
        return;
    // Not before: a removal cut short between the list and the file leaves a file that the next start lists again.
    if (const auto listed = slots.ListedRunIds())
        std::erase_if(*Data.SettledRuns, [&](const std::string& id) { return !Tools::Has(*listed, id); });
}

bool AppSaveManager::IsShowUpdateVersion()
{
    const auto shown = ParseVersion(Data.UpdateVersion.value_or(""));
    // Numbers are compared from left to right, so 1.10 is newer than 1.9, which a comparison of
    // text would get wrong. A stored version that cannot be parsed counts as not shown.
    if (shown && shown >= ParseVersion(AppVersion()))
        return false;
    // Asking also marks the notice as shown, though only in memory until the profile is saved.
    Data.UpdateVersion = AppVersion();
    return true;
}

AppSaveManager::DailyGift AppSaveManager::GetMeiRiLiBaoValue()
{
    const Engine::DateTime now = Engine::WallClock::Local();
    DailyGift gift{fmt::format("{0}_{1}_{2}", now.Year, now.Month, now.Day), GiftsPerDay};
    const auto stored = Engine::Split(Data.MeiRiLiBao.value_or("0/0"), "/");
    // The count holds only for the local day it was stored on: "Y_3_5/1" leaves one claim on that
    // day and the full number on the next. The "0/0" of a new profile matches no date, and a count
    // that is not a number also gives the full number.
    if (stored.size() >= 2 && stored[0] == gift.Date)
        gift.ClaimsLeft = Engine::TryParseInt(stored[1]).value_or(GiftsPerDay);
    // Stored even when nothing is claimed, so a new day replaces the old record on the first look.
    Data.MeiRiLiBao = fmt::format("{0}/{1}", gift.Date, gift.ClaimsLeft);
    return gift;
}

bool AppSaveManager::UseMeiRiLiBaoValue()
{
    const DailyGift gift = GetMeiRiLiBaoValue();
    if (gift.ClaimsLeft <= 0)
        return false;
    Data.MeiRiLiBao = fmt::format("{0}/{1}", gift.Date, gift.ClaimsLeft - 1);
    return true;
}

void AppSaveManager::ClaimMeiRiLiBao()
{
    // The claim is used up before the resources are added, and one save then writes both, so the
    // file never holds the gift with the claim still open.
    if (!UseMeiRiLiBaoValue()) {
        UI::Toast("领取失败");
        return;
    }
    AddResource("GongXun", GiftGongXun);
    AddResource("RongYu", GiftRongYu);
    // The result is not used: after a failed write the gift stays in memory and the message below
    // still appears.
    TrySave();
    const std::string text =
        fmt::format(R"(获得: {}<sprite name="GongXun">和{}<sprite name="RongYu">)", GiftGongXun, GiftRongYu);
    UI::GetUI<UI::Panels::MessageBoxPanel>().Refresh("提示", text, "确认", {}, std::nullopt, {}).Show();
}
