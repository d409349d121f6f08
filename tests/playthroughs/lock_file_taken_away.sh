#!/usr/bin/env bash
# Does to the lock's file of a running game what a cleaning tool or a sync client may: removes it, renames it, puts a
# file or a folder in its place. A second copy must still be turned away, changing nothing, and the first one's next
# save must be written, with the lock's file locked again where a file can be. Where another program has locked a new
# file at that name, the first one writes nothing and says why.
# Usage, on a display of its own: xvfb-run lock_file_taken_away.sh [EMULATOR...] PROGRAM
set -Eeuo pipefail

# Short of the test's own limit, so that a failure says where it was and shows the logs.
readonly patience=540
source "$(dirname "$0")/real_copies.sh"
readonly running="游戏已在运行，并在使用存档文件夹"
first=
holder=
trap '[[ -z $first ]] || kill -KILL "$first" 2>/dev/null; [[ -z $holder ]] || kill "$holder" 2>/dev/null; rm -rf "$home"' EXIT

is_running() { kill -0 "$first" 2>/dev/null; }

has_failed() { grep -q "自动保存失败" "$home/$change.log"; }
try_to_save_or_fail() { accept_dialog && { has_saved || has_failed; }; }

start_first() {
    data=$home/$change
    start_copy first "$change"
    # The writes of its start come after the window, the new profile last, and take long on a busy machine.
    repeat_until "its start wrote the profile" "$first" test -s "$data/SaveManager_AppSave.config"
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
    quit "$first"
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
    repeat_until "the automatic save was written" "$first" try_to_save
    if [[ -d $data/$lock ]]; then
        [[ $change == replaced-by-a-folder ]] || fail "$change: a folder was made at the lock's name"
    else
        ! is_free "$data/$lock" || fail "$change: the save did not lock the lock's file again"
    fi
    ! is_free "$data" || fail "$change: the data folder is not locked"
    expect_refused
    quit_first
    logged_no_error "$change" || fail "$change: the first copy logged an error"
done

# Another program, as a copy that looks only at the lock's file would, locks a new one: nothing is written beside it.
change=held-by-another
start_first
hold_first
rm "$data/$lock"
# One process that holds the lock and ends with its kill.
(exec 9>"$data/$lock" && flock --exclusive 9 && exec sleep 600) >/dev/null 2>&1 &
holder=$!
repeat_until "the other program locked the file" "$first" eval '! is_free "$data/$lock"'
before=$(survey)
let_first_go
repeat_until "the automatic save was tried" "$first" try_to_save_or_fail
sleep 1
! has_saved || fail "$change: the first copy saved beside another"
[[ $(survey) == "$before" ]] || fail "$change: the first copy wrote beside another: $(diff <(echo "$before") <(survey))"
grep -q "another copy holds the lock" "$home/$change.log" || fail "$change: the failure did not say why"
is_running || fail "$change: the first copy ended"
kill "$holder"
wait "$holder" 2>/dev/null || true
holder=
quit_first
