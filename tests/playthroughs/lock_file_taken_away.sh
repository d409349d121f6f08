#!/usr/bin/env bash
# Does to the lock's file of a running game what a cleaning tool or a sync client may: removes it, renames it, puts a
# file or a folder in its place. A second copy must still be turned away, changing nothing, and the first one's next
# save must be written, with the lock's file locked again where a file can be. Where another program has locked a new
# file at that name, the first one writes nothing and says why.
# Usage, on a display of its own: xvfb-run lock_file_taken_away.sh [EMULATOR...] PROGRAM
set -Eeuo pipefail

# The program may follow an emulator that runs it.
readonly program=("$@")
# Short of the test's own limit, so that a failure says where it was and shows the logs.
readonly patience=540
readonly home=$(mktemp -d)
readonly running="游戏已在运行，并在使用存档文件夹"
first=
holder=
trap '[[ -z $first ]] || kill -KILL "$first" 2>/dev/null; [[ -z $holder ]] || kill "$holder" 2>/dev/null; rm -rf "$home"' EXIT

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

is_running() { kill -0 "$first" 2>/dev/null; }

# Repeats a command until it succeeds. How long anything takes depends on the machine's load.
repeat_until() {
    local goal=$1
    shift
    until "$@"; do
        is_running || fail "the first copy ended before $goal"
        ((SECONDS < patience)) || fail "out of time before $goal"
        sleep 0.2
    done
}

# Every entry below the folder, with its kind, size, time and bytes.
survey() {
    (cd "$data" && find . -printf '%p %y %s %T@ %l\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}

find_window() { window=$(xdotool search --all --onlyvisible --pid "$first" --name '^Tarnholm$' 2>/dev/null); }
# Of a 1280 x 640 window: the button of the dialog that begins the tutorial, which writes the automatic save. A press
# that comes too early or once too often hits nothing that matters.
accept_dialog() { xdotool mousemove --window "$window" 590 410 sleep 0.1 click 1 sleep 0.1; }
has_saved() { grep -Eqs '"TutorialIndex": ?[1-9]' "$data/SaveManager_Save_0.save"; }
try_to_save() { accept_dialog && has_saved; }
has_failed() { grep -q "自动保存失败" "$home/$change.log"; }
try_to_save_or_fail() { accept_dialog && { has_saved || has_failed; }; }

# Exits 1 where another process holds a lock on that file or folder.
is_free() { flock --nonblock --exclusive "$1" true; }

start_first() {
    data=$home/$change
    # In a session of its own, since it is held stopped while a second copy starts: the system hangs up the stopped
    # processes of a group that loses its last parent outside it, as this script's does where whatever started the
    # tests goes on without waiting for them.
    setsid "${program[@]}" --data-dir "$data" --seed 1 2>"$home/$change.log" &
    first=$!
    repeat_until "its window opened" find_window
    xdotool windowsize "$window" 1280 640 windowmove "$window" 0 0
    # The writes of its start come after the window, the new profile last, and take long on a busy machine.
    repeat_until "its start wrote the profile" test -s "$data/SaveManager_AppSave.config"
    sleep 1
}

# The first copy held still, so that whatever changes in the folder meanwhile is someone else's doing: a write of its
# own, late on a busy machine, can neither come between the two steps of a change nor be taken for a second copy's.
hold_first() { kill -STOP "$first"; }
let_first_go() { kill -CONT "$first"; }

# A second copy, which must fail with the line that says why, and change nothing. The first is held still meanwhile.
expect_refused() {
    local status=0 output before after
    hold_first
    before=$(survey)
    output=$(DISPLAY= timeout 60 "${program[@]}" --data-dir "$data" 2>&1) || status=$?
    after=$(survey)
    let_first_go
    ((status == 1)) && [[ $output == *"$running $data。"* ]] || fail "$change: a second copy answered $status with: $output"
    [[ $after == "$before" ]] || fail "$change: a second copy changed the data folder: $(diff <(echo "$before") <(echo "$after"))"
}

quit_first() {
    kill -TERM "$first"
    wait "$first" || fail "$change: the first copy answered SIGTERM with the exit status $?"
    first=
}

readonly lock=.tarnholm.lock
for change in removed renamed replaced-by-a-file replaced-by-a-folder; do
    start_first
    ! is_free "$data/$lock" || fail "$change: the lock's file was not locked at the start"
    hold_first
    case $change in
    removed) rm "$data/$lock" ;;
    renamed) mv "$data/$lock" "$data/$lock.bak" ;;
    replaced-by-a-file) echo synced >"$data/$lock.synced" && mv "$data/$lock.synced" "$data/$lock" ;;
    replaced-by-a-folder) rm "$data/$lock" && mkdir "$data/$lock" ;;
    esac
    expect_refused
    repeat_until "the automatic save was written" try_to_save
    if [[ -d $data/$lock ]]; then
        [[ $change == replaced-by-a-folder ]] || fail "$change: a folder was made at the lock's name"
    else
        ! is_free "$data/$lock" || fail "$change: the save did not lock the lock's file again"
    fi
    ! is_free "$data" || fail "$change: the data folder is not locked"
    expect_refused
    quit_first
    ! grep -Eq '^[0-9:]+ error ' "$home/$change.log" || fail "$change: the first copy logged an error"
done

# Another program, as a copy that looks only at the lock's file would, locks a new one: nothing is written beside it.
change=held-by-another
start_first
hold_first
rm "$data/$lock"
# One process that holds the lock and ends with its kill.
(exec 9>"$data/$lock" && flock --exclusive 9 && exec sleep 600) >/dev/null 2>&1 &
holder=$!
repeat_until "the other program locked the file" eval '! is_free "$data/$lock"'
before=$(survey)
let_first_go
repeat_until "the automatic save was tried" try_to_save_or_fail
sleep 1
! has_saved || fail "$change: the first copy saved beside another"
[[ $(survey) == "$before" ]] || fail "$change: the first copy wrote beside another: $(diff <(echo "$before") <(survey))"
grep -q "another copy holds the lock" "$home/$change.log" || fail "$change: the failure did not say why"
is_running || fail "$change: the first copy ended"
kill "$holder"
wait "$holder" 2>/dev/null || true
holder=
quit_first
