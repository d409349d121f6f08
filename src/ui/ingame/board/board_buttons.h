#pragma once

#include "engine/widgets/rect_transform.h"
#include "foundation/events/mode_events.h"
#include "foundation/pools/object_pool_manager.h"
#include "game/mode/fwd.h"
#include "ui/framework/wiring.h"

namespace UI::Panels::PGameModeDefault::BuildUI {

/// An entry "UI:template,argument" of a building row's `TipSceneIcon`, which asks for a button over the building.
struct BoardButtonEntry {
    /// Of the button's template.
    std::string Address;
    std::string Argument;

    /// The row's first such entry, or null.
    static const std::string* FindIn(const cfg::data::Build& row);
    static BoardButtonEntry Parse(std::string_view entry);
};

/// A pooled button that floats over a building and starts its action. Beyond the wall it can be neither seen nor
/// touched.
class BuildUIBase : public Manager::ObjectPoolBehaviour {
public:
    Handle<GBuildBlockBase> Build;

    /// Binds it to a building; `args` is the row's whole entry.
    virtual void OnArgs(GBuildBlockBase& build, std::string_view args);

protected:
    void OnCStart() override;
    void OnCDestroy() override { _wiring.Clear(); }

    virtual void OnBtnClick() = 0;

private:
    void OnGameStageIndexUpdate(const Event::GameStageIndexUpdate& = {});

    Wiring _wiring;
};

/// Clears (ChaiChu) a ruin.
class ChaiChuBuildUI final : public BuildUIBase {
protected:
    void OnBtnClick() override;
};

/// Restores (XiuFu) a broken statue.
class XiuFuBuild final : public BuildUIBase {
public:
    /// Which one: "圣像", the holy statue, or "始皇像", the emperor's.
    std::string NextId;

    void OnArgs(GBuildBlockBase& build, std::string_view args) override;

protected:
    void OnBtnClick() override;

private:
    void OnShengXiang();
    void OnQinShiHuan();
};

/// Builds a road (XiuLu) through a broken side gate.
class XiuLuBuildUI final : public BuildUIBase {
public:
    /// The part that is seen.
    Handle<RectTransform> NodeRect;
    DESCRIBE_FIELDS(NodeRect)

    void OnArgs(GBuildBlockBase& build, std::string_view args) override;

protected:
    void OnBtnClick() override;
};

} // namespace UI::Panels::PGameModeDefault::BuildUI
