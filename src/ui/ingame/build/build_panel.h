#pragma once

#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "game/mode/fwd.h"
#include "ui/framework/panel_base.h"

namespace UI::Panels {

class BuildPanelItem;
class UIPlaceBlock;

/// The build menu: the recommended buildings and all that can be built now. It hands placements on to the in-game
/// screen, and stays open but invisible during a drag, because the drag belongs to one of its cards.
class BuildPanel final : public PanelBase {
public:
    std::shared_ptr<const Engine::Template> BuildTemplate;
    /// The parents of the cards.
    Handle<SceneObject> Builds, Recommends;
    Handle<SceneObject> RecTitle, RecScrollView;
    Handle<SceneObject> BuildTitle, BuildScrollView;
    Handle<Toggle> RecToggle;
    Handle<Button> CloseBtn;
    /// Opens the recommended layouts.
    Handle<Button> RecBtn;
    DESCRIBE_DERIVED(PanelBase, BuildTemplate, Builds, Recommends, RecTitle, RecScrollView, BuildTitle, BuildScrollView,
                     RecToggle, CloseBtn, RecBtn)

    bool IsShowRecommend = true;

    void SetRecommend(bool isRecommend);

protected:
    void OnInitialized() override;
    void OnShow() override;

private:
    void FillList(SceneObject& list, const std::vector<const cfg::data::Build*>& rows);
    void SetAlpha(float alpha);
    void Close();

    void OnValueChanged(bool isOn) { SetRecommend(isOn); }
    void OnBtnRecommend();
    void OnClickAction(BuildPanelItem& item);
    void OnBuildAction(BuildPanelItem& item);
    void OnBuildPreviewStart(BuildPanelItem& item, UIPlaceBlock* block, Vec2 local);
    void OnBuildPreviewMove(BuildPanelItem& item, UIPlaceBlock* block, Vec2 pos);
    void OnBuildPreviewPlaced(BuildPanelItem& item, UIPlaceBlock* block, Vec2 local);
};

} // namespace UI::Panels
