#pragma once

#include "ui/dialogs/message_box_panel.h"

namespace UI {

/// The label of a button that only closes its dialog: "I see".
inline constexpr std::string_view Understood = "我知道了";

/// A dialog that only explains something.
inline void Explain(std::string_view title, std::string_view text)
{
    GetUI<Panels::MessageBoxPanel>().Refresh(title, text, Understood, {}, std::nullopt, {}).Show();
}

} // namespace UI
