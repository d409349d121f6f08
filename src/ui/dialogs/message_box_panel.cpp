/*
 * Fills one reusable dialog box with a message and runs the pressed button's action as a task,
 * hiding the box if the action agrees. Refresh stores the actions and arranges the buttons, each
 * showing raises Index, and a press hands the matching action to Answer. Confirm and cancel also
 * hand over the current Index, so an answer that comes after a newer showing leaves that one open.
 */
#include "ui/dialogs/message_box_panel.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"

namespace UI::Panels {
namespace {

constexpr float BodyTop = 100;
constexpr float BodyBottom = 40;
constexpr float BodyBottomAboveButtons = 70;

Task<bool> RunThenClose(Engine::Action work)
{
    work();
    co_return true;
}

/// Given the `showing` in which the button was pressed, the answer closes no other.
Task<> Answer(Handle<MessageBoxPanel> dialog, DialogAction action, std::optional<int> showing)
{
    // An empty action closes the box at once, and one that answers false keeps it open. The action
    // is a parameter by value, so it survives here even if Refresh replaces the stored one during
    // the wait.
    if (action && !co_await action())
        co_return;
    // The dialog may have gone during the wait, so the handle is checked again. A press at Index 3
    // does nothing once Index is 4; without a showing, Index is compared with itself and the box
    // closes.
    if (dialog && dialog->Index == showing.value_or(dialog->Index))
        dialog->Hide();
}

void ShowUnlessEmpty(Label& label, std::string_view text)
{
    label.Node().SetActive(!text.empty());
    label.SetText(text);
}

void SetGolden(Button& button, bool isGolden)
{
    button.Node().RequireComponent<Image>().SetSprite(
        Engine::FindSprite(isGolden ? "UI/button_gold" : "UI/button_cream"));
}

} // namespace

DialogAction ThenClose(Engine::Action work)
{
    return [work] { return RunThenClose(work); };
}

MessageBoxPanel& MessageBoxPanel::Refresh(std::string_view title, std::string_view context, DialogAction okAction,
                                          DialogAction cancelAction, const MessageBoxInfo& info)
{
    return Refresh(title, context, "确认", std::move(okAction), "取消", std::move(cancelAction), info, DefaultFontSize);
}

MessageBoxPanel& MessageBoxPanel::Refresh(std::string_view title, std::string_view context,
                                          std::optional<std::string_view> okBtn, DialogAction okAction,
                                          std::optional<std::string_view> cancelBtn, DialogAction cancelAction,
                                          const MessageBoxInfo& info, int fontSize)
{
    ++RefreshCount;
    Title->SetText(title);
    Context->SetText(context);
    Context->SetFontSize(static_cast<float>(fontSize));
    RefreshConfirm(okBtn, info);

    // A cancel label is what makes cancelling possible, and the flag only picks the place: the
    // button below or the one in the corner. Without a label neither appears.
    const bool showsCancel = cancelBtn && !info.IsShowRightTopClose;
    CancelBtn->Node().SetActive(showsCancel);
    CloseBtn->Node().SetActive(cancelBtn && info.IsShowRightTopClose);
    if (showsCancel)
        CancelBtn->SetLabel(*cancelBtn);
    SetGolden(*OkBtn, !info.IsCancelAdvised);
    SetGolden(*CancelBtn, info.IsCancelAdvised);

    OkAction = std::move(okAction);
    CancelAction = std::move(cancelAction);

    Engine::Edges margin = ScrollView->Margin();
    margin.Top = BodyTop;
    // Text ends 70 above the bottom when a confirm or cancel button is there, otherwise 40. The
    // corner button needs no room below.
    margin.Bottom = okBtn || showsCancel ? BodyBottomAboveButtons : BodyBottom;
    ScrollView->SetMargin(margin);

    ShowUnlessEmpty(*OkLeftText, info.OkLeftText);

    Line2Btn->Node().Parent()->SetActive(!info.Line2Text.empty());
    // Without a second line the former action stays stored, but the hidden row keeps it from being
    // pressed.
    if (!info.Line2Text.empty()) {
        Line2Action = info.Line2Action;
        Line2Btn->SetLabel(info.Line2Text);
    }

    // The box is reused, so the scroll position of the previous message would otherwise carry
    // over.
    ScrollView->Node().RequireComponent<Engine::ScrollView>().SetVerticalPosition(1);
    return *this;
}

void MessageBoxPanel::OnInitialized()
{
    // Attached once for the panel's life. The handlers read the stored actions at the press, so
    // Refresh only has to replace those.
    OkBtn->Clicked += {this, &MessageBoxPanel::OnOk};
    CancelBtn->Clicked += {this, &MessageBoxPanel::OnCancel};
    CloseBtn->Clicked += {this, &MessageBoxPanel::OnCancel};
    Line2Btn->Clicked += {this, &MessageBoxPanel::OnLine2};
}

void MessageBoxPanel::OnShow()
{
    PanelBase::OnShow();
    ++Index;
    RectTransform::Of(Node()).RebuildLayout();
}

void MessageBoxPanel::RefreshConfirm(std::optional<std::string_view> label, const MessageBoxInfo& info)
{
    SceneObject& button = OkBtn->Node();
    button.SetActive(label.has_value());
    OkBtn->SetLabel(label.value_or(""));
    // The button needs children named "suo" and "TopTitle"; both are used without a check.
    button.Find("suo")->SetActive(info.IsShowOkSuo);
    ShowUnlessEmpty(button.Find("TopTitle")->RequireComponent<Label>(), info.OkTopText);
}

void MessageBoxPanel::OnOk()
{
    Spawn(Lifetime::Application(), Answer(this, OkAction, Index));
}

void MessageBoxPanel::OnCancel()
{
    Spawn(Lifetime::Application(), Answer(this, CancelAction, Index));
}

void MessageBoxPanel::OnLine2()
{
    // Passes no showing, so a positive answer closes the box whichever message it holds by then.
    Spawn(Lifetime::Application(), Answer(this, Line2Action, std::nullopt));
}

} // namespace UI::Panels
