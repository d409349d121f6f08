#pragma once

#include "engine/core/task.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_field.h"
#include "ui/framework/panel_base.h"

namespace UI::Panels {

/// Renames the player on the game server. A player without a name can leave it only by choosing one.
class SetNickNamePanel final : public PanelBase {
public:
    Handle<TextField> InputNickName;
    Handle<Button> BtnOkButton;
    Handle<Button> BtnCloseButton;
    Handle<Button> BtnClose2Button;
    DESCRIBE_DERIVED(PanelBase, InputNickName, BtnOkButton, BtnCloseButton, BtnClose2Button)

    /// The player has no name, or one that is too short.
    static bool IsNameMissing();

protected:
    void OnInitialized() override;

private:
    void OnOkClick();
    void SetClosable(bool isClosable);
    static Task<> Rename(Handle<SetNickNamePanel> panel, std::string name);
};

} // namespace UI::Panels
