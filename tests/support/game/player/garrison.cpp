/*
 * Plans the army's quarters and tells how many soldiers they can send. In stage 0 Expand falls
 * through to ExpandCamp, which rates the tiles left of the first stage's limit; later Yards gives
 * fixed centres, and Expand and Improve walk their corners until they meet a step to take. Best
 * chooses the kind of workshop for a place from what is offered and supplied, so the same plan
 * moves on as better kinds appear. The plan is not stored: progress is read from the board, so one
 * step has to be carried out before the next call can offer another.
 */
#include "support/game/player/garrison.h"

#include "config/keys.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "gas/game/attribute_sets.h"
#include "support/game/player/town.h"

namespace Player::Garrison {
namespace {

using namespace Town;
namespace Keys = Manager::BuildKeys;

enum class Trade { Melee, Ranged, Armour, Horses };

// Find returns pointers into the table of these, and Retool compares their addresses, so the order
// of the rows is also their ranking.
struct Workshop {
    std::string_view Key;
    Trade Makes;
    std::string_view Product;
    /// The building without which it has nothing to work with.
    std::string_view Supplier;
};

/// The best of each trade first.
constexpr Workshop Workshops[] = {
    {Keys::DuanZaoGongFang, Trade::Melee, "GangJian", Keys::GaoJiRongLu},
    {Keys::TieJiangPu, Trade::Melee, "TieJian", Keys::RongLu},
    {Keys::MuJiangPu, Trade::Melee, "MuGun", Keys::FaMuYingDi},
    {Keys::GangNuGongFang, Trade::Ranged, "GangNu", Keys::GaoJiRongLu},
    {Keys::NuGongFang, Trade::Ranged, "Nu", Keys::RongLu},
    {Keys::GongJianGonFang, Trade::Ranged, "GongJian", Keys::FaMuYingDi},
    {Keys::BanJiaPu, Trade::Armour, "BanJia", Keys::GaoJiRongLu},
    {Keys::LianJiaPu, Trade::Armour, "LianJia", Keys::RongLu},
    {Keys::CaiFengPu, Trade::Armour, "PiJia", Keys::FaMuYingDi},
    {Keys::MaPeng, Trade::Horses, "Ma", Keys::FaMuYingDi},
};

// The yards take up this row and one on either side, rows 2 to 4.
constexpr int MiddleRow = 3;
/// From the centre of a yard, in the order in which they are built.
constexpr Vec2i Corners[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
/// A new workshop needs about this long to equip its barracks.
constexpr float RetoolingSeconds = 170;

// Returns null for a key that is no workshop, which includes the empty key of a bare tile.
const Workshop* Find(std::string_view key)
{
    const auto* found =
        std::find_if(std::begin(Workshops), std::end(Workshops), [&](const Workshop& shop) { return shop.Key == key; });
    return found == std::end(Workshops) ? nullptr : found;
}

/// Whether there are materials for one more workshop of the kind. Only steel is ever short.
bool IsSupplied(const Workshop& wanted)
{
    // The three kinds that use GaoJiRongLu share this limit. With one furnace and two such shops a
    // third is still supplied; with three standing, a fourth is not, and Best moves on to a lower
    // kind.
    constexpr int shopsPerBlastFurnace = 3;
    int shops = 0;
    for (const Workshop& shop : Workshops)
        shops += shop.Supplier == Keys::GaoJiRongLu ? Count(shop.Key) : 0;
    const int suppliers = Count(wanted.Supplier);
    return wanted.Supplier == Keys::GaoJiRongLu ? shops < shopsPerBlastFurnace * suppliers : suppliers > 0;
}

const Workshop& Best(Trade trade)
{
    // The table lists better kinds first, so the first match is the best one.
    for (const Workshop& shop : Workshops) {
        if (shop.Makes == trade && IsOffered(shop.Key) && IsSupplied(shop))
            return shop;
    }
    // Ranged falls back to melee, and melee to MuJiangPu, so the recursion is one step deep.
    // Horses fall back to an armour shop, so the result may make something other than the trade
    // asked for. Both fallback keys are in the table, which keeps the dereference valid.
    return trade == Trade::Ranged ? Best(Trade::Melee)
                                  : *Find(trade == Trade::Melee ? Keys::MuJiangPu : Keys::CaiFengPu);
}

std::string Barracks()
{
    return Mode().GetJunYing();
}

bool IsInCamp(Vec2i tile)
{
    return tile.x < Mode().YesStageXTile[0];
}

int Bunks(Vec2i barracks)
{
    // The larger of the two maxima counts, so a kind of barracks that fills just one of them is
    // still measured. The tile must hold a building.
    return std::max(At(barracks)->ShiBingMax(), At(barracks)->JuMinMax());
}

// The sides may lie off the board, so the test has to cope with that; KeyAt answers with an empty
// key there.
int CountSides(Vec2i tile, const std::function<bool(Vec2i)>& test)
{
    const auto sides = Sides(tile);
    return static_cast<int>(std::count_if(sides.begin(), sides.end(), test));
}

bool IsWeaponShop(Vec2i tile)
{
    const Workshop* shop = Find(KeyAt(tile));
    return shop && (shop->Makes == Trade::Melee || shop->Makes == Trade::Ranged);
}

bool IsBarracks(Vec2i tile)
{
    return KeyAt(tile) == Barracks();
}

// Adds each barracks once, however many matching shops touch it.
int SumBunks(const std::function<bool(Vec2i)>& isCounted)
{
    int bunks = 0;
    for (const GBuildBlockBase* barracks : Mode().GetBuildsByInfo(Barracks()))
        bunks += isCounted(barracks->XY) ? Bunks(barracks->XY) : 0;
    return bunks;
}

int CampCapacity()
{
    return SumBunks([](Vec2i tile) { return IsInCamp(tile) && CountSides(tile, IsWeaponShop) > 0; });
}

bool HasStatue(int column)
{
    constexpr std::string_view statues[] = {Keys::PoSunShengXiang, Keys::ShengXiang, Keys::PoSunShiHuanXiang,
                                            Keys::ShiHuanXiang};
    return Tools::Has(statues, KeyAt({column, MiddleRow - 1})) || Tools::Has(statues, KeyAt({column, MiddleRow + 1}));
}

/// The centres of the yards inside the wall.
std::vector<Vec2i> Yards()
{
    std::vector<Vec2i> yards;
    // There is one yard for each stage from 1 up to the current one, so stage 0 has none.
    for (int stage = 1; stage <= Stage(); ++stage) {
        // If the stage's limit were column 20, the centre would be 18 and the yard would span
        // columns 17 to 19.
        Vec2i centre(Mode().YesStageXTile[static_cast<std::size_t>(stage)] - 2, MiddleRow);
        // The second stage is a column wider, which leaves room to step aside from its statue.
        if (stage == 1 && (HasStatue(centre.x) || HasStatue(centre.x + 1)))
            --centre.x;
        yards.push_back(centre);
    }
    return yards;
}

Wish BestTile(std::string_view key, const std::function<int(Vec2i)>& rate)
{
    Wish best;
    for (const Vec2i& tile : AllowedTiles(key)) {
        // A tile has to rate above 0 to be taken at all, and among equals the first one stays.
        if (IsInCamp(tile) && rate(tile) > (best ? rate(best->Tile) : 0))
            best = Project{std::string(key), tile};
    }
    return best;
}

bool IsInland(Vec2i tile)
{
    return std::abs(tile.y - MiddleRow) <= 1;
}

Wish ExpandCamp()
{
    // One weapon shop beside an inland tile rates 2, as much as two beside an outer one.
    const auto besideWeapons = [](Vec2i tile) { return CountSides(tile, IsWeaponShop) * (IsInland(tile) ? 2 : 1); };
    if (Wish barracks = BestTile(Barracks(), besideWeapons))
        return barracks;
    // Rates a place for a carpenter by the barracks it could serve: those already beside it and
    // the free inland tiles where more could go.
    const auto room = [](Vec2i tile) {
        return CountSides(tile, [](Vec2i side) { return (IsFree(side) && IsInland(side)) || IsBarracks(side); });
    };
    // Reached when no allowed camp tile touches a weapon shop. The second carpenter opens new
    // sides for barracks, and there it ends.
    return Count(Keys::MuJiangPu) < 2 ? BestTile(Keys::MuJiangPu, room) : Wish();
}

// An occupied tile yields nothing, whatever stands there, so callers move on to their next step.
Wish Fill(Vec2i tile, std::string_view key)
{
    return IsFree(tile) ? Wish({std::string(key), tile}) : Wish();
}

// Both barracks on one side of a yard share the weapon shop between them.
Trade WeaponsFor(Vec2i corner)
{
    return corner.x < 0 ? Trade::Melee : Trade::Ranged;
}

/// Half of the Khanate's army rides.
Trade GearFor(Vec2i corner)
{
    return corner.y < 0 && CountryHelper::IsHanGuo(Country()) ? Trade::Horses : Trade::Armour;
}

/// The first workshop of a better kind goes on an empty place, where it can build up a stock undisturbed.
Wish Pioneer()
{
    for (const Vec2i& yard : Yards()) {
        const std::pair<Vec2i, Trade> places[] = {
            {{-1, 0}, Trade::Melee}, {{1, 0}, Trade::Ranged}, {{0, 1}, Trade::Armour}};
        for (const auto& [offset, trade] : places) {
            const Workshop& best = Best(trade);
            // Kinds supplied by FaMuYingDi are the basic ones and are left to Expand and Improve.
            // Once one shop of the better kind stands, the count is no longer 0 and further ones
            // come through Retool.
            if (best.Supplier != Keys::FaMuYingDi && Count(best.Key) == 0 && IsFree(yard + offset))
                return IsFree(yard) ? Fill(yard, Keys::CangKu) : Fill(yard + offset, best.Key);
        }
    }
    return {};
}

/// What a place of a yard should hold instead of what it does, if anything.
Wish Retool(Vec2i tile, Trade trade)
{
    const Workshop& best = Best(trade);
    if (IsFree(tile))
        return Fill(tile, best.Key);
    const Workshop* standing = Find(KeyAt(tile));
    // A smaller address means a better row. A standing TieJiangPu is kept when Best can only offer
    // MuJiangPu, for example because it is no longer supplied. A shop of another trade is not
    // protected by its rank, and a building that is no workshop is left alone.
    if (!standing || (standing->Makes == best.Makes && standing <= &best))
        return {};
    // The old stock is of no use to these barracks afterwards, so the new has to be there by the next wave.
    const bool isStocked = Stock(best.Product) >= Demand(best.Key) + 15;
    // Without any shop of the new kind there may be no stock to wait for, so time stands in for
    // it. With a demand of 40, the other way needs 55 in stock.
    const bool isFirst = Count(best.Key) == 0 && SecondsToNextWave() > RetoolingSeconds;
    // This wish may name an occupied tile, so the old shop has to be pulled down before placing.
    return isStocked || isFirst ? Wish({std::string(best.Key), tile}) : Wish();
}

} // namespace

int Capacity()
{
    // A barracks without a weapon shop beside it adds nothing, even if it has beds.
    return SumBunks([](Vec2i tile) { return CountSides(tile, IsWeaponShop) > 0; });
}

int Demand(std::string_view workshop)
{
    return SumBunks(
        [&](Vec2i tile) { return CountSides(tile, [&](Vec2i side) { return KeyAt(side) == workshop; }) > 0; });
}

std::string_view Product(std::string_view workshop)
{
    const Workshop* shop = Find(workshop);
    return shop ? shop->Product : std::string_view();
}

bool IsReserved(Vec2i tile)
{
    // Keeps the inland tiles beside the camp's weapon shops for barracks.
    if (Stage() == 0)
        return IsInland(tile) && CountSides(tile, IsWeaponShop) > 0;
    // Covers the whole block of three by three around each centre, including places not yet built
    // on.
    return IsInland(tile) && std::ranges::any_of(Yards(), [&](Vec2i yard) { return std::abs(yard.x - tile.x) <= 1; });
}

Wish Expand(int soldiers)
{
    // From stage 3 on the camp no longer counts, so the yards must reach the number by themselves
    // before Surplus gives the camp up.
    if (Capacity() - (Stage() >= 3 ? CampCapacity() : 0) >= soldiers)
        return {};
    for (const Vec2i& yard : Yards()) {
        // For each corner the warehouse comes first, then the weapon shop, then the barracks, so
        // that new barracks have a shop beside them from the start.
        for (const Vec2i& corner : Corners) {
            const Vec2i weapons = yard + Vec2i(corner.x, 0);
            for (const Wish& step : {Fill(yard, Keys::CangKu), Fill(weapons, Best(WeaponsFor(corner)).Key),
                                     Fill(yard + corner, Barracks())}) {
                if (step)
                    return step;
            }
        }
    }
    return Stage() == 0 ? ExpandCamp() : Wish();
}

Wish Improve()
{
    if (Wish pioneer = Pioneer())
        return pioneer;
    for (const Vec2i& yard : Yards()) {
        for (const Vec2i& corner : Corners) {
            // Gear is planned only for barracks that already stand.
            if (!IsBarracks(yard + corner))
                continue;
            for (const Wish& step : {Fill(yard, Keys::CangKu), Retool(yard + Vec2i(corner.x, 0), WeaponsFor(corner)),
                                     Retool(yard + Vec2i(0, corner.y), GearFor(corner))}) {
                if (step)
                    return step;
            }
        }
    }
    // The rest is for the camp alone, which gets a single CaiFengPu, on the tile that touches the
    // most barracks.
    if (Stage() > 0 || Count(Keys::CaiFengPu) > 0)
        return {};
    return BestTile(Keys::CaiFengPu, [](Vec2i tile) { return CountSides(tile, IsBarracks); });
}

std::optional<Vec2i> Surplus()
{
    const float soldiers = Mode().Attribute().GShiBing.CurrentValue();
    // With a capacity of 60, of which 18 in the camp, up to 42 soldiers fit in the yards and the
    // camp may go.
    if (Stage() < 3 || static_cast<float>(Capacity() - CampCapacity()) < soldiers)
        return {};
    std::optional<Vec2i> surplus;
    // Later matches overwrite earlier ones, so a call names one building, the last that the walk
    // meets.
    Mode().Block->For([&](Vec2i tile) {
        if (IsInCamp(tile) && (Find(KeyAt(tile)) || KeyAt(tile) == Keys::JunYing))
            surplus = tile;
    });
    return surplus;
}

} // namespace Player::Garrison
