#pragma once

#include "game/mode/fwd.h"
#include "ui/framework/panel_base.h"

namespace Engine {
class Button;
class Image;
class Label;
class Template;
} // namespace Engine

namespace UI::Panels {

namespace AllocWeight {

/// One kind of building among the worker priorities.
class AllocBuildItem final : public Engine::Component {
public:
    Handle<Engine::Image> BuildImage;
    Handle<Engine::Label> BuildTitle;
    DESCRIBE_FIELDS(BuildImage, BuildTitle)

    const cfg::data::Build* Info = nullptr;

    void SetBuild(const cfg::data::Build& build);
};

} // namespace AllocWeight

/// The order in which buildings get workers, and whether new people go to houses or to barracks first. Nothing changes
/// until one of the three save buttons is pressed.
class AllocWeightPanel final : public PanelBase {
public:
    /// An item, with the child "选中框" (selection frame); an arrow, with the button "箭头" (which points left) and
    /// "锁" (lock).
    std::shared_ptr<const Engine::Template> BuildTemplate, ArmTemplate;
    Handle<SceneObject> Content;
    Handle<Engine::Button> CloseBtn;
    /// Houses and barracks, the preferred one on the left.
    Handle<AllocWeight::AllocBuildItem> LeftBuild, RightBuild;
    /// The free save has a cooldown; the global one also sets the order of later games.
    Handle<Engine::Button> FreeSaveBtn, InstantSaveBtn, GlobalSaveBtn;
    Handle<Engine::Button> SwitchBaseBtn;
    Handle<Engine::Label> FreeSaveText, SwitchBaseText;
    DESCRIBE_DERIVED(PanelBase, BuildTemplate, ArmTemplate, Content, CloseBtn, LeftBuild, RightBuild, FreeSaveBtn,
                     InstantSaveBtn, GlobalSaveBtn, SwitchBaseBtn, FreeSaveText, SwitchBaseText)

    std::vector<Handle<AllocWeight::AllocBuildItem>> Builds;
    /// Arrow k lies between the items k and k + 1.
    std::vector<Handle<SceneObject>> Arms;

    int SelectIndex() const { return _selectIndex; }
    void SetSelectIndex(int index);
    void OnUpdateSelectIndex();

    void LeftMoveBuild();
    void RightMoveBuild();
    void OnSwitchBaseBtn();
    void Save();

protected:
    void OnInitialized() override;
    void OnShow() override;

private:
    void ListBuilds();
    void ShowBaseChoice();
    void MoveSelectedTo(int index);
    std::vector<const cfg::data::Build*> ShownOrder() const;
    void SaveInstantly();
    void SaveGlobally();

    int _selectIndex = 0;
};

} // namespace UI::Panels
