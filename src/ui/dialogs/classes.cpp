/*
 * Registers the dialog panel classes with the class registry in a single call.
 */
#include "ui/dialogs/classes.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/dialogs/b_tutorial_prompt_panel.h"
#include "ui/dialogs/game_loading_panel.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/dialogs/save_failed_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/dialogs/video_popup_panel.h"

void RegisterDialogsClasses()
{
    using namespace UI::Panels;
    // The two types derived from MessageBoxPanel add no members, yet they are listed as classes of
    // their own. A new dialog panel has to join this list to be registered here.
    Engine::ClassRegistry::Register<MessageBoxPanel, MessageBoxPanel2, AppUpdateBoxPanel, TipsPanel, GameLoadingPanel,
                                    VideoPopupPanel, BTutorialPromptPanel, SaveFailedPanel>();
}
