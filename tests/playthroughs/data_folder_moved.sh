#!/usr/bin/env bash
# Does to the data folder of a running game what a sync client, a backup tool or a person may: moves it away and makes
# it again with copies of the profile and the settings, removes it and makes it again, or points the link that leads to
# it elsewhere. A second copy then starts on the folder found at the path, saves and quits. The first one's save must
# then fail, saying that the folder was moved or replaced, and neither that save nor its quit, nor a quit alone, may
# change anything of the second one's, or take a lock there.
# Usage, on a display of its own: xvfb-run data_folder_moved.sh [EMULATOR...] PROGRAM
set -Eeuo pipefail

# Short of the test's own limit, so that a failure says where it was and shows the logs.
readonly patience=840
source "$(dirname "$0")/real_copies.sh"
# What the first copy logs of its failed save; the notice on top is the game's own test.
readonly told="was moved or replaced"
first=
second=
trap '[[ -z $first ]] || kill -KILL "$first" 2>/dev/null; [[ -z $second ]] || kill -KILL "$second" 2>/dev/null; rm -rf "$home"' EXIT

has_failed() { grep -q "自动保存失败 .*$data.*$told" "$home/$change-first.log"; }
expect_unchanged() {
    [[ $(survey) == "$before" ]] || fail "$change: the first copy's $1 wrote into the folder found at the path: $(diff <(echo "$before") <(survey) || true)"
}
# A write into the folder found at the path ends the test at once, and not once the failure has been waited for.
try_to_save_or_fail() { accept_dialog && expect_unchanged save && has_failed; }

# The last one quits without saving first.
for change in moved removed relinked moved-then-quit; do
    data=$home/$change
    [[ $change != relinked ]] || { mkdir "$home/$change.a" && ln -s "$change.a" "$data"; }
    start_copy first "$change-first"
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
    start_copy second "$change-second"
    repeat_until "the second copy's automatic save was written" "$second" try_to_save
    quit "$second"
    second=
    logged_no_error "$change-second" || fail "$change: the second copy logged an error"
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
