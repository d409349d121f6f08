#!/usr/bin/env bash
# Starts the real program twice on one data folder: the second must say that the game is running, change nothing
# there and fail; once the first is killed, a new start plays, and clears what a write of the game's left.
# Usage, on a display of its own: xvfb-run one_game_per_folder.sh [EMULATOR...] PROGRAM
set -euo pipefail

# The program may follow an emulator that runs it.
readonly program=("$@")
readonly patience=240
readonly home=$(mktemp -d)
# Where the game keeps its files when no folder is named.
readonly data=$home/tarnholm
readonly running="游戏已在运行，并在使用存档文件夹"
first=
trap '[[ -z $first ]] || kill -KILL "$first" 2>/dev/null; rm -rf "$home"' EXIT

fail() {
    echo "FAILED: $1" >&2
    for log in "$home"/*.log; do
        echo "--- $log" >&2
        cat "$log" >&2
    done
    exit 1
}

# Mesa leaks, which is not the game's doing.
export ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$home/config

# Starts a copy in the background, with its standard error in that log. In a session of its own, since the first one
# is held stopped while others start: the system hangs up the stopped processes of a group that loses its last parent
# outside it, as this script's does where whatever started the tests goes on without waiting for them.
start() {
    local log=$1
    shift
    setsid "${program[@]}" "$@" --seed 1 2>"$home/$log.log" &
}

# Waits until the copy of that process id has opened its window, and answers the window.
window_of() {
    local game=$1 found
    # Without --all, any window of that name would do, the other copy's too.
    until found=$(xdotool search --all --onlyvisible --pid "$game" --name '^Tarnholm$' 2>/dev/null); do
        kill -0 "$game" 2>/dev/null || fail "the program $game ended before its window opened"
        ((SECONDS < patience)) || fail "out of time before the window of $game opened"
        sleep 0.2
    done
    echo "$found"
}

# Every entry below the folder, with its kind, size, time and bytes.
survey() {
    (cd "$data" && find . -printf '%p %y %s %T@ %l\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}

# A second copy, which must fail at once with the one line that says why, naming the folder as it was given.
expect_refused() {
    local folder=$1 status=0 output
    shift
    output=$(timeout 60 "${program[@]}" "$@" 2>&1) || status=$?
    if ((status != 1)) || [[ $output != *"$running $folder。"* || $output == *$'\n'* ]]; then
        fail "a second copy ($*) answered $status with: $output"
    fi
}

start first --data-dir "$data"
first=$!
window_of "$first" >/dev/null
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
start second --data-dir "$data"
second=$!
box=$(window_of "$second")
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
start third --data-dir "$data"
first=$!
window_of "$first" >/dev/null
until [[ ! -e $data/$in_flight ]]; do
    kill -0 "$first" 2>/dev/null || fail "the new start ended"
    ((SECONDS < patience)) || fail "out of time before the new start cleared what the killed one left"
    sleep 0.2
done
[[ $(cat "$data/SaveManager_Save_1.save.old") == "a copy the player keeps" ]] || fail "the player's copy is gone"
kill -TERM "$first"
wait "$first" || fail "the new start answered SIGTERM with the exit status $?"
first=
! grep -Eq '^[0-9:]+ error ' "$home/third.log" || fail "the new start logged an error"
