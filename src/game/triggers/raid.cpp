/*
 * Runs the raid: when the interval fires, it draws the next delay and compares the town's
 * population with the threshold. At or above the threshold, residents are spent and the scarcest
 * unlocked resources are topped up through Output; below it, people are added up to the capacity.
 * The drawn delay is kept in _currentDelay, which GetDelay hands back, so a value must be drawn
 * before the base timer starts.
 */
#include "config/keys.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/tools/list_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "game/triggers/kind_support.h"
#include "game/triggers/producers.h"

#include <fmt/core.h>

namespace Game::Trigger::Build {
namespace {

// Row numbers of the parameter, each read at cell 0. The gift rows begin at ResourceRowStart, 6,
// right after GiftCount, so a row added here has to move that constant too.
enum RaidRow { OneEnd, OtherEnd, Threshold, ResidentsTaken, RefillPercent, GiftCount };

} // namespace

std::string TB_S_JieLue::GetDes()
{
    const auto weeks = [this](int row) {
        return Engine::TrimmedText(GameTools::TimeToWeeklyFloat(GetP2DFloat(row, 0)));
    };
    const std::string threshold = Engine::TrimmedText(GetP2DFloat(Threshold, 0));
    std::vector<std::string> gifts;
    for (const int row : FilledRows(ResourceRowStart))
        gifts.push_back(std::to_string(GetP2DInt(row, 1)) + SpriteTag(GetP2DString(row, 0)));

    std::string text = HasFixedPeriod() ? fmt::format("每{0}周劫掠一次：", weeks(OneEnd))
                                        : fmt::format("每{0}-{1}周随机劫掠一次：", weeks(OneEnd), weeks(OtherEnd));
    text += fmt::format("人口>={0}%时消耗{1}人并补充较少的", threshold, GetP2DInt(ResidentsTaken, 0));
    text += Engine::Join(gifts, "、") + fmt::format("中最少的{0}种；", GetP2DInt(GiftCount, 0));
    return text + fmt::format("人口<{0}%时补充总人口上限{1}%的人口", threshold,
                              Engine::TrimmedText(GetP2DFloat(RefillPercent, 0)));
}

std::vector<std::string> TB_S_JieLue::NamedResources() const
{
    std::vector<std::string> keys;
    for (const int row : FilledRows(ResourceRowStart))
        keys.push_back(GetP2DString(row, 0));
    return keys;
}

void TB_S_JieLue::OnBuildStartTrigger()
{
    _currentDelay = GetRandomDelay();
    TimedProducer::OnBuildStartTrigger();
}

bool TB_S_JieLue::HasFixedPeriod() const
{
    return std::abs(GetP2DFloat(OneEnd, 0) - GetP2DFloat(OtherEnd, 0)) < 0.0001f;
}

float TB_S_JieLue::GetRandomDelay() const
{
    // The two ends may stand in either order: 30 and 20 give the range 20 to 30.
    const auto [lower, upper] = std::minmax({GetP2DFloat(OneEnd, 0), GetP2DFloat(OtherEnd, 0)});
    return HasFixedPeriod() ? lower : Engine::Random::Range(lower, upper);
}

float TB_S_JieLue::GetPopulationRatio()
{
    const auto capacity = static_cast<float>(Mode().MaxRenKo());
    // A capacity of zero counts as 0%, which avoids dividing by it.
    return capacity > 0 ? static_cast<float>(Mode().RenKo()) * 100 / capacity : 0;
}

void TB_S_JieLue::OnInterval()
{
    BuildOutputTime->Delay = _currentDelay = GetRandomDelay();
    const int population = Mode().RenKo();
    const int capacity = Mode().MaxRenKo();

    if (GetPopulationRatio() >= GetP2DFloat(Threshold, 0)) {
        // A town over the threshold with fewer people than the price pays nothing and gets
        // nothing; it is not refilled either.
        if (const int taken = GetP2DInt(ResidentsTaken, 0); population >= taken) {
            Mode().SetRenKo(population - taken);
            ReplenishScarceResources(GetP2DInt(GiftCount, 0));
        }
        return;
    }
    // The share is of the capacity, not of the present population. With a capacity of 200, a
    // refill of 15% and a threshold of 90%, 150 people become 180, while 175 stop at 200.
    const int newcomers = Engine::ToInt(GetP2DFloat(RefillPercent, 0) * static_cast<float>(capacity) / 100);
    if (newcomers > 0 && population < capacity)
        Mode().SetRenKo(std::min(population + newcomers, capacity));
}

std::vector<std::string> TB_S_JieLue::GetUnlockedResourceKeys()
{
    using namespace Manager::ResourceKeys;
    // The stage index from which each resource counts as unlocked; at index 3 that is iron, coal
    // and steel, beside the wood and stone of every stage.
    constexpr std::pair<const char*, int> firstStages[] = {{Iron, 1}, {Coal, 3}, {Steel, 3}, {HuangJin, 4}};

    std::vector<std::string> keys{Wood, Stone};
    for (const auto& [key, stage] : firstStages) {
        if (Mode().Save->GetStageIndex() >= stage)
            keys.emplace_back(key);
    }
    return keys;
}

void TB_S_JieLue::ReplenishScarceResources(int count)
{
    const auto unlocked = GetUnlockedResourceKeys();
    std::vector<int> rows = FilledRows(ResourceRowStart);
    std::erase_if(rows,
                  [&](int row) { return !::Tools::Has(unlocked, GetP2DString(row, 0)) || GetP2DInt(row, 1) <= 0; });

    const auto stock = [this](int row) { return Mode().Save->GetResource(GetP2DString(row, 0)); };
    // Stocks are ranked once, before any gift, and rows with equal stock keep their order in the
    // parameter.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return stock(a) < stock(b); });
    // More gifts than rows start over from the scarcest: five gifts over three rows go to 0, 1, 2,
    // 0, 1. The check for empty rows also keeps the remainder from dividing by zero.
    for (int gift = 0; gift < count && !rows.empty(); ++gift) {
        const int row = rows[gift % rows.size()];
        Output(GetP2DString(row, 0), GetP2DInt(row, 1));
    }
}

} // namespace Game::Trigger::Build
