#!/usr/bin/env bash
# Runs the real program with no display at all (no X server, no Wayland): it must say on stderr
# that it cannot open the display, not that the desktop lacks 16-bit colour, and end with 1.
set -u
veldrun=$1 makedata=$2
. "$(dirname "$0")/smoke_setup.sh"

make_data "$makedata"
in_program_env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$veldrun" \
    2>"$work/stderr"
code=$?
[ $code -eq 1 ] || { cat "$work/stderr"; fail "exit code $code without a display, not 1"; }
grep -q "^\[Error: Display\] ERROR: Veldrun cannot open the display\." "$work/stderr" ||
    { cat "$work/stderr"; fail "no word that the display cannot be opened"; }
grep -q "16-bit" "$work/stderr" && { cat "$work/stderr"; fail "the colour-mode error was shown"; }
echo "without a display the program says that it cannot open the display and ends with 1"
