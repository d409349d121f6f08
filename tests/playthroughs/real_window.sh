#!/usr/bin/env bash
# Plays the tutorial's first sheet in the real program, with real clicks, and ends it with SIGTERM.
# Usage, on a display of its own: xvfb-run real_window.sh [EMULATOR...] PROGRAM
set -euo pipefail

# The program may follow an emulator that runs it.
readonly program=("$@")
readonly patience=240
readonly home=$(mktemp -d)
readonly log=$home/stderr
readonly auto_save=$home/data/SaveManager_Save_0.save
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$home"' EXIT

fail() {
    echo "FAILED: $1" >&2
    cat "$log" >&2
    exit 1
}

is_running() { kill -0 "$game" 2>/dev/null; }

# Repeats a command until it succeeds. How long anything takes depends on the machine's load.
repeat_until() {
    local goal=$1
    shift
    until "$@"; do
        is_running || fail "the program ended before $goal"
        ((SECONDS < patience)) || fail "out of time before $goal"
        sleep 0.2
    done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Tarnholm$'); }
point_at() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.1; }
click() { point_at "$1" "$2" && xdotool click 1 sleep 0.1; }
has_reached_sheet() { grep -Eqs "\"TutorialIndex\": ?[$1-9]" "$auto_save"; }

# Points of a 1280 x 640 window. A press that comes too early or once too often hits nothing that matters.
accept_dialog() { click 590 410; }
close_video() { click 640 522; }

drag_house_to() {
    point_at 1212 390
    xdotool mousedown 1 sleep "$3"
    point_at "$1" "$2"
    xdotool mouseup 1
}

try_to_begin() {
    accept_dialog
    has_reached_sheet 1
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

# Mesa leaks, which is not the game's doing.
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$home/config \
    "${program[@]}" --data-dir "$home/data" --seed 1 2>"$log" &
game=$!

repeat_until "its window opened" find_window
xdotool windowsize "$window" 1280 640 windowmove "$window" 0 0
repeat_until "the tutorial began" try_to_begin
repeat_until "the house was placed" try_to_build

kill -TERM "$game"
wait "$game" || fail "the program answered SIGTERM with the exit status $?"
game=
! grep -Eq '^[0-9:]+ error ' "$log" || fail "the program logged an error"
