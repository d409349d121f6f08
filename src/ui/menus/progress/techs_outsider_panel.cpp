/*
 * Builds the research tree from the table, keeps its items up to date and resets research for a
 * refund. `TechsRender` works in a fixed order: link the nodes, place the items root by root,
 * rebuild the layout, then stretch the forks collected in `_forks`. Later changes go through
 * `TechsNodeRender`, which reuses the placed items because research alters their states but not
 * the shape of the tree.
 */
#include "ui/menus/progress/techs_outsider_panel.h"

#include "config/config_manager.h"
#include "engine/scene/template.h"
#include "foundation/tools/list_tools.h"
#include "game/flow/profile_progress.h"
#include "game/mode/game_tools.h"
#include "services/app_save_manager.h"
#include "ui/dialogs/message_box_panel.h"

#include <fmt/core.h>

namespace UI::Panels {
namespace {

using TechsOutsider::TechLine;
using TechsOutsider::TechOutsiderItem;
using Row = cfg::data::TechsOutsider;

/// The roots that open a branch of the tree: trade, magic and engineering.
constexpr std::pair<std::string_view, std::string_view> Headings[] = {
    {"更多马车1", "贸易科技"}, {"独立小屋", "魔法科技"}, {"瞭望塔", "工程科技"}};

SceneObject& Create(const std::string& part, SceneObject& parent)
{
    return GameTools::Instantiate(Engine::Template::AddressOf("Prefabs/Panels/TechsOutsiderPanel/" + part), &parent);
}

/// Empty until the node has been placed.
Handle<TechOutsiderItem> ItemOf(const TechsOutsider::TreeNode& node)
{
    return node.GetData<Handle<TechOutsiderItem>>();
}

/// The lowest object that holds the items of all the node's parents; null while one of them has none.
SceneObject* CommonHolderOfParents(const TechsOutsider::TreeNode& node)
{
    SceneObject* holder = nullptr;
    for (const auto& parent : node.Parents()) {
        const Handle<TechOutsiderItem> item = ItemOf(*parent.lock());
        if (!item)
            return nullptr;
        if (!holder)
            holder = &item->Node();
        // Climbs from the first parent's item until the next one lies inside as well. For two
        // items in neighbouring rows of one column, it goes from the item to its row and then to
        // the column.
        while (!item->Node().IsWithin(*holder))
            holder = holder->Parent();
    }
    return holder;
}

/// The researched rows that a reset takes back. A key that the table lacks is none of them.
std::vector<const Row*> ResettableRows()
{
    // The result points at table rows and not into the profile's list, so a caller may erase keys
    // from that list while walking it.
    std::vector<const Row*> rows;
    for (const std::string& key : AppSaveManager::Instance().GetTechOutsiders()) {
        if (const Row* row = Manager::GameTables().TBTechsOutsider.GetOrDefault(key); row && row->IsImmediately)
            rows.push_back(row);
    }
    return rows;
}

} // namespace

void TechsOutsiderPanel::OnInitialized()
{
    BtnClose->Clicked += {this, &TechsOutsiderPanel::Hide};
    ResetBtn->Clicked += {this, &TechsOutsiderPanel::OnResetClick};
}

void TechsOutsiderPanel::OnShow()
{
    PanelBase::OnShow();
    TechsRender();
    RenderProgress();
}

// Needs the items that `TechsRender` has placed, since it uses the handle in each node without
// testing it.
void TechsOutsiderPanel::TechsNodeRender()
{
    for (const TreeNodeRef& node : TechsChildNodes.Values())
        ItemOf(*node)->Render(TechsChildNodes, node);
    RenderProgress();
}

void TechsOutsiderPanel::RenderProgress()
{
    TextProgress->SetText(fmt::format("研究总进度: {0}%", ProfileProgress::ResearchPercent()));
}

void TechsOutsiderPanel::TechsRender()
{
    TechsContent->DestroyChildren();
    TechsChildNodes.Clear();
    // The links must be complete before anything is placed: whether a node is a root and how many
    // parents it has is known only after the last row.
    for (const Row& row : Manager::GameTables().TBTechsOutsider.DataList) {
        const TreeNodeRef node = NodeOf(row.Key);
        for (const std::string& parent : row.Parents)
            NodeOf(parent)->AddChild(node);
    }
    for (const TreeNodeRef& node : TechsChildNodes.Values()) {
        if (node->IsRoot())
            AddRoot(node);
    }

    // `Reach` measures positions on the screen, which are right only after the layout has been
    // rebuilt. The exchange leaves `_forks` empty for the next build.
    RectTransform::Of(Node()).RebuildLayout();
    for (const Fork& fork : std::exchange(_forks, {}))
        fork.Line->Reach(ItemOf(*fork.First)->Node(), ItemOf(*fork.Second)->Node());
}

// Creates the node at the first mention of its key, as a row or as a parent. If B names A before
// A's own row is read, that row later finds the same node with B already below it.
TechsOutsiderPanel::TreeNodeRef TechsOutsiderPanel::NodeOf(const std::string& key)
{
    TreeNodeRef node = TechsChildNodes.GetValue(key);
    if (!node) {
        node = std::make_shared<TreeNode>();
        TechsChildNodes.Add(key, node);
    }
    return node;
}

void TechsOutsiderPanel::AddRoot(const TreeNodeRef& root)
{
    for (const auto& [key, heading] : Headings) {
        if (key == TechsChildNodes.GetKey(root))
            Create("TechTitle", *TechsContent).FindDescendant("标题")->RequireComponent<Label>().SetText(heading);
    }
    AddTechsRender(root, Create("TechsHorizontalContext", *TechsContent));

    // Moving waits until the whole root is placed, because it needs the items of the parents.
    // `moved` covers a node that the walk meets again through another parent, which would
    // otherwise get a second fork.
    std::vector<const TreeNode*> moved;
    root->ForAllChilds([&](const TreeNode& node) {
        if (node.Parents().size() >= 2 && !Tools::Has(moved, &node)) {
            moved.push_back(&node);
            MoveBehindParents(node);
        }
    });
}

void TechsOutsiderPanel::AddTechsRender(const TreeNodeRef& node, SceneObject& container)
{
    // A node with several parents is reached through each of them. The first visit places it and
    // the later ones stop here.
    if (ItemOf(*node))
        return;
    auto& item = Create("TechOutsiderItem", container).RequireComponent<TechOutsiderItem>();
    // The handle must be stored before the children are visited, since it is what marks the node
    // as placed.
    node->SetData(Handle<TechOutsiderItem>(item));
    item.Render(TechsChildNodes, node);
    item.Node().Name = fmt::format("TechOutsiderItem[{}]", item.Info->Key);

    const std::vector<TreeNodeRef>& children = node->Children();
    // Two children get a fork with its arms at their rows. A single child gets a straight line
    // only if it has no other parent; with two parents, `MoveBehindParents` joins it from their
    // side instead.
    if (children.size() == 2)
        AddFork(container, children[0], children[1]);
    else if (children.size() == 1 && children[0]->Parents().size() == 1)
        Create("TechLine", container).RequireComponent<TechLine>().SolidLine1();

    SceneObject& column = Create("TechsVerticalContext", container);
    for (const TreeNodeRef& child : children)
        AddTechsRender(child, Create("TechsHorizontalContext", column));
}

void TechsOutsiderPanel::MoveBehindParents(const TreeNode& node)
{
    const SceneObject* holder = CommonHolderOfParents(node);
    // With parents under different roots it stays where it was placed first.
    if (!holder || holder == TechsContent.Get())
        return;
    // If A and B are children of P and share the child C, the holder is P's column and this is P's
    // row. C then stands behind the column that contains both its parents.
    SceneObject& row = *holder->Parent();
    // The negative x scale mirrors the fork, so its arms point back at the two parents. It is
    // added before the item moves, which puts it between them and the child.
    if (const auto& parents = node.Parents(); parents.size() == 2)
        AddFork(row, parents[0].lock(), parents[1].lock()).SetLocalScale({-1, 1, 1});
    ItemOf(node)->Node().SetParent(&row, false);
}

// Only records which nodes the arms belong to, because their heights are not known until the
// layout is rebuilt. The returned object lets the caller mirror the line.
SceneObject& TechsOutsiderPanel::AddFork(SceneObject& container, TreeNodeRef first, TreeNodeRef second)
{
    auto& line = Create("TechLine", container).RequireComponent<TechLine>();
    line.SolidLine2();
    _forks.push_back({line, std::move(first), std::move(second)});
    return line.Node();
}

void TechsOutsiderPanel::OnResetClick()
{
    // Adds up the costs by resource for the message: rows costing 3 and 5 of one key show as 8.
    // Nothing is changed until the player confirms, and `ResetResearch` then collects the rows
    // anew.
    SlotMap<std::string, int> refund;
    for (const Row* row : ResettableRows()) {
        for (const auto& cost : row->Cost)
            refund[cost.Key] += cost.Value;
    }
    const std::string text = fmt::format(
        "选择重置，则将除市场、独立小屋外的研究重置为未研究状态，并100%返还所有消耗（包含{0}<sprite name=\"RongYu\">"
        "和{1}<sprite name=\"GongXun\">）。除市场、独立小屋外的研究效果均会实时影响战局。选择取消则无任何影响。",
        refund.GetOr("RongYu"), refund.GetOr("GongXun"));
    GetUI<MessageBoxPanel>()
        .Refresh("重置研究", text, "重置", ThenClose({this, &TechsOutsiderPanel::ResetResearch}), "取消", {})
        .Show();
}

void TechsOutsiderPanel::ResetResearch()
{
    AppSaveManager& profile = AppSaveManager::Instance();
    // The rows are gathered once before the loop starts, so erasing keys below does not disturb
    // it. Each row is refunded as its key goes, and one save covers them all.
    for (const Row* row : ResettableRows()) {
        profile.AddResource(row->Cost);
        std::erase(profile.GetTechOutsiders(), row->Key);
    }
    AppSaveManager::Instance().TrySave();
    TechsNodeRender();
}

} // namespace UI::Panels
