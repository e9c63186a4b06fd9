#!/usr/bin/env bash
# Runs the real program with no display at all (no X server, no Wayland): it must say on stderr
# that it cannot open the display, not that the desktop lacks 16-bit colour, and end with 1.
set -u
veldrun=$1 makedata=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/data" "$work/config/veldrun" "$work/run"
chmod 700 "$work/run"
"$makedata" "$work/data" "$work/config" || fail "could not write the data folder"

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy \
    timeout 20 "$veldrun" >"$work/stdout" 2>"$work/stderr"
code=$?
[ $code -eq 1 ] || { cat "$work/stderr"; fail "exit code $code without a display, not 1"; }
grep -q "^\[Error: Display\] ERROR: Veldrun cannot open the display\." "$work/stderr" ||
    { cat "$work/stderr"; fail "no word that the display cannot be opened"; }
grep -q "16-bit" "$work/stderr" && { cat "$work/stderr"; fail "the colour-mode error was shown"; }
echo "without a display the program says that it cannot open the display and ends with 1"
