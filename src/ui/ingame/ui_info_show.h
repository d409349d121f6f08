#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/events/mode_events.h"
#include "game/mode/fwd.h"
#include "ui/common/bounce.h"
#include "ui/framework/wiring.h"

namespace UI::Panels::General {

/// One counter of the in-game screen. It listens to the bus by itself and refreshes at most once a frame.
class UIInfoShow final : public Engine::Component {
public:
    /// Each name is also that of its icon and, where there is one, of its resource.
    enum class InfoType {
        ZhuFang = 0,  ///< workers, residents and housing
        ShiWuZhi = 2, ///< food value
        MeiGuo,       ///< fruit
        XiaoMai,      ///< wheat; keeps the text of its template
        MianBao,      ///< bread; likewise
        Wood,
        Stone,
        Iron,
        Coal,
        Steel,
        Saltpeter,
        ShiBing,     ///< soldiers and their beds
        RenKo,       ///< the population and its limit
        JuMinWorker, ///< residents at work
        PiGe,        ///< hides
        Ma,          ///< horses
        MuGun,       ///< clubs
        GongJian,    ///< bows
        TieJian,     ///< iron swords
        Nu,          ///< crossbows
        LianJia,     ///< mail
        GangJian,    ///< steel swords
        GangNu,      ///< steel crossbows
        BanJia,      ///< plate armour
        HuoChong,    ///< firearms
        BuBing,      ///< infantry in the field
        GongBing,    ///< archers in the field
        QiBing,      ///< cavalry in the field
        HuangJin,    ///< gold
        PiJia,       ///< leather armour
        TouGu,       ///< skulls
        MengGuBao,   ///< the Khanate's yurts: who stays at home, who fights, both together, and the limit
    };
    DESCRIBE_NESTED_ENUM(InfoType, ZhuFang, ShiWuZhi, MeiGuo, XiaoMai, MianBao, Wood, Stone, Iron, Coal, Steel,
                         Saltpeter, ShiBing, RenKo, JuMinWorker, PiGe, Ma, MuGun, GongJian, TieJian, Nu, LianJia,
                         GangJian, GangNu, BanJia, HuoChong, BuBing, GongBing, QiBing, HuangJin, PiJia, TouGu,
                         MengGuBao)

    InfoType Key = InfoType::Wood;
    Handle<Image> Icon;
    Handle<Label> TextValue;
    /// Two groups of alternatives, of which the child named after the counter is shown.
    Handle<SceneObject> Icons;
    Handle<SceneObject> Icons2;
    Handle<Button> ShiWuZhiInfoButton;
    Handle<Button> MengGuBaoInfoButton;
    DESCRIBE_FIELDS(Key, Icon, TextValue, Icons, Icons2, ShiWuZhiInfoButton, MengGuBaoInfoButton)

    /// A refresh is due in the next frame in which the counter is visible, and whether it bounces.
    bool IsRefresh = false;
    bool IsRefreshAnim = false;

    void Refresh();
    void ShowIcon(std::string_view key);

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override { _wiring.Clear(); }

private:
    void OnGameStart(const Event::GameStart&) { IsRefresh = true; }
    void OnGameModeAttributeUpdate(const Event::GameModeAttributeUpdate&) { IsRefresh = true; }
    void OnGameResourceUpdate(const Event::GameResourceUpdate& message);
    void OnClickShiWuZhiInfo();
    void OnClickMengGuBaoInfo();

    void TintFood(const GameModeDefault& mode);

    Wiring _wiring;
    Bounce _bounce;
};

} // namespace UI::Panels::General
