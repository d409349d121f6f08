/*
 * Handles touches on the field and the pooled buttons that float over buildings. A pan is passed
 * on to the bus. A tap either completes an armed placement or picks the object under it, and opens
 * the building's info or an explanation of its warning marker. UpdateBuildUI matches the floating
 * buttons to the buildings that should have one, and UpdateBuildUIPosition, run from OnFrame,
 * keeps them over their buildings as the camera moves.
 */
#include "config/config_manager.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "foundation/events/ui_events.h"
#include "foundation/pools/object_pool_manager.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/d_beginner_tutorial_procedure.h"
#include "game/mode/game_mode_default.h"
#include "ui/common/explain.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/ingame/board/board_buttons.h"
#include "ui/ingame/build/tui_jian_bu_ju_panel.h"
#include "ui/ingame/field_points.h"
#include "ui/ingame/game_mode_default_panel.h"
#include "ui/popups/popup_info_panel.h"

namespace UI::Panels {
namespace {

using Game::Modes::Default::PlaceAllInfo;
using PGameModeDefault::BuildUI::BoardButtonEntry;

/// The warning markers of a barracks (BinYing) without weapons, and of a building without its neighbour (XiangLin).
constexpr std::string_view NoBinYing = "NoBinYing";
constexpr std::string_view NoXiangLin = "NoXiangLin";

/// The tutorial shows no board buttons up to this sheet.
constexpr int LastSheetWithoutButtons = 3;
constexpr Vec2 BoardButtonOffset{0, -0.2f};

// A builder without Info does not count as a building, so callers may use Info unchecked.
GBuildBlockBuilder* BuildingOn(const SceneObject& object)
{
    auto* builder = object.GetComponent<GBuildBlockBuilder>();
    return builder && builder->Info ? builder : nullptr;
}

/// A marker wins over the building beneath it.
SceneObject* PickAt(Vec2 worldPoint)
{
    // Remembers the first building hit but goes on looking, because a marker may come later in the
    // list and would then be returned instead.
    SceneObject* building = nullptr;
    for (const Engine::Collider2D* hit : Engine::Physics2D::OverlapPointAll(worldPoint)) {
        SceneObject& object = hit->Node();
        if (object.Name == NoBinYing || object.Name == NoXiangLin)
            return &object;
        if (!building && BuildingOn(object))
            building = &object;
    }
    return building;
}

void ExplainMissingWeapons()
{
    constexpr std::string_view text =
        "每一个军营内的士兵可装备的武器和护甲都是单独判定的。"
        "军营旁有生产武器的建筑，其内士兵才会取用武器，进行战斗。"
        "护甲也是同理，但护甲不是必需的。每个军营的上下左右四格内至少要建造一个生产武器的建筑。";
    const DialogAction showLayouts = ThenClose([] { GetUI<TuiJianBuJuPanel>().Show(); });
    GetUI<MessageBoxPanel>().Refresh("军营无武器", text, Understood, {}, "推荐布局", showLayouts).Show();
}

// Flattens the groups into one list in order of first appearance. Keys missing from the table are
// skipped, and a name shared by several keys appears once: keys a, b and c named A, B and A give
// A、B.
std::string NamesIn(const std::vector<PlaceAllInfo::Group>& groups)
{
    std::vector<std::string> names;
    for (const PlaceAllInfo::Group& group : groups) {
        for (const std::string& key : group) {
            const cfg::data::Build* row = Manager::GameTables().TBBuild.GetOrDefault(key);
            if (row && !Tools::Has(names, row->Name))
                names.push_back(row->Name);
        }
    }
    return Engine::Join(names, "、");
}

void ExplainMissingNeighbours(const GBuildBlockBuilder& building)
{
    std::string names;
    if (const PlaceAllInfo* needs = GameModeDefault::Running().GetAdjacentBuilds(building.Info)) {
        // Names within a list are parted by 、 and the two lists by a slash, so A and B in Cross
        // with C in Square read A、B/C.
        std::vector<std::string> lists{NamesIn(needs->Cross), NamesIn(needs->Square)};
        std::erase(lists, "");
        names = Engine::Join(lists, "/");
    }
    // If no neighbour can be named, the text falls back to a general phrase for the building to
    // add.
    Explain("缺少必要建筑", "该建筑缺少必要的相邻建筑" + names + "，无法工作。需要在旁边建设" +
                                (names.empty() ? "相应建筑" : names) +
                                "才可以恢复工作。也可以通过十字路口连接的方式，使其与其他建筑相邻。");
}

// The result is the full set of buildings that should have a button now. An empty one, as without
// a run, makes UpdateBuildUI take all buttons away.
std::vector<Handle<GBuildBlockBase>> BuildingsWithButtons()
{
    GameModeDefault* mode = GameModeDefault::Current();
    if (!mode)
        return {};
    // Sheet 3 of the tutorial still gives no buttons, sheet 4 is the first that does.
    if (mode->Save->GetIsTutorial() &&
        mode->GetProcedure<DBeginnerTutorialProcedure>().BTutorialIndex <= LastSheetWithoutButtons)
        return {};

    auto buildings = mode->BuildByGBlockInfo.GetAllKeys();
    // What passes this filter has both Info and a button entry, and AddBuildUI relies on that when
    // it dereferences them without a test.
    std::erase_if(buildings, [](const Handle<GBuildBlockBase>& build) {
        return !build || !build->Info || !BoardButtonEntry::FindIn(*build->Info);
    });
    return buildings;
}

} // namespace

void GameModeDefaultPanel::OnMove(Vec2 diff)
{
    Log::Info("[GameModeDefaultPanel] OnMove ({:.2f}, {:.2f})", diff.x, diff.y);
    Event::Bus().TriggerEvent(Event::GameCameraMove{.Diff = diff});
}

void GameModeDefaultPanel::OnClick(Vec2 pos)
{
    // An armed placement takes the tap before anything is picked, so tapping an existing building
    // then does not open its info.
    if (isClickBuildPlacement && selectedBuildItem) {
        // A tap has no ghost to pass; OnBuildPreviewPlaced ignores that argument.
        OnBuildPreviewPlaced(*selectedBuildItem, nullptr, pos);
        DisarmClickBuildPlacement();
        return;
    }

    const SceneObject* picked = PickAt(Field::ScreenToWorld(pos));
    if (!picked)
        return;
    // The popup is anchored to the building's own position, not to the point tapped.
    if (GBuildBlockBuilder* building = BuildingOn(*picked))
        GetUI<PopupInfoPanel>().PBuildInfoUI(Field::WorldToScreen(picked->Position()), *building).Show();
    else if (picked->Name == NoBinYing)
        ExplainMissingWeapons();
    else if (const auto* marked = picked->GetComponentInParent<GBuildBlockBuilder>())
        ExplainMissingNeighbours(*marked);
}

// Brings the buttons in line by difference: with buttons on A and B, and B and C wanted, A is
// released, B stays untouched and C is added. Calling it again without a change does nothing, so
// events may trigger it freely.
void GameModeDefaultPanel::UpdateBuildUI()
{
    const auto wanted = BuildingsWithButtons();
    for (const Handle<GBuildBlockBase>& build : UIBuildObjects.Keys()) {
        if (!Tools::Has(wanted, build))
            ReleaseBuildUI(build);
    }
    for (const Handle<GBuildBlockBase>& build : wanted) {
        if (UIBuildRoot && !UIBuildObjects.Contains(build))
            AddBuildUI(*build);
    }
}

void GameModeDefaultPanel::AddBuildUI(GBuildBlockBase& build)
{
    const std::string& entry = *BoardButtonEntry::FindIn(*build.Info);
    SceneObject* button = Manager::ObjectPoolManager::Instance().GetObject(BoardButtonEntry::Parse(entry).Address);
    // Nothing has been recorded yet, so the next UpdateBuildUI tries this building again.
    if (!button)
        return;
    UIBuildObjects.Add(build, button);
    button->SetParent(UIBuildRoot.Get(), false);
    button->SetLocalScale(1);
    // A pooled button may have served another building before, so it is given its building and
    // entry each time it is taken.
    button->RequireComponent<PGameModeDefault::BuildUI::BuildUIBase>().OnArgs(build, entry);
}

// The building must have an entry in UIBuildObjects. The button is read from it for the pool
// before the entry is removed.
void GameModeDefaultPanel::ReleaseBuildUI(const Handle<GBuildBlockBase>& build)
{
    Manager::ObjectPoolManager::Instance().ReleaseObject(UIBuildObjects.At(build).Get());
    UIBuildObjects.Remove(build);
}

void GameModeDefaultPanel::UpdateBuildUIPosition()
{
    for (const auto& [build, button] : UIBuildObjects) {
        if (!build || !button)
            continue;
        // The offset is added in world units before the conversion, so a building at (3, 5) has
        // its button centred on the screen point of (3, 4.8), whatever the camera shows.
        const Vec2 place = Vec2(build->Node().Position()) + BoardButtonOffset;
        RectTransform::Of(*button).CenterOnScreenPoint(Field::WorldToScreen(place));
    }
}

} // namespace UI::Panels
