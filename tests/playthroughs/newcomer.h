#pragma once

#include "game/mode/fwd.h"
#include "support/ui_driver.h"

/// Somebody who does what the tutorial's sheets and highlights say, with nothing but the pointer.
class Newcomer {
public:
    explicit Newcomer(UiDriver& ui) : _ui(ui) {}

    /// The number of the sheet that the tutorial has reached.
    static int Sheet();

    /// Answers the dialog or the draw that is open; false when there is none.
    bool AnswerPanel();
    /// At most one move toward the tasks of the current sheet.
    void WorkOnSheet();
    /// Puts up a building on the best tile for it, if the town can pay, or else makes room for it.
    void Build(const std::string& key);
    /// Puts up whatever is affordable, wherever it fits.
    void BuildOnAWhim();

    /// Whether the quick bar shows that building without being scrolled.
    static bool IsInQuickBar(std::string_view key);

private:
    bool FollowHighlight();
    void WorkOn(const std::vector<std::string>& task);
    void Place(const std::string& key, Vec2i tile);
    void MakeRoomFor(const std::string& key);
    void PressInBoxOf(const GBuildBlockBuilder& building, const char* button);
    void RepairStatue();

    UiDriver& _ui;
};
