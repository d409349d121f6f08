/*
 * Sets up the mode's attribute set and ties its changes to the rest of the mode. InitAsc applies
 * the preset, registers change handlers, sets the market cap and loads starting values from the
 * global config. From then on a changed attribute runs its handlers, and OnAttributeChanged turns
 * that into an event on the bus. ApplyCustomEffect and RemoveEffect change attributes later
 * through the same ASC.
 */
#include "config/config_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "game/mode/game_mode_default.h"
#include "gas/game/attr_set_lib.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/ability_system_component.h"
#include "services/app_save_manager.h"

namespace Game::Modes::Default {
namespace {

constexpr const char* LuxuryMarketSkin = "豪华市场";
/// The most that markets add to the growth rate, in percent.
constexpr float MarketGrowthCap = 360;
constexpr float LuxuryMarketGrowthCap = 800;
constexpr float LuxuryMarketBonus = 40;

} // namespace

GAS::Runtime::AS_GameModeDefaultAttribute& GameModeDefault::Attribute() const
{
    const auto attributes = ASC->AttrSet<GAS::Runtime::AS_GameModeDefaultAttribute>();
    if (!attributes)
        throw Engine::InvalidOperationError("the mode has no attributes yet");
    return *attributes;
}

void GameModeDefault::InitAsc()
{
    // Must come before Attribute(), which throws while ASC holds no set.
    GAS::Runtime::InitWithPreset(*ASC, 1);
    auto& set = Attribute();
    const auto watch = [this](std::initializer_list<AttributeBase*> attributes, auto handler) {
        for (AttributeBase* attribute : attributes)
            attribute->RegisterPostCurrentValueChange({this, handler});
    };

    // An attribute may stand in several lists and then runs several handlers: GJuMinMax raises the
    // update event and also calls OnRenKoLimitChanged.
    watch({&set.GJuMin, &set.GJuMinMax, &set.GShiBing, &set.GShiBingMax, &set.GJuMinWorker},
          &GameModeDefault::OnAttributeChanged);
    watch({&set.GJuMinMax, &set.GShiBingMax}, &GameModeDefault::OnRenKoLimitChanged);

    const bool hasLuxuryMarket = AppSaveManager::Instance().IsStrengthenSkinActivated(LuxuryMarketSkin);
    set.SetMaxGShiChangJuMinUpdateXiaoLv(hasLuxuryMarket ? LuxuryMarketGrowthCap : MarketGrowthCap);
    if (hasLuxuryMarket) {
        // Held by reference, since the trigger is given the row's address; a copy would die with
        // this block and leave that address dangling.
        const BuildRow& market = Manager::GameTables().TBBuild[Manager::BuildKeys::ShiChang];
        AddBuildTrigger2D(LuxuryMarketSkin,
                          {.Build = &market, .Index = 0, .X = 0, .Y = 1, .Z = -1, .Value = LuxuryMarketBonus});
        UpdateBuildTriggers();
    }

    watch({&set.GShiChangJuMinUpdateXiaoLv},
          &GameModeDefault::OnGShiChangJuMinUpdateXiaoLvRegisterPostCurrentValueChange);
    watch({&set.GJuMin, &set.GShiBing, &set.GShiWuZhi}, &GameModeDefault::OnGCanTingUpdateJuMinUpdateXiaoLv);
    watch({&set.GShuiGuo, &set.GShiWuZhi}, &GameModeDefault::OnAttributeChanged);
    watch({&set.GShiWuZhi}, &GameModeDefault::OnRenKoLimitChanged);

    const cfg::data::Global& global = Manager::ConfigManager::Instance().Global();
    // None of these three attributes is watched above, so setting them runs none of the handlers
    // registered here.
    set.InitGJuMinUpdateTimeMax(global.JuMinUpdateTimeMax);
    set.InitGJuMinUpdateCount(1);
    set.InitGAlliesTime(global.AlliesUpdateTimeMax);
}

void GameModeDefault::OnAttributeChanged(AttributeBase& /*attribute*/, float /*oldValue*/, float /*newValue*/)
{
    // The event carries no values, so listeners have to read the attributes themselves.
    Event::Bus().TriggerEvent<Event::GameModeAttributeUpdate>();
}

// Hands back the spec of the applied effect; keep it, as RemoveEffect needs it to undo the change.
GAS::Runtime::EffectSpecRef GameModeDefault::ApplyCustomEffect(std::string_view attribute, float value)
{
    constexpr int modeRole = 0;
    return ASC->ApplyGameplayEffectToSelf(
        Tools::GasTools::GetEffectCustom(modeRole, attribute, value, false, "自定义"));
}

void GameModeDefault::RemoveEffect(EffectSpecRef spec)
{
    ASC->RemoveGameplayEffect(spec);
}

} // namespace Game::Modes::Default
