#!/usr/bin/env bash
# Runs the real program in a real window under Xvfb with a window manager: the window opens at
# 640 x 480 titled "Veldrun" showing the first background (the data folder's red gump 1415),
# Alt+Enter fills the screen and comes back, and closing the window ends the program with exit
# code 0.
set -u
veldrun=$1 makedata=$2
. "$(dirname "$0")/smoke_setup.sh"

start_xvfb
start_wm
make_data "$makedata"
in_program_env "$veldrun" 2>"$work/stderr" &
app=$!
wait_window

size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
wait_size() {
    for _ in $(seq 50); do [ "$(size)" = "$1" ] && return 0; sleep 0.1; done
    return 1
}
wait_size 640x480 || fail "window is $(size), not 640x480"

red=""
for _ in $(seq 50); do
    read -r r g b <<<"$(window_pixel 5 5)"
    [ "${r:-0}" -ge 200 ] && [ "${g:-255}" -le 40 ] && [ "${b:-255}" -le 40 ] && { red=1; break; }
    sleep 0.1
done
[ -n "$red" ] || fail "the window does not show gump 1415 (pixel 5,5 is $r $g $b)"
read -r r g b <<<"$(window_pixel 634 474)"
[ "$r" -ge 200 ] && [ "$g" -le 40 ] && [ "$b" -le 40 ] || fail "gump 1415 does not reach the far corner ($r $g $b)"

xdotool windowactivate --sync "$window" >/dev/null 2>&1
xdotool key alt+Return
wait_size 1024x768 || fail "Alt+Enter gave $(size), not the full screen"
xdotool key alt+Return
wait_size 640x480 || fail "second Alt+Enter gave $(size), not the window"

wmctrl -c Veldrun
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
kill -0 $app 2>/dev/null && { kill $app; fail "closing the window did not end the program"; }
wait $app
code=$?
[ $code -eq 0 ] || { cat "$work/stderr"; fail "exit code $code after closing"; }
echo "window opened showing gump 1415, toggled full screen and closed with exit code 0"
