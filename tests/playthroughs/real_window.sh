#!/usr/bin/env bash
# Plays the tutorial's first sheet in the real program, with real clicks, and ends it with SIGTERM.
# Usage, on a display of its own: xvfb-run real_window.sh [EMULATOR...] PROGRAM
set -Eeuo pipefail

readonly patience=240
source "$(dirname "$0")/real_copies.sh"
readonly data=$home/data
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$home"' EXIT

point_at() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.1; }
click() { point_at "$1" "$2" && xdotool click 1 sleep 0.1; }
has_reached_sheet() { grep -Eqs "\"TutorialIndex\": ?[$1-9]" "$data/SaveManager_Save_0.save"; }

# A point of a 1280 x 640 window, as the dialog's button is. A press that comes too early or once too often hits nothing
# that matters.
close_video() { click 640 522; }

drag_house_to() {
    point_at 1212 390
    xdotool mousedown 1 sleep "$3"
    point_at "$1" "$2"
    xdotool mouseup 1
}

# Each try takes another tile of the middle row, and holds the card for longer: a slow machine needs more time to
# notice a long press.
tries=0
try_to_build() {
    accept_dialog
    close_video
    drag_house_to $((38 + tries % 4 * 76)) 345 $((1 + tries / 4))
    ((++tries))
    has_reached_sheet 2
}

start_copy game game
repeat_until "the tutorial began" "$game" try_to_save
repeat_until "the house was placed" "$game" try_to_build

quit "$game"
game=
logged_no_error game || fail "the program logged an error"
