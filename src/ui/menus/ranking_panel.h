#pragma once

#include "engine/core/task.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "foundation/events/profile_events.h"
#include "ui/framework/panel_base.h"
#include "ui/framework/wiring.h"

namespace UI::Panels {

/// One place of the leaderboard. The name comes from another player, so it is never read as markup.
class RankingItem final : public Engine::Component {
public:
    Handle<Label> RankingText;
    Handle<Label> NickNameText;
    Handle<Label> LevelText;
    DESCRIBE_FIELDS(RankingText, NickNameText, LevelText)

    void Render(std::string_view rank, std::string_view nickname, std::string_view level);
};

/// The leaderboard of the endless mode. It is also what sends the player's best wave to the server.
class RankingPanel final : public PanelBase {
public:
    Handle<RankingItem> MyRanking;
    std::shared_ptr<const Engine::Template> RankingTemplate;
    Handle<SceneObject> Content;
    Handle<Button> BtnClose;
    Handle<Button> SetNickNameBtn;
    DESCRIBE_DERIVED(PanelBase, MyRanking, RankingTemplate, Content, BtnClose, SetNickNameBtn)

protected:
    void OnInitialized() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnUpdateUserInfoEvent(const Event::UpdateUserInfoEvent& message);
    static Task<> UpdateView(Handle<RankingPanel> panel);

    Wiring _wiring;
    /// Counts the updates: of several that overlap, only the last fills the list.
    int _updates = 0;
};

} // namespace UI::Panels
