#!/usr/bin/env bash
# Does to the data folder of a running game what a sync client, a backup tool or a person may: moves it away and makes
# it again with copies of the profile and the settings, removes it and makes it again, or points the link that leads to
# it elsewhere. A second copy then starts on the folder found at the path, saves and quits. The first one's save must
# then fail, saying that the folder was moved or replaced, and neither that save nor its quit, nor a quit alone, may
# change anything of the second one's, or take a lock there.
# Usage, on a display of its own: xvfb-run data_folder_moved.sh [EMULATOR...] PROGRAM
set -Eeuo pipefail

# The program may follow an emulator that runs it.
readonly program=("$@")
# Short of the test's own limit, so that a failure says where it was and shows the logs.
readonly patience=840
readonly home=$(mktemp -d)
# What the first copy logs of its failed save; the notice on top is the game's own test.
readonly told="was moved or replaced"
first=
second=
trap '[[ -z $first ]] || kill -KILL "$first" 2>/dev/null; [[ -z $second ]] || kill -KILL "$second" 2>/dev/null; rm -rf "$home"' EXIT

fail() {
    echo "FAILED: $1" >&2
    for log in "$home"/*.log; do
        echo "--- $log" >&2
        cat "$log" >&2
    done
    exit 1
}
# A command that fails where nothing expects it says so too, with the logs, rather than ending the test without a word.
trap 'fail "line $LINENO: $BASH_COMMAND answered $?"' ERR

# Mesa leaks, which is not the game's doing.
export ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$home/config

# Repeats a command until it succeeds, while the copy of that process id runs. How long anything takes depends on the
# machine's load.
repeat_until() {
    local goal=$1 game=$2
    shift 2
    until "$@"; do
        kill -0 "$game" 2>/dev/null || fail "$change: the copy $game ended before $goal"
        ((SECONDS < patience)) || fail "$change: out of time before $goal"
        sleep 0.2
    done
}

# Every entry below the folder at the path, with its kind, size, time and bytes.
survey() {
    (cd "$data/" && find . -printf '%p %y %s %T@ %l\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}

find_window() { window=$(xdotool search --all --onlyvisible --pid "$1" --name '^Tarnholm$' 2>/dev/null); }
# Of a 1280 x 640 window: the button of the dialog that begins the tutorial, which writes the automatic save. A press
# that comes too early or once too often hits nothing that matters.
accept_dialog() { xdotool mousemove --window "$window" 590 410 sleep 0.1 click 1 sleep 0.1; }
has_saved() { grep -Eqs '"TutorialIndex": ?[1-9]' "$data/SaveManager_Save_0.save"; }
try_to_save() { accept_dialog && has_saved; }
has_failed() { grep -q "自动保存失败 .*$data.*$told" "$home/$change-first.log"; }
expect_unchanged() {
    [[ $(survey) == "$before" ]] || fail "$change: the first copy's $1 wrote into the folder found at the path: $(diff <(echo "$before") <(survey) || true)"
}
# A write into the folder found at the path ends the test at once, and not once the failure has been waited for.
try_to_save_or_fail() { accept_dialog && expect_unchanged save && has_failed; }

# Exits 1 where another process holds a lock on that file or folder.
is_free() { flock --nonblock --exclusive "$1" true; }

# Starts a copy on the folder and waits for its window. In a session of its own, since the first one is held stopped:
# the system hangs up the stopped processes of a group that loses its last parent outside it, as this script's does
# where whatever started the tests goes on without waiting for them.
start() {
    local log=$1
    setsid "${program[@]}" --data-dir "$data" --seed 1 2>"$home/$change-$log.log" &
    game=$!
    repeat_until "its window opened" "$game" find_window "$game"
    xdotool windowsize "$window" 1280 640 windowmove "$window" 0 0
}

quit() {
    kill -TERM "$1"
    wait "$1" || fail "$change: the copy $1 answered SIGTERM with the exit status $?"
}

# The last one quits without saving first.
for change in moved removed relinked moved-then-quit; do
    data=$home/$change
    [[ $change != relinked ]] || { mkdir "$home/$change.a" && ln -s "$change.a" "$data"; }
    start first
    first=$game
    # The writes of its start come after the window, the new profile last, and take long on a busy machine.
    repeat_until "its start wrote the profile" "$first" test -s "$data/SaveManager_AppSave.config"
    sleep 1
    # Held still while the folder changes, so that nothing of its own comes between the steps.
    kill -STOP "$first"
    case $change in
    moved*)
        mv "$data" "$data.old"
        mkdir "$data"
        for file in SaveManager_AppSave.config preferences.json; do
            if [[ -e $data.old/$file ]]; then cp -p "$data.old/$file" "$data/"; fi
        done
        ;;
    removed) rm -rf "$data" && mkdir "$data" ;;
    relinked) mkdir "$home/$change.b" && ln -sfn "$change.b" "$data" ;;
    esac
    kill -CONT "$first"

    # Nobody holds the folder found at the path, so a second copy starts there and saves.
    start second
    second=$game
    repeat_until "the second copy's automatic save was written" "$second" try_to_save
    quit "$second"
    second=
    ! grep -Eq '^[0-9:]+ error ' "$home/$change-second.log" || fail "$change: the second copy logged an error"
    before=$(survey)

    # The first one's save fails, and says why.
    if [[ $change != *quit ]]; then
        find_window "$first"
        repeat_until "the first copy's automatic save failed" "$first" try_to_save_or_fail
    fi
    sleep 2
    is_free "$data" || fail "$change: the first copy locked the folder found at the path"
    if [[ -e $data/.tarnholm.lock ]]; then
        is_free "$data/.tarnholm.lock" || fail "$change: the first copy locked the lock's file found at the path"
    fi
    expect_unchanged save
    quit "$first"
    first=
    expect_unchanged quit
done
