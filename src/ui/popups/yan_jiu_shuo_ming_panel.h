#pragma once

#include "engine/render/sprite.h"
#include "game/mode/fwd.h"
#include "ui/framework/panel_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Tools {
class ScaleButton;
}

namespace UI::Panels {

/// The overview (ShuoMing) of all technologies by group, each with its state in the run.
class YanJiuShuoMingPanel final : public PanelBase {
public:
    Handle<Tools::ScaleButton> BtnClose;
    Handle<SceneObject> Content;
    DESCRIBE_DERIVED(PanelBase, BtnClose, Content)

protected:
    void OnInitialized() override;
    void OnShow() override;
};

/// The heading of one group of the overview.
class YanJiuShuoMingTitle final : public Engine::Component {
public:
    Handle<Engine::Label> Title;
    DESCRIBE_FIELDS(Title)
};

/// One technology of the overview.
class YanJiuShuoMingItem final : public Engine::Component {
public:
    Handle<Engine::Image> Icon;
    /// The mark of one that is researched (YiYanJiu).
    Handle<Engine::Image> YiYanJiuIcon;
    Handle<Engine::Label> Title, Des;
    /// What still stands between the player and the technology.
    Handle<Engine::Label> Front;
    Handle<Engine::Image> Bg;
    /// The backgrounds: researched; to be had in this run; locked until it is unlocked between runs.
    Engine::SpriteRef YiJiHuo, KeJiHuo, JinZhiJiHuo;
    DESCRIBE_FIELDS(Icon, YiYanJiuIcon, Title, Des, Front, Bg, YiJiHuo, KeJiHuo, JinZhiJiHuo)

    void Render(const cfg::data::Techs& tech);

private:
    void ShowState(std::string_view text, const Engine::SpriteRef& background);
};

} // namespace UI::Panels
