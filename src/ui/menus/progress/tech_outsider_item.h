#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "foundation/containers/key_value.h"
#include "foundation/containers/n_child_node.h"
#include "ui/menus/progress/currency_widgets.h"

namespace cfg::data {
struct TechsOutsider;
}

namespace UI::Panels::TechsOutsider {

using TreeNode = Velmor::Types::NChildNode;
using TreeNodeRef = std::shared_ptr<TreeNode>;
/// The nodes of the research tree and the keys of their rows.
using TreeNodes = Velmor::Types::KeyValue<std::string, TreeNodeRef>;

/// One node of the research (YanJiu) tree.
class TechOutsiderItem final : public Engine::Component {
public:
    enum State : int { Unreachable, Researchable, Researched };

    Handle<Image> Icon;
    Handle<Label> Title;
    Handle<Label> Des;
    /// One of these three shows: the mark of a researched node, the button, the mark of an unreachable one.
    Handle<SceneObject> YiYanJiuBtn;
    Handle<Button> YanJiuBtn;
    Handle<SceneObject> JinZhiYanJiu;
    /// Its background in each `State`.
    std::vector<Engine::SpriteRef> StateSprites;
    Handle<OutCostValues> Cost;
    /// Optional: keeps the node out of the profile's list of disabled research.
    Handle<Toggle> IsEnable;
    const cfg::data::TechsOutsider* Info = nullptr;
    DESCRIBE_FIELDS(Icon, Title, Des, YiYanJiuBtn, YanJiuBtn, JinZhiYanJiu, StateSprites, Cost, IsEnable)

    void Render(const TreeNodes& keys, const TreeNodeRef& node);
    void OnClickYanJiuBtn();
    void OnToggleChanged(bool isOn);

    void OnCreated() override;
};

/// A connector between nodes.
class TechLine final : public Engine::Component {
public:
    Handle<Image> LineImage;
    /// The straight line and the fork.
    std::vector<Engine::SpriteRef> SolidLineSprites;
    DESCRIBE_FIELDS(LineImage, SolidLineSprites)

    void SolidLine1() { LineImage->SetSprite(SolidLineSprites.at(0)); }
    void SolidLine2() { LineImage->SetSprite(SolidLineSprites.at(1)); }
    /// Spreads the arms of the fork to the heights of two nodes, once those have their places.
    void Reach(SceneObject& first, SceneObject& second);
};

} // namespace UI::Panels::TechsOutsider
