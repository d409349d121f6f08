/*
 * Checks that the tables load as a whole or not at all, that damaged bytes are refused in an
 * orderly way, and that the shipped data keeps the rules the game depends on. The loading tests
 * start without tables and call Initialized themselves. ShippedTables loads them in its
 * constructor, and its tests then walk over the rows and look for one that breaks a rule. A change
 * to the data can therefore fail here without a change to the code.
 */
#include "config/config_manager.h"

#include "engine/assets/asset_store.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

namespace {

using Manager::ConfigManager;
using testing::HasSubstr;
using testing::ThrowsMessage;

using ConfigLoading = EngineFixture;

TEST_F(ConfigLoading, DamagedOrMissingTableIsNamedAndNothingIsLoaded)
{
    const std::string address = "Assets/ABAssets/Data/data_tbenemy.bytes";
    const auto load = [] { ConfigManager::Instance().Initialized(); };

    Engine::Assets().Provide(address, Engine::Assets().ReadBytes(address).substr(0, 100));
    EXPECT_THAT(load, ThrowsMessage<cfg::TableFormatError>(HasSubstr("data_tbenemy")));
    // Although a single table is cut short, none can be used afterwards.
    EXPECT_THROW(Manager::GameTables(), Engine::InvalidOperationError);

    // The engine is started afresh, so the second failure comes from the other folder and not from
    // the shortened table.
    RestartEngine();
    Engine::Assets().SetFolder(DataFolder());
    EXPECT_THAT(load, ThrowsMessage<cfg::TableFormatError>(HasSubstr("data_tbbuild")));
}

TEST_F(ConfigLoading, WeaponSlotsWaitForTheTables)
{
    auto& config = ConfigManager::Instance();
    // The slots are worked out from the tables, so asking too early throws and does not return an
    // empty list.
    EXPECT_THROW(config.GetEquipDressSlot(), Engine::InvalidOperationError);
    config.Initialized();
    EXPECT_EQ(config.GetEquipDressSlot().Count(), 4);
}

TEST_F(ConfigLoading, GarbledFileIsReadOrRefusedButNeverCrashes)
{
    const std::string file = Engine::Assets().ReadBytes("Assets/ABAssets/Data/data_tbfightroleinfo.bytes");
    // Without a seed of its own this generator yields the same sequence in every run, so a failure
    // can be repeated.
    std::minstd_rand random;
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint8_t> bytes(file.begin(), file.end());
        for (int hit = 0; hit < 3; ++hit)
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        cfg::TableBuffer buffer(bytes);
        try {
            const cfg::data::TBFightRoleInfo table(buffer);
        } catch (const cfg::TableError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

/// The rules that the game's code silently relies on, held against the tables that ship.
class ShippedTables : public EngineFixture {
public:
    ShippedTables() { ConfigManager::Instance().Initialized(); }

    static const cfg::Tables& Tables() { return Manager::GameTables(); }
};

TEST_F(ShippedTables, WeaponSlotsLeaveOutArmour)
{
    const auto& slots = ConfigManager::Instance().GetEquipDressSlot();
    EXPECT_EQ(std::set<std::string>(slots.begin(), slots.end()),
              (std::set<std::string>{"weapon_0", "weapon_10", "shield", "bow"}));
}

TEST_F(ShippedTables, EveryBuildingCanWork)
{
    const std::set<std::string> needsNoWorker = {"B_S_AA", "B_S_周围建筑添加属性_直接生效", "B_邻接建筑"};
    const cfg::data::Build& workshop = Tables().TBBuild[Manager::BuildKeys::JianZhuGongFang];
    for (const cfg::data::Build& row : Tables().TBBuild.DataList) {
        SCOPED_TRACE(row.Name);
        for (const std::string& trigger : row.TriggerKey) {
            EXPECT_EQ(row.Script, "GBuildBlockBuilder") << "only a builder binds its triggers";
            EXPECT_TRUE(row.MaxPopulation > 0 || needsNoWorker.contains(trigger)) << trigger;
        }
        // A building has either one icon for all its countries or one for each of them.
        EXPECT_TRUE(row.Icon.size() == 1 || row.Icon.size() == row.Country.size());
        EXPECT_TRUE(row.BuildCount >= 1 && row.BuildCount <= workshop.MaxPopulation);
        // The workshop is left out by address, which needs the lookup to return the very row in
        // DataList. Its weight has to be strictly the highest, so a tie fails.
        EXPECT_TRUE(&row == &workshop || row.AssignWorkWeight < workshop.AssignWorkWeight);
        EXPECT_FALSE(std::ranges::count(row.Classifieds, Manager::BuildType::HanGuoAttack) &&
                     std::ranges::count(row.Classifieds, Manager::BuildType::ChanShiWuJianZhu))
            << "the Khanate would starve in every fight";
    }
}

TEST_F(ShippedTables, EveryDishIsWorthCooking)
{
    for (const cfg::data::FoodRecipe& recipe : Tables().TBFoodRecipe.DataList) {
        int ingredients = 0;
        // A recipe is a list such as "A:2,B:1". With values of 3 and 4 that makes 3 * 2 + 4 * 1 =
        // 10, and the dish has to be worth more than 10.
        for (const std::string& entry : Engine::Split(recipe.Recipe, ",")) {
            const auto cells = Engine::Split(entry, ":");
            ingredients += Tables().TBShiWuValues[cells[0]].Value * Engine::ParseInt(cells[1]);
        }
        EXPECT_GT(Tables().TBShiWuValues[recipe.Food].Value, ingredients) << recipe.Food;
    }
}

TEST_F(ShippedTables, NoTradeRoundTripPays)
{
    // The cells of AResource are the kind, the key and the amount, so 20 units for 2 gold make 10
    // per gold.
    const auto unitsPerGold = [](const cfg::data::PostStation& offer) {
        return Engine::ParseInt(offer.AResource[2]) / offer.Gold;
    };
    for (const auto& sale : Tables().TBPostStation.DataList) {
        for (const auto& purchase : Tables().TBPostStation.DataList) {
            // Only offers for the same goods are compared, a Type 1 sale with a Type 2 purchase.
            if (sale.Type != 1 || purchase.Type != 2 || sale.AResource[1] != purchase.AResource[1])
                continue;
            EXPECT_EQ(sale.AResource[0], "Resource") << "bought food is held whole, sold food only in part";
            // One gold must cost more units when selling than it buys back. Selling 20 and getting
            // 10 for it is a loss, as intended; equal rates fail too.
            EXPECT_GT(unitsPerGold(sale), unitsPerGold(purchase)) << sale.AResource[1];
        }
    }
}

TEST_F(ShippedTables, OnlyTheLastDifficultyIsEndlessAndTheFirstDropsNoSkulls)
{
    std::set<std::string> endless;
    std::set<std::string> withSkulls;
    for (const cfg::data::Levels& wave : Tables().TBLevels.DataList) {
        // One endless wave is enough to count its whole group, and one enemy with TouGu among its
        // drops does the same for the skulls.
        if (wave.IsLevelEndless)
            endless.insert(wave.Group);
        for (const auto& enemies : wave.WaveInfo.Create) {
            if (std::ranges::count(Tables().TBEnemy[enemies.Key].KillDrop, "TouGu"))
                withSkulls.insert(wave.Group);
        }
    }
    // A std::set is sorted, so the names can be listed in order.
    EXPECT_THAT(endless, testing::ElementsAre("D5"));
    EXPECT_THAT(withSkulls, testing::ElementsAre("D2", "D3", "D4", "D5"));
}

} // namespace
