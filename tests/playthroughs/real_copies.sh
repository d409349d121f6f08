# shellcheck shell=bash
# What the playthroughs that start real copies of the game have in common, sourced by each from its own folder: the
# program (the script's arguments, an emulator that runs it first where there is one), a folder of the script's own at
# `home`, which the script removes at its exit, the environment of every copy, a failure that shows each copy's log,
# and the steps of starting a copy, waiting for it, pressing its first dialog and quitting it.
# Before it: `set -Eeuo pipefail`, and `patience`, the seconds that the script may take, short of its test's own limit,
# so that a failure says where it was and shows the logs. The helpers that look into a data folder take it from `data`;
# the failures of these helpers name the case in `change`, where the script has one.

readonly program=("$@")
readonly home=$(mktemp -d)

# Each copy writes its standard error into a log of its own below `home`.
fail() {
    echo "FAILED: $1" >&2
    for log in "$home"/*.log; do
        echo "--- $log" >&2
        cat "$log" >&2
    done
    # The script's exit may find its copies gone already, which is no failure of its own.
    trap - ERR
    exit 1
}
# A command that fails where nothing expects it says so too, with the logs, rather than ending the test without a word.
trap 'fail "line $LINENO: $BASH_COMMAND answered $?"' ERR

# Mesa leaks, which is not the game's doing.
export ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$home/config

# Repeats a command until it succeeds, while the copy of that process id runs. How long anything takes depends on the
# machine's load.
repeat_until() {
    local goal=$1 copy=$2
    shift 2
    until "$@"; do
        kill -0 "$copy" 2>/dev/null || fail "${change:+$change: }the copy $copy ended before $goal"
        ((SECONDS < patience)) || fail "${change:+$change: }out of time before $goal"
        sleep 0.2
    done
}

# The window of the copy of that process id, once it is open. Without --all, any window of that name would do, another
# copy's too.
find_window() { window=$(xdotool search --all --onlyvisible --pid "$1" --name '^Tarnholm$' 2>/dev/null); }

# Starts a copy on the data folder, with its standard error in the log of the second name, and its process id in the
# variable of the first at once, so that the script's exit ends it whatever comes next. Waits for its window, which it
# makes 1280 x 640 at the screen's corner. In a session of its own, since a copy may be held stopped while others start:
# the system hangs up the stopped processes of a group that loses its last parent outside it, as this script's does
# where whatever started the tests goes on without waiting for them.
start_copy() {
    setsid "${program[@]}" --data-dir "$data" --seed 1 2>"$home/$2.log" &
    local copy=$!
    printf -v "$1" %s "$copy"
    repeat_until "its window opened" "$copy" find_window "$copy"
    xdotool windowsize "$window" 1280 640 windowmove "$window" 0 0
}

quit() {
    kill -TERM "$1"
    wait "$1" || fail "${change:+$change: }the copy $1 answered SIGTERM with the exit status $?"
}

# Exits 1 where the log holds a line of an error.
logged_no_error() { ! grep -Eq '^[0-9:]+ error ' "$home/$1.log"; }

# Every entry below the data folder, or the one that its path leads to, with its kind, size, time and bytes.
survey() {
    (cd "$data/" && find . -printf '%p %y %s %T@ %l\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}

# Of a 1280 x 640 window: the button of the dialog that begins the tutorial, which writes the automatic save. A press
# that comes too early or once too often hits nothing that matters.
accept_dialog() { xdotool mousemove --window "$window" 590 410 sleep 0.1 click 1 sleep 0.1; }
has_saved() { grep -Eqs '"TutorialIndex": ?[1-9]' "$data/SaveManager_Save_0.save"; }
try_to_save() { accept_dialog && has_saved; }

# Exits 1 where another process holds a lock on that file or folder.
is_free() { flock --nonblock --exclusive "$1" true; }
