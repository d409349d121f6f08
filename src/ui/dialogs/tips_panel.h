#pragma once

#include "engine/tween/tween.h"
#include "ui/framework/ui_manager.h"

namespace UI::Panels {

/// The toast: one short text that pops up, stays for two seconds and shrinks away. A new one replaces it at once.
class TipsPanel final : public PanelBase {
public:
    Handle<SceneObject> tipsRoot;
    DESCRIBE_DERIVED(PanelBase, tipsRoot)

    int Layout() const override { return Layout3; }

    void Tips(std::string_view tips);

private:
    Tween currentSequence;
};

} // namespace UI::Panels

namespace UI {

/// Short for `GetUI<TipsPanel>().Tips(text)`.
void Toast(std::string_view text);

} // namespace UI
