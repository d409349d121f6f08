/*
 * Picks the one building the town should go for next, as a key and a tile. NextProject asks a
 * fixed list of needs in order and takes the first that yields a site, so a later need gets its
 * turn when the earlier ones are met or have nowhere to build. Fixed counts per stage come from
 * the quota tables, while food, beds, tents and walls are worked out from current numbers. Nothing
 * is remembered between calls: each one reads the running game afresh through the Town helpers.
 */
#include "support/game/player/build_order.h"

#include "config/economy_records.h"
#include "config/keys.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "gas/game/attribute_sets.h"
#include "support/game/player/garrison.h"
#include "support/game/player/town.h"

namespace Player {
namespace {

using namespace Town;
namespace Keys = Manager::BuildKeys;

/// How many of a building the town should have in each stage.
struct Quota {
    std::string_view Key;
    // Indexed by Stage(), so stages run from 0 to 4. The numbers are totals that should stand, not
    // additions for that stage.
    std::array<int, 5> ByStage;
};

/// What has to stand before the first soldier.
constexpr Quota Foundations[] = {
    {Keys::JianZhuGongFang, {1, 1, 1, 1, 1}},
    {Keys::FaMuYingDi, {2, 2, 2, 2, 2}},
    {Keys::CaiShiChang, {1, 1, 1, 1, 1}},
};

// Rows are tried from first to last, and a key may return with a higher total. In stage 2 the
// first RongLu row asks for two, and the later one asks for a third after the rows between have
// had their turn.
constexpr Quota Industry[] = {
    {Keys::ShouLieYingDi, {0, 1, 1, 1, 1}}, {Keys::XueZheXiaoWu, {1, 2, 2, 2, 2}}, {Keys::RongLu, {0, 1, 2, 2, 2}},
    {Keys::CaiShiChang, {1, 3, 3, 3, 3}},   {Keys::FaMuYingDi, {2, 3, 4, 4, 4}},   {Keys::LueJinMaTou, {1, 2, 2, 3, 3}},
    {Keys::RongLu, {0, 2, 3, 4, 5}},        {Keys::WaMeiYingDi, {0, 0, 0, 1, 1}},  {Keys::TanYao, {0, 0, 1, 2, 2}},
    {Keys::GaoJiRongLu, {0, 0, 1, 3, 4}},
};

constexpr Quota Comforts[] = {
    {Keys::MoFaXiaoWu, {0, 1, 1, 2, 2}}, {Keys::GuanFu, {1, 2, 3, 3, 3}},       {Keys::TouShiJi, {0, 1, 2, 3, 4}},
    {Keys::ShiChang, {0, 1, 2, 2, 2}},   {Keys::XueZheXiaoWu, {1, 3, 3, 3, 3}}, {Keys::TaoJinYingDi, {0, 0, 0, 0, 1}},
};

// Indexed by stage, 0 to 3.
constexpr std::array Walls{Keys::MuChengQiang, Keys::ShiChengQiang, Keys::ZhuanChengQiang, Keys::KuLouZhuanChengQiang};

/// How much it hurts to put a building that could stand elsewhere beside that terrain.
int TerrainValue(std::string_view key)
{
    if (key == Keys::DaShiDui || key == Keys::TieKuangDong)
        return 8;
    if (key == Keys::SenLin1 || key == Keys::YeZhuLin || key == Keys::MeiKuangDong || key == Keys::JinKuangDong)
        return 4;
    // The comparison binds tighter than the conditional, so either key gives 2.
    return key == Keys::GuoLin1 || key == Keys::CaoChang ? 2 : 0;
}

// Lower is better, and the result may be negative. A reserved tile beside one DaShiDui costs 20 +
// 8 = 28, while an unreserved tile for MaiTian between two other MaiTian costs -2, which draws the
// fields together.
int TileCost(std::string_view key, Vec2i tile)
{
    int cost = Garrison::IsReserved(tile) ? 20 : 0;
    for (const Vec2i& side : Sides(tile)) {
        cost += TerrainValue(KeyAt(side));
        if (key == Keys::MaiTian && (KeyAt(side) == key || KeyAt(side) == Keys::NongShe))
            --cost;
    }
    return cost;
}

Wish Site(std::string_view key)
{
    if (!IsOffered(key))
        return {};
    std::vector<Vec2i> tiles = AllowedTiles(key);
    // In stage 0 a reserved tile is only dear. Later it is ruled out, because the yards need their
    // exact places.
    if (Stage() > 0)
        std::erase_if(tiles, Garrison::IsReserved);
    if (tiles.empty())
        return {};
    // The list must not be empty here, hence the return above. Among equal costs the first tile
    // wins.
    return Project{std::string(key), std::ranges::min(tiles, {}, [&](Vec2i tile) { return TileCost(key, tile); })};
}

Wish FirstUnmet(std::span<const Quota> quotas)
{
    for (const Quota& quota : quotas) {
        if (Count(quota.Key) >= quota.ByStage[static_cast<std::size_t>(Stage())])
            continue;
        // A quota without a site is passed over, so that it does not hold up the rows behind it.
        if (Wish site = Site(quota.Key))
            return site;
    }
    return {};
}

Wish MoreFood(int wanted)
{
    if (Food() >= wanted)
        return {};

    const auto& larder = Mode().Attribute();
    const auto has = [](const auto& food, float portions) { return food.CurrentValue() >= portions; };
    const bool hasSideDish = has(larder.GRou, 8) || has(larder.GShuiGuo, 16);
    // Ordered by preference. The flag tells whether a kind is worth asking for now; Site still
    // checks that it is offered and has a tile. CanGuan, for one, needs 8 GMianBao together with 8
    // GRou or 16 GShuiGuo.
    const std::pair<std::string_view, bool> choices[] = {
        {Keys::CanGuan, has(larder.GMianBao, 8) && hasSideDish},
        {Keys::MoFangKaoLu, has(larder.GXiaoMai, 14)},
        {Keys::DiaoYuMaTou, true},
        {Keys::YuMinXiaoWu, true},
        {Keys::MuChang, true},
        {Keys::ShouLieYingDi, Count(Keys::ShouLieYingDi) == 0 || Stage() > 1},
        {Keys::CaiJiYingDi, true},
        {Keys::NiuPeng, Count(Keys::NiuPeng) < Count(Keys::MoFangKaoLu) || !IsOffered(Keys::MoFangKaoLu)},
        {Keys::JiShe, Count(Keys::JiShe) == 0 || !IsOffered(Keys::MoFangKaoLu)},
        {Keys::MaiTian, true},
    };
    for (const auto& [key, isUseful] : choices) {
        if (Wish site = isUseful ? Site(key) : Wish())
            return site;
    }
    return {};
}

int SoldiersWanted()
{
    // Gives 10 before the first victory, then 19, 28 and so on.
    return 10 + 9 * WavesBeaten();
}

Wish MoreBeds()
{
    // Counts as full two places early: with 40 beds, from 38 residents on. Beds are added only
    // while there are more jobs than beds.
    const bool isFull = Mode().Attribute().GJuMin.CurrentValue() + 2 >= static_cast<float>(Beds());
    return isFull && Jobs() > Beds() ? Site(Mode().GetMinZhai()) : Wish();
}

/// The Khanate's army is whoever does not have to stay at work, so its tents must hold both.
Wish MoreTents()
{
    // With a capacity of 30 and 25 jobs, the tents must hold 30 + 12 = 42.
    const bool isShort = Beds() < Garrison::Capacity() + Jobs() / 2;
    return CountryHelper::IsQuanMinJieBing(Country()) && isShort ? Site(Mode().GetMinZhai()) : Wish();
}

Wish NextWall()
{
    const GBuildBlockBase* broken = Mode().GetOnePoSunChengQiang();
    if (!broken)
        return {};
    return Project{std::string(Walls.at(static_cast<std::size_t>(Stage()))), broken->XY};
}

} // namespace

Wish NextProject()
{
    // The order is the priority, and a need is evaluated only when its turn comes. Food is asked
    // for twice: early for the people expected soon, where 50 residents in stage 2 with room for
    // 55 make min(55, 60) = 55, and late for a surplus, where 50 residents make 62.
    const std::function<Wish()> needs[] = {
        [] { return FirstUnmet(Foundations); },
        MoreBeds,
        [] { return MoreFood(std::min(Mode().MaxRenKo(), Mode().RenKo() + 4 + 3 * Stage())); },
        [] { return Garrison::Expand(SoldiersWanted()); },
        [] { return FirstUnmet(Industry); },
        Garrison::Improve,
        MoreTents,
        [] { return FirstUnmet(Comforts); },
        // Spare food speeds growth and raises the soldiers' attack.
        [] { return MoreFood(Mode().RenKo() * 5 / 4); },
        NextWall,
    };
    for (const auto& need : needs) {
        if (Wish wish = need())
            return wish;
    }
    return {};
}

} // namespace Player
