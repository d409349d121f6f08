/*
 * Lets the player choose a nickname and has the server store it. A name of sufficient length goes
 * to a coroutine that runs for the application, sends the request, refreshes the user's data and
 * closes the panel if it still exists. The close buttons start disabled when the stored name is
 * missing or too short, and a successful rename enables them.
 */
#include "ui/menus/set_nick_name_panel.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "services/app.h"
#include "services/user_manager.h"
#include "ui/dialogs/tips_panel.h"

namespace UI::Panels {
namespace {

bool IsTooShort(std::string_view name)
{
    // Counts UTF-16 units, not bytes: one Chinese character is three bytes in UTF-8 but a single
    // unit here, so it is refused.
    return Engine::ToUtf16(name).size() < 2;
}

} // namespace

bool SetNickNamePanel::IsNameMissing()
{
    return IsTooShort(UserManager::Instance().NickName().value_or(""));
}

void SetNickNamePanel::OnInitialized()
{
    BtnOkButton->Clicked += {this, &SetNickNamePanel::OnOkClick};
    BtnCloseButton->Clicked += {this, &SetNickNamePanel::Hide};
    BtnClose2Button->Clicked += {this, &SetNickNamePanel::Hide};
    SetClosable(!IsNameMissing());
}

void SetNickNamePanel::SetClosable(bool isClosable)
{
    BtnCloseButton->SetInteractable(isClosable);
    BtnClose2Button->SetInteractable(isClosable);
}

void SetNickNamePanel::OnOkClick()
{
    if (IsTooShort(InputNickName->Text()))
        Toast("少于2个字符");
    else
        Spawn(Lifetime::Application(), Rename(this, InputNickName->Text()));
}

Task<> SetNickNamePanel::Rename(Handle<SetNickNamePanel> panel, std::string name)
{
    try {
        const Engine::DataNode reply = co_await App::ApiSetUserName(name);
        // The user's data is fetched before the reply is judged, so a refused name refreshes it
        // too.
        co_await UserManager::Instance().UpdateUserInfo();
        if (!App::IsSuccess(reply))
            co_return;
    } catch (const std::exception& error) {
        Log::Error("修改昵称失败 {}", error.what());
        co_return;
    }
    // The panel may have gone during the awaits, so its handle is tested; the toast needs no
    // panel.
    if (panel) {
        panel->SetClosable(true);
        panel->Hide();
    }
    Toast("修改昵称成功");
}

} // namespace UI::Panels
