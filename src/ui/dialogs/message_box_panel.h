#pragma once

#include "engine/core/delegate.h"
#include "engine/core/task.h"
#include "ui/framework/ui_manager.h"

namespace Engine {
class Button;
class Label;
class RectTransform;
} // namespace Engine

namespace UI::Panels {

/// What a dialog's button does; it answers whether the dialog may close. Without one the button just closes it. The
/// dialog keeps the function alive until its task has ended, and the task goes on when the dialog is removed.
using DialogAction = std::function<Task<bool>()>;

/// An action that does its work at once and then closes the dialog.
DialogAction ThenClose(Engine::Action work);

/// The optional extras of a dialog. An empty text is not shown.
struct MessageBoxInfo {
    /// The corner button takes the place of the cancel button.
    bool IsShowRightTopClose = false;
    /// A lock ("suo") on the confirm button.
    bool IsShowOkSuo = false;
    std::string OkTopText{};
    std::string OkLeftText{};
    std::string Line2Text{};
    DialogAction Line2Action{};
    /// The cancel button is the golden one.
    bool IsCancelAdvised = false;
};

/// The dialog box: a title, a scrolling text and up to three buttons. One instance serves every message:
/// `GetUI<MessageBoxPanel>().Refresh(...).Show()`.
class MessageBoxPanel : public PanelBase {
public:
    using MessageBoxInfo = Panels::MessageBoxInfo;
    static constexpr int DefaultFontSize = 22;

    Handle<Engine::Button> OkBtn;
    Handle<Engine::Button> CancelBtn;
    Handle<Engine::Button> CloseBtn;
    Handle<Engine::Label> Title;
    Handle<Engine::Label> Context;
    Handle<Engine::Label> OkLeftText;
    Handle<Engine::Button> Line2Btn;
    /// Counts the showings, so that a late answer cannot close a newer dialog.
    int Index = 0;
    /// Counts the fillings: whoever noted it can tell whether the dialog still holds their message.
    int RefreshCount = 0;
    Handle<Engine::RectTransform> ScrollView;
    DialogAction OkAction;
    DialogAction CancelAction;
    DialogAction Line2Action;
    DESCRIBE_DERIVED(PanelBase, OkBtn, CancelBtn, CloseBtn, Title, Context, OkLeftText, Line2Btn, ScrollView)

    int Layout() const override { return Layout3; }

    /// With the buttons "确认" and "取消".
    MessageBoxPanel& Refresh(std::string_view title, std::string_view context, DialogAction okAction = {},
                             DialogAction cancelAction = {}, const MessageBoxInfo& info = {});
    /// A button without a label is hidden.
    MessageBoxPanel& Refresh(std::string_view title, std::string_view context, std::optional<std::string_view> okBtn,
                             DialogAction okAction, std::optional<std::string_view> cancelBtn,
                             DialogAction cancelAction, const MessageBoxInfo& info = {},
                             int fontSize = DefaultFontSize);

protected:
    void OnInitialized() override;
    void OnShow() override;

private:
    void RefreshConfirm(std::optional<std::string_view> label, const MessageBoxInfo& info);
    void OnOk();
    void OnCancel();
    void OnLine2();
};

/// The dialog of the guided task outside a game.
class MessageBoxPanel2 final : public MessageBoxPanel {};

/// The dialog of the release notes.
class AppUpdateBoxPanel final : public MessageBoxPanel {};

} // namespace UI::Panels
