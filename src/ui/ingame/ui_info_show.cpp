/*
 * Draws one counter, with its icon, text, width and colour chosen by Key. Bus messages only set
 * flags, and OnFrame does the work, so many changes in one frame cost one refresh. Key must be set
 * before OnCreated, which picks the icons, draws once and then subscribes. Names of the
 * enumerators double as sprite names and resource keys, so renaming one changes what is loaded and
 * counted.
 */
#include "ui/ingame/ui_info_show.h"

#include "config/keys.h"
#include "engine/core/number_text.h"
#include "foundation/events/ui_events.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_mode_default.h"
#include "game/units/formation/camp_info.h"
#include "gas/game/attribute_sets.h"
#include "gas/runtime/ability_system_component.h"
#include "ui/common/explain.h"
#include "ui/common/sprites.h"
#include "ui/framework/ui_manager.h"
#include "ui/popups/shi_wu_zhi_info_panel.h"

#include <fmt/core.h>

namespace UI::Panels::General {
namespace {

using InfoType = UIInfoShow::InfoType;

constexpr float TextHeight = 30;
constexpr Color FoodShort = Color::FromRgb(0xff9d9a);
constexpr Color FoodAmple = Color::FromRgb(0xa9d190);

std::string Shown(const GAS::Runtime::AttributeBase& attribute)
{
    return Engine::FloatText(attribute.CurrentValue());
}

std::string YurtText(const GameModeDefault& mode)
{
    // Fighters are the idle residents plus those working in the HanGuoAttack buildings; everyone
    // else stays at home. With 50 people, 20 idle, 5 in such buildings and a limit of 60, the text
    // is "25/25/50/60".
    int fighting = mode.IdleJuMinPopulation();
    for (GBuildBlockBase* build : mode.GetTbBuildByGBuildBlockByClassifiedsId({Manager::BuildType::HanGuoAttack})) {
        if (const auto* workplace = dynamic_cast<const GBuildBlockAchieve*>(build))
            fighting += workplace->JuMinWorker();
    }
    return fmt::format("{}/{}/{}/{}", mode.RenKo() - fighting, fighting, mode.RenKo(), mode.MaxRenKo());
}

std::optional<std::string> TextOf(InfoType key, GameModeDefault& mode)
{
    const auto& numbers = mode.Attribute();
    // Takes a pointer to a formation member so that the three troop counters share the null check;
    // without a camp they show 0.
    const auto members = [camp = mode.PlayerCampInfo.get()](auto formation) {
        return std::to_string(camp ? (camp->*formation)->Childs.size() : 0);
    };

    switch (key) {
    case InfoType::ZhuFang:
        return fmt::format("{}/{}/{}", Shown(numbers.GJuMinWorker), Shown(numbers.GJuMin), Shown(numbers.GJuMinMax));
    case InfoType::ShiWuZhi:
        return Shown(numbers.GShiWuZhi);
    case InfoType::MeiGuo:
        return Shown(numbers.GShuiGuo);
    case InfoType::XiaoMai:
    case InfoType::MianBao:
        // No value means that the caller leaves the label's text alone.
        return std::nullopt;
    case InfoType::ShiBing:
        return fmt::format("{}/{}", Shown(numbers.GShiBing), Shown(numbers.GShiBingMax));
    case InfoType::RenKo:
        return fmt::format("{}/{}", mode.RenKo(), mode.MaxRenKo());
    case InfoType::JuMinWorker:
        return Shown(numbers.GJuMinWorker);
    case InfoType::BuBing:
        return members(&MDefaultCampInfo::BuBingFormation);
    case InfoType::GongBing:
        return members(&MDefaultCampInfo::GongBingFormation);
    case InfoType::QiBing:
        return members(&MDefaultCampInfo::QiBingFormation);
    case InfoType::MengGuBao:
        return YurtText(mode);
    default:
        // Counters without a case of their own are plain resources, looked up by the enumerator's
        // name.
        return std::to_string(mode.Save->GetResource(Engine::EnumName(key)));
    }
}

float TextWidthOf(InfoType key)
{
    switch (key) {
    case InfoType::ZhuFang:
        return 120;
    case InfoType::ShiBing:
        return 100;
    case InfoType::MengGuBao:
        return 160;
    default:
        return 70;
    }
}

} // namespace

void UIInfoShow::OnCreated()
{
    constexpr std::array withOwnIcons{InfoType::ZhuFang, InfoType::ShiWuZhi, InfoType::ShiBing, InfoType::MengGuBao};
    // Counters outside this list show the shared child named "icon" instead of one of their own.
    ShowIcon(Tools::Has(withOwnIcons, Key) ? Engine::EnumName(Key) : "icon");
    Icon->SetSprite(Sprites::Load("Icon", Engine::EnumName(Key)));
    Refresh();

    _wiring.Listen(this, &UIInfoShow::OnGameStart);
    _wiring.Listen(this, &UIInfoShow::OnGameModeAttributeUpdate);
    _wiring.Listen(this, &UIInfoShow::OnGameResourceUpdate);
    _wiring.Bind(ShiWuZhiInfoButton->Clicked, this, &UIInfoShow::OnClickShiWuZhiInfo);
    _wiring.Bind(MengGuBaoInfoButton->Clicked, this, &UIInfoShow::OnClickMengGuBaoInfo);
}

void UIInfoShow::ShowIcon(std::string_view key)
{
    for (const Handle<SceneObject>& group : {Icons, Icons2}) {
        // Every child is switched on or off, so a group without a child of that name ends up
        // showing nothing.
        for (SceneObject* icon : group->Children())
            icon->SetActive(icon->Name == key);
    }
}

void UIInfoShow::OnGameResourceUpdate(const Event::GameResourceUpdate& message)
{
    if (message.Key != Engine::EnumName(Key))
        return;
    IsRefresh = true;
    IsRefreshAnim = true;
}

void UIInfoShow::OnFrame()
{
    // No message tells of a soldier who joins or leaves a formation.
    const bool countsFormation = Key == InfoType::BuBing || Key == InfoType::GongBing || Key == InfoType::QiBing;
    // The exchange stands first so that the flag is cleared for the formation counters too,
    // although they refresh in every frame anyway.
    if (!std::exchange(IsRefresh, false) && !countsFormation)
        return;
    Refresh();
    // Only a change of the counter's own resource bounces; attribute changes and the game start
    // refresh it quietly.
    if (std::exchange(IsRefreshAnim, false))
        _bounce.Play(TextValue->Node());
}

void UIInfoShow::Refresh()
{
    GameModeDefault* mode = GameModeDefault::Current();
    // A counter can be created before a run exists or has its attributes. It then keeps its text,
    // and the next message or formation frame tries again.
    if (!mode || !mode->ASC->AttrSet<GAS::Runtime::AS_GameModeDefaultAttribute>())
        return;

    if (const auto text = TextOf(Key, *mode))
        TextValue->SetText(*text);
    TextValue->Box().SetSize({TextWidthOf(Key), TextHeight});
    if (Key == InfoType::ShiWuZhi)
        TintFood(*mode);
}

void UIInfoShow::TintFood(const GameModeDefault& mode)
{
    const float food = mode.Attribute().GShiWuZhi.CurrentValue();
    // Compared with a tolerance because food is a float: food of 40 with 40 people gets the short
    // colour, food of 45 the ample one.
    const bool isUsedUp = GAS::Runtime::ApproximatelyEqual(food, static_cast<float>(mode.RenKo()));
    TextValue->Color = isUsedUp ? FoodShort : FoodAmple;
    ShiWuZhiInfoButton->Node().RequireComponent<Image>().Color = TextValue->Color;
}

void UIInfoShow::OnClickShiWuZhiInfo()
{
    GetUI<ShiWuZhiInfoPanel>().Show();
    Event::Bus().TriggerEvent<Event::ShiWuZhiClickedEvent>();
}

void UIInfoShow::OnClickMengGuBaoInfo()
{
    // The adjacent literals join into one text. The sprite tags are raw strings because they
    // contain quotes.
    Explain("全民皆兵", "草原汗国的人口分配系统与本体的神圣王国不同，图标含义也不同。"
                        R"(<sprite name="JuMinWorker">)"
                        "表示农业人口及建筑工人（本体该图标表示农业及所有生产类人口），这部分人口不会参加战斗。"
                        R"(<sprite name="ShiBing">)"
                        "表示其他人口，这部分人口会参加战斗。"
                        R"(<sprite name="RenKo">)"
                        "表示总人口。"
                        R"(<sprite name="蒙古包">)"
                        "表示人口上限，即人口上限。同时人口还受食物值限制。");
}

} // namespace UI::Panels::General
