#!/usr/bin/env bash
# The main road of a player, end to end: the real program in a real window under Xvfb against
# the demo server, on the demo data folder, driven by real input events: the main menu's Play,
# the account and password typed, the server held, the first character played, three steps by
# the Down key and a line of speech with Enter. The server must have received exactly the
# road's messages in order, and the window must show the player on its tile, its speech over its
# head and the land around it where the view puts them.
set -u
veldrun=$1 server=$2 mkdata=$3 expect=$4
. "$(dirname "$0")/../smoke/smoke_setup.sh"
. "$(dirname "$0")/demo_road.sh"

start_xvfb
start_wm

make_demo_data "$mkdata"
start_demo_server "$server"

start_program "$veldrun"

road_into_world

# The pointer rests at the centre of the view, so the steps are walked, not run.
xdotool mousemove --window "$window" 320 240
sleep 0.3
for _ in 1 2 3; do
    xdotool key --window "$window" Down
    sleep 0.7
done
wait_log 'seq 2' || fail "the third step did not reach the server"
xdotool type --delay 40 'hello there'
xdotool key --window "$window" Return
wait_log 'recv 0x03' || fail "the speech did not reach the server"
sleep 1.5

import -window "$window" "$work/world.png" 2>/dev/null || fail "no picture of the window"
keep world
rgb() { picture_pixel "$work/world.png" "$1" "$2"; }
"$expect" 3 >"$work/expect" || fail "the demo world has no flat road and grass near the player"
while read -r kind x y; do
    [ "$kind" = player ] && continue
    read -r r g b <<<"$(rgb "$x" "$y")"
    case $kind in
        # Road: brown, red above green above blue. Grass: green above red and blue.
        road) [ "$r" -gt "$g" ] && [ "$g" -gt "$b" ] || fail "no road at $x,$y ($r $g $b)" ;;
        grass) [ "$g" -gt "$r" ] && [ "$g" -gt "$b" ] || fail "no grass at $x,$y ($r $g $b)" ;;
    esac
done <"$work/expect"
# The player stands on its tile, whose diamond's centre the view keeps at (319, 239): its
# figure rises from there, and 39 pixels up the shirt it wears hides the land, in the light
# green of the server's hue (green above red above blue, far brighter than grass).
read -r r g b <<<"$(rgb 319 200)"
[ "$g" -gt 180 ] && [ "$g" -gt "$r" ] && [ "$r" -gt "$b" ] ||
    fail "no player in its shirt over its tile at 319,200 ($r $g $b)"
# The speech stands over the player's head: light letters in the band above the figure, where
# grass and road are never that bright.
bright=$("$convert" "$work/world.png" -crop 120x24+259+150 +repage -colorspace Gray \
    -format "%[fx:int(255*maxima)]" info:)
[ "$bright" -gt 200 ] || fail "no speech over the player's head (brightest $bright)"

stop_program_and_server
# The road's messages in order.
expect_received <<'LINES'
recv 0x02 walk request dir 4 seq 0
recv 0x02 walk request dir 4 seq 1
recv 0x02 walk request dir 4 seq 2
recv 0x03 speech mode 0 hue 690 font 3 "hello there"
LINES
echo "logged in, entered the world, walked three steps and spoke; the player, the speech over its head and the land show where the view puts them"
