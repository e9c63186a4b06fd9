#!/usr/bin/env bash
# Runs the real program in a real window under Xvfb with a window manager: the window opens at
# 640 x 480 titled "Veldrun" showing the first background (the data folder's red gump 1415),
# Alt+Enter fills the screen and comes back, and closing the window ends the program with exit
# code 0.
set -u
veldrun=$1 makedata=$2
work=$(mktemp -d)
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & wm=$!
sleep 0.5

mkdir -p "$work/data" "$work/config/veldrun" "$work/run"
chmod 700 "$work/run"
"$makedata" "$work/data" "$work/config" || fail "could not write the data folder"

# The X and GL libraries keep allocations to the end of the process; leaks are checked by
# the unit tests, not here. The single-instance locks live in a runtime folder of the test's
# own, so that other copies of the program on this machine cannot refuse it.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy \
    "$veldrun" 2>"$work/stderr" & app=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Veldrun$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { cat "$work/stderr"; fail "no window titled Veldrun"; }

size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
wait_size() {
    for _ in $(seq 50); do [ "$(size)" = "$1" ] && return 0; sleep 0.1; done
    return 1
}
wait_size 640x480 || fail "window is $(size), not 640x480"

# ImageMagick's own convert, even where another program of that name comes first on PATH.
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert

# A pixel of the window, as "r g b" in 0-255.
pixel() {
    import -window "$window" "$work/shot.png" 2>/dev/null &&
        "$convert" "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:
}
red=""
for _ in $(seq 50); do
    read -r r g b <<<"$(pixel 5 5)"
    [ "${r:-0}" -ge 200 ] && [ "${g:-255}" -le 40 ] && [ "${b:-255}" -le 40 ] && { red=1; break; }
    sleep 0.1
done
[ -n "$red" ] || fail "the window does not show gump 1415 (pixel 5,5 is $r $g $b)"
read -r r g b <<<"$(pixel 634 474)"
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
