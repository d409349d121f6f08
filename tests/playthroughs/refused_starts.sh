#!/usr/bin/env bash
# Starts the real program on machines that lack something. Each must get one line of advice and a failing exit status.
# Usage: refused_starts.sh [EMULATOR...] PROGRAM
set -euo pipefail

# The program may follow an emulator that runs it.
readonly program=("$@")
readonly home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
# The font libraries keep their caches to the end, which is not the game's doing.
export XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home ASAN_OPTIONS=detect_leaks=0

expect_refusal() {
    local advice=$1 output status=0
    shift
    output=$("$@" 2>&1) || status=$?
    if ((status != 1)) || [[ $output != *"$advice"* || $output == *$'\n'* ]]; then
        printf 'FAILED: expected one line with "%s", but the exit status was %s after:\n%s\n' \
            "$advice" "$status" "$output" >&2
        exit 1
    fi
}

echo "<fontconfig><dir>$home</dir><cachedir>$home</cachedir></fontconfig>" >"$home/fonts.conf"

expect_refusal "set DISPLAY" "${program[@]}"
expect_refusal "--content-dir" "${program[@]}" --content-dir "$home/nowhere"
expect_refusal "fonts-noto-cjk" env FONTCONFIG_FILE="$home/fonts.conf" "${program[@]}"
mkdir -p "$home/blocked/.tarnholm.lock"
expect_refusal "$home/blocked/.tarnholm.lock 挡住了游戏的锁文件" "${program[@]}" --data-dir "$home/blocked"
