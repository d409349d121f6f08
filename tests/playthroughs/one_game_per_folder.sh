#!/usr/bin/env bash
# Starts the real program twice on one data folder: the second must say that the game is running, change nothing
# there and fail; once the first is killed, a new start plays, and clears what a write of the game's left.
# Usage, on a display of its own: xvfb-run one_game_per_folder.sh [EMULATOR...] PROGRAM
set -Eeuo pipefail

readonly patience=240
source "$(dirname "$0")/real_copies.sh"
# Where the game keeps its files when no folder is named.
readonly data=$home/tarnholm
readonly running="游戏已在运行，并在使用存档文件夹"
first=
trap '[[ -z $first ]] || kill -KILL "$first" 2>/dev/null; rm -rf "$home"' EXIT

# A second copy, which must fail at once with the one line that says why, naming the folder as it was given.
expect_refused() {
    local folder=$1 status=0 output
    shift
    output=$(timeout 60 "${program[@]}" "$@" 2>&1) || status=$?
    if ((status != 1)) || [[ $output != *"$running $folder。"* || $output == *$'\n'* ]]; then
        fail "a second copy ($*) answered $status with: $output"
    fi
}

start_copy first first
# Held still, so that whatever changes in the folder from now on is the second copy's doing.
sleep 1
kill -STOP "$first"
# A player's copy of a save, and a file that a write of the running game could have under way.
echo "a copy the player keeps" >"$data/SaveManager_Save_1.save.old"
readonly in_flight=.tarnholm-SaveManager_Save_2.save.Ab12Cd.new
echo "under way" >"$data/$in_flight"
before=$(survey)

# Without a display, named by the default, by the option and by another spelling of the same folder.
DISPLAY= XDG_DATA_HOME=$home expect_refused "$data"
DISPLAY= expect_refused "$data" --data-dir "$data"
DISPLAY= expect_refused "$home/./tarnholm/" --data-dir "$home/./tarnholm/"

# With a display, the player is told in the game's window, which stays until the player has read it and pressed 退出.
# In a session of its own, as any copy: the first one is held stopped.
setsid "${program[@]}" --data-dir "$data" --seed 1 2>"$home/second.log" &
second=$!
repeat_until "its window opened" "$second" find_window "$second"
box=$window
sleep 2
kill -0 "$second" 2>/dev/null || fail "the second copy did not wait for the player"
[[ -z ${TARNHOLM_PICTURES:-} ]] || import -window root "$TARNHOLM_PICTURES/second_copy.png"
# The dialog's button, below the middle of the window by an eighth of its height; a press that comes too early hits
# nothing.
while kill -0 "$second" 2>/dev/null; do
    ((SECONDS < patience)) || fail "out of time before 退出 ended the second copy"
    eval "$(xdotool getwindowgeometry --shell "$box" 2>/dev/null)" || true
    xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT * 62 / 100)) click 1 sleep 0.5 2>/dev/null || true
done
status=0
wait "$second" || status=$?
((status == 1)) || fail "the second copy answered $status to 退出"
grep -q "$running" "$home/second.log" || fail "the second copy did not say why on its standard error"
[[ $(survey) == "$before" ]] || fail "a second copy changed the data folder: $(diff <(echo "$before") <(survey))"

# The system lets go of the lock of a copy that is killed.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
first=
start_copy first third
repeat_until "the new start cleared what the killed one left" "$first" test ! -e "$data/$in_flight"
[[ $(cat "$data/SaveManager_Save_1.save.old") == "a copy the player keeps" ]] || fail "the player's copy is gone"
quit "$first"
first=
logged_no_error third || fail "the new start logged an error"
