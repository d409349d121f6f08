#pragma once

#include "ui/framework/panel_base.h"
#include "ui/menus/progress/tech_outsider_item.h"

namespace UI::Panels {

/// The tree of research that the player buys between runs. It is laid out from the rows' parents as nested rows and
/// columns: a node's row holds its item, a connector and a column with one row for each child.
class TechsOutsiderPanel final : public PanelBase {
public:
    Handle<Button> BtnClose;
    Handle<SceneObject> TechsContent;
    Handle<Label> TextProgress;
    Handle<Button> ResetBtn;
    DESCRIBE_DERIVED(PanelBase, BtnClose, TechsContent, TextProgress, ResetBtn)

    /// In the order in which the table first mentions them. A node's data is the handle of its item.
    TechsOutsider::TreeNodes TechsChildNodes;

    /// Brings the items and the progress up to date, and leaves the tree as it is.
    void TechsNodeRender();

protected:
    void OnInitialized() override;
    void OnShow() override;

private:
    using TreeNode = TechsOutsider::TreeNode;
    using TreeNodeRef = TechsOutsider::TreeNodeRef;

    /// A forked connector and the two nodes at its arms.
    struct Fork {
        Handle<TechsOutsider::TechLine> Line;
        TreeNodeRef First;
        TreeNodeRef Second;
    };

    void TechsRender();
    TreeNodeRef NodeOf(const std::string& key);
    void AddRoot(const TreeNodeRef& root);
    void AddTechsRender(const TreeNodeRef& node, SceneObject& container);
    void MoveBehindParents(const TreeNode& node);
    SceneObject& AddFork(SceneObject& container, TreeNodeRef first, TreeNodeRef second);
    void RenderProgress();
    void OnResetClick();
    void ResetResearch();

    std::vector<Fork> _forks;
};

} // namespace UI::Panels
