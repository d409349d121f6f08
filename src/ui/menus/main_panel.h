#pragma once

#include "engine/core/task.h"
#include "engine/widgets/button.h"
#include "foundation/events/profile_events.h"
#include "ui/framework/panel_base.h"
#include "ui/framework/wiring.h"

namespace UI::Panels {

/// The main menu, over a real game that plays itself. It leads a player who has not finished the tutorial into it.
class MainPanel final : public PanelBase {
public:
    Handle<Button> StartGameBtn;
    Handle<Button> ContinueGameBtn;
    Handle<Button> TechGameBtn;
    Handle<Button> SettingBtn;
    Handle<Button> LoginBtn;
    Handle<Button> StrengthenSkinBtn;
    Handle<Button> AchievementBtn;
    Handle<SceneObject> NoLoginView;
    Handle<SceneObject> LoginView;
    /// The ranking (PaiHangBang).
    Handle<Button> PhbBtn;
    /// The players' group; hidden while the settings give no address for it.
    Handle<Button> QQBtn;
    /// What the update notice says of the running version.
    std::string ReleaseNotes;
    DESCRIBE_DERIVED(PanelBase, StartGameBtn, ContinueGameBtn, TechGameBtn, SettingBtn, LoginBtn, StrengthenSkinBtn,
                     AchievementBtn, NoLoginView, LoginView, PhbBtn, QQBtn, ReleaseNotes)

    void Hide() override;

protected:
    void OnInitialized() override;
    void OnShow() override;

private:
    void OnUpdateLoginEvent(const Event::UpdateLoginEvent& message);
    void OnUpdateUserInfoEvent(const Event::UpdateUserInfoEvent& message);
    void OnUpdateComplianceEvent(const Event::UpdateComplianceEvent& message);
    Task<> StartFirstTutorial();
    Task<> OfferResearchTask();
    bool IsCovered() const;
    void ShowNotice();
    bool ShowDamageNotice();
    bool IsDamageNoticeOpen() const;

    Wiring _wiring;
    bool _isDamageTold = false;
    /// The filling of the dialog that tells of damaged files, while it may still be open.
    std::optional<int> _damageNotice;
    /// Waits for its moment to begin the tutorial or the guided task.
    Engine::Routine _guidance;
};

} // namespace UI::Panels
