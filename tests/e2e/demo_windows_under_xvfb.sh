#!/usr/bin/env bash
# The demo's windows, end to end: the real program in a real window under Xvfb against the demo
# server, driven by real input events. In the world the player opens its paperdoll, the backpack
# on it and the bag in that by double clicks, moves the backpack's window aside and drags the
# apple from the backpack into the bag, opens the status window by the paperdoll's Status button,
# closes the windows, walks to Brom the grocer and buys a bag: a double click on him, a double
# click on the good, the bill signed. The server must have received exactly these messages, byte
# for byte, in order, and each window must show where the program puts it.
#
# With VN_E2E_PICTURES naming a folder, the account login screen and the world with the
# paperdoll and the backpack open are kept there as demo-login.png and demo-world.png.
set -u
veldrun=$1 server=$2 mkdata=$3
. "$(dirname "$0")/../smoke/smoke_setup.sh"
. "$(dirname "$0")/demo_road.sh"

# A picture of the window as $work/NAME.png (and kept, with VN_E2E_KEEP set), the program's
# pointer moved into the lower right corner first, where it hides nothing looked at.
shot() {
    xdotool mousemove --window "$window" 634 474
    sleep 0.4
    import -window "$window" "$work/$1.png" 2>/dev/null || fail "no picture of the window"
    keep "$1"
}
rgb() { picture_pixel "$work/$1.png" "$2" "$3"; }
# The brightest grey in a box W x H at X,Y of a picture: letters are drawn far lighter than
# any window's ground.
brightest() {
    "$convert" "$work/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace Gray \
        -format "%[fx:int(255*maxima)]" info:
}
# Whether a pixel is what it should be, by its colour: a window's bronze frame, a container's
# gold frame, the windows' stone, the dark ground of a figure or a list, wood and leather, an
# apple, grass.
colour_is() {
    local r g b
    read -r r g b <<<"$(rgb "$2" "$3" "$4")"
    echo "$r $g $b" >"$work/last-colour"
    case $1 in
        bronze) [ "$r" -ge 160 ] && [ "$r" -gt "$g" ] && [ "$g" -gt "$b" ] && [ "$b" -ge 70 ] &&
            [ "$g" -lt 180 ] ;;
        gold) [ "$r" -ge 200 ] && [ "$g" -ge 180 ] && [ "$b" -lt 140 ] ;;
        stone) [ "$r" -ge 40 ] && [ "$r" -le 110 ] && [ $((b - r)) -ge 0 ] &&
            [ $((b - r)) -le 20 ] && [ $((r - g)) -ge -8 ] && [ $((r - g)) -le 8 ] ;;
        dark) [ "$r" -lt 40 ] && [ "$g" -lt 40 ] && [ "$b" -lt 45 ] ;;
        brown) [ "$r" -gt "$g" ] && [ "$g" -gt "$b" ] && [ "$r" -ge 40 ] && [ "$r" -lt 180 ] ;;
        red) [ "$r" -gt 150 ] && [ "$r" -gt $((3 * g)) ] ;;
        grass) [ "$g" -gt "$r" ] && [ "$g" -gt "$b" ] ;;
        coins) [ "$r" -gt 200 ] && [ "$g" -gt 150 ] && [ "$b" -lt 100 ] ;;
        not-bronze) ! { [ "$r" -ge 160 ] && [ "$r" -gt "$g" ] && [ "$g" -gt "$b" ]; } ;;
        not-gold) ! { [ "$r" -ge 200 ] && [ "$g" -ge 180 ]; } ;;
    esac
}
# The same, on the picture NAME; on a miss the window is pictured again half a second later
# (a loaded machine may draw late) before the check fails.
is() {
    colour_is "$@" && return 0
    sleep 0.5
    import -window "$window" "$work/$2.png" 2>/dev/null
    colour_is "$@" || fail "no $1 at $3,$4 of $2 ($(cat "$work/last-colour")): ${5:-}"
}
logged() { grep -qxF -- "$1" "$work/server.log"; }
# Waits for the server's log line, pressing again (by running the command) while none came:
# a press that the program has not taken sends nothing.
press_until() {
    local line=$1
    shift
    for _ in 1 2 3; do
        "$@"
        for _ in $(seq 30); do logged "$line" && return 0; sleep 0.1; done
    done
    return 1
}

start_xvfb
start_wm
make_demo_data "$mkdata"
start_demo_server "$server"
start_program "$veldrun"
[ -n "${VN_E2E_PICTURES:-}" ] && VN_E2E_KEEP=$work/kept && mkdir -p "$VN_E2E_KEEP"
road_into_world

# The paperdoll, at the window's top right corner (262 x 300 from 378,0): the dark ground of
# the figure inside its stone frame, the backpack worn on it, and the server's title under it.
press_until 'recv 0x06 double click 06 00 00 10 00' double_click 319 200 ||
    fail "the double click on the player did not ask for its paperdoll"
sleep 0.6
shot paperdoll
is bronze paperdoll 378 150 "the paperdoll's left edge"
is not-bronze paperdoll 377 150 "the land left of the paperdoll"
is stone paperdoll 570 20 "the paperdoll's ground beside the figure"
is dark paperdoll 390 22 "the paperdoll's figure ground"
is brown paperdoll 530 140 "the backpack worn on the paperdoll"
[ "$(brightest paperdoll 410 264 160 16)" -gt 200 ] || fail "no title under the paperdoll"

# The backpack's window, at the right under the top (180 x 140 from 450,10): its gold frame's
# left edge with the paperdoll beside it, and its contents where the server put them, each
# picture's top left corner at the item's place: the gold at 60,80, the apple at 100,70, the
# bag at 130,90.
press_until 'recv 0x06 double click 06 40 00 00 30' double_click 530 138 ||
    fail "the double click on the worn backpack did not open it"
sleep 0.6
shot backpack
is gold backpack 450 20 "the backpack window's left edge"
is not-gold backpack 449 20 "the paperdoll left of the backpack window"
is gold backpack 500 10 "the backpack window's top edge"
is brown backpack 465 30 "the backpack window's wood"
is red backpack 555 85 "the apple in the backpack"
is brown backpack 592 114 "the bag in the backpack"
is coins backpack 519 98 "the gold in the backpack"

# Dragged by its lower left corner 410 left and 290 down, the backpack's window stands from
# 40,300, and the paperdoll shows whole beside it.
drag 460 130 50 420
sleep 0.6
shot world
is gold world 40 350 "the backpack window's left edge, after its move"
is not-gold world 39 350 "the land left of the backpack window"
is gold world 100 300 "the backpack window's top edge, after its move"
is red world 145 375 "the apple in the moved backpack"
is dark world 440 40 "the paperdoll's figure ground, uncovered"

# The bag's window opens where the backpack's first stood, and the apple is dragged from the
# backpack into the bag at 40,110 of its window: centred on the pointer, 10 x 10, it lands at
# 35,105 (within the bag's room, 29,34 to 137,128).
press_until 'recv 0x06 double click 06 40 00 00 31' double_click 182 404 ||
    fail "the double click on the bag did not open it"
sleep 0.6
drag 145 375 490 120
wait_log 'recv 0x08' || fail "the drop did not reach the server"
sleep 0.6
shot bag
is gold bag 450 20 "the bag window's left edge"
is gold bag 500 10 "the bag window's top edge"
is red bag 490 120 "the apple dropped into the bag"
is brown bag 145 375 "the backpack where the apple was"

# The status window, by the paperdoll's Status button: centred on the pointer, it is moved
# left to stay within the screen, 272 x 140 from 367,216 (its width rounded up to eight).
status='recv 0x34 mobile query type 4 serial 0x00001000'
press_until "$status" click 599 243 ||
    fail "the Status button did not ask for the status"
sleep 0.6
shot status
is bronze status 367 300 "the status window's left edge"
is not-bronze status 366 300 "the land left of the status window"
is stone status 372 300 "the status window's ground"
[ "$(brightest status 440 258 80 14)" -gt 200 ] || fail "no name in the status window"

# Right clicks close the windows: the status window, the paperdoll (the Status button's press
# brought it in front of the bag's window), the bag's and the backpack's.
for at in "400 340" "420 280" "540 40" "100 320"; do
    click $at 3
    sleep 0.3
done
shot closed
# Each window's frame pixel pictured while it was open shows something else now.
for at in "status 367 300" "world 378 150" "bag 450 20" "world 40 350"; do
    read -r name x y <<<"$at"
    [ "$(rgb "$name" "$x" "$y")" != "$(rgb closed "$x" "$y")" ] ||
        fail "a window still open at $x,$y after the right clicks"
done

# Six steps north-west, a turn first, to stand two tiles east of Brom's home, the pointer at
# the centre of the view so that the steps are walked.
xdotool mousemove --window "$window" 320 240
sleep 0.3
for seq in 0 1 2 3 4 5 6; do
    press_until "recv 0x02 walk request dir 7 seq $seq" xdotool key --window "$window" Home ||
        fail "step $seq did not reach the server"
    sleep 0.3
done

# Brom wanders within four tiles of his home, so he is found by his shirt's blue, away from
# the player's figure over the centre of the view and above Odo's at the bottom edge, once two pictures a little apart find him
# at the same place (the view has scrolled to the player's last step and he stands still). A
# double click that missed him because he stepped sends nothing.
find_brom() {
    import -window "$window" "$work/brom.png" 2>/dev/null
    "$convert" "$work/brom.png" -fill black +opaque "#2041A4" -transparent black sparse-color:- |
        tr ' ' '\n' | awk -F, 'NF >= 3 && $2 < 420 && ($1 < 300 || $1 > 340 || $2 < 150 || $2 > 245) {
            x += $1; y += $2; n++ } END { if (n > 20) printf "%d %d\n", x / n, y / n }'
}
at_brom='recv 0x06 double click 06 00 00 20 05'
xdotool mousemove --window "$window" 634 474
brom=""
for _ in $(seq 40); do
    sleep 0.3
    found=$(find_brom)
    if [ -n "$found" ] && [ "$found" = "$brom" ]; then
        double_click $found
        for _ in $(seq 20); do logged "$at_brom" && break; sleep 0.1; done
        logged "$at_brom" && break
        xdotool mousemove --window "$window" 634 474
        found=""
    fi
    brom=$found
done
[ -n "$brom" ] || fail "Brom the grocer is not in sight"
logged "$at_brom" || fail "no double click on Brom reached the server"
sleep 0.6

# The shop, 262 x 230 from 150,5, lists the goods newest first, each named and priced by the
# server: the bag's row on top, its picture in the picture column left of its name. The bill,
# 262 x 230 from 320,219 (170 right and 214 down of the shop), is empty.
shot shop
is bronze shop 150 100 "the shop's left edge"
is not-bronze shop 149 100 "the land left of the shop"
is dark shop 170 60 "the shop's list"
is brown shop 194 95 "the bag's picture in the shop's first row"
[ "$(brightest shop 230 75 80 14)" -gt 150 ] || fail "no name on the shop's first row"
# The names go to the goods the program holds: the first row's, "bag at 8gp", is narrower by two
# letters than the third row's, "apple at 3gp" (the rows 62 apart).
name_width() {
    "$convert" "$work/shop.png" -crop "130x14+228+$1" +repage -colorspace Gray -threshold 60% \
        -format "%w" -trim info:
}
[ $(($(name_width 198) - $(name_width 74))) -ge 10 ] ||
    fail "the shop's rows are named for other goods (widths $(name_width 74), $(name_width 198))"
is bronze shop 320 300 "the bill's left edge"
[ "$(brightest shop 334 265 200 40)" -lt 200 ] || fail "the bill is not empty"

# A double click on the first row puts one bag on the bill; the signing line pays for it, and
# the server's answer closes the shop and the bill.
double_click 280 82
sleep 0.6
shot bill
[ "$(brightest bill 334 268 200 24)" -gt 150 ] || fail "no row on the bill after the double click"
press_until 'recv 0x3B buy 3B 00 0F 00 00 20 05 02 1A 40 00 00 43 00 01' click 364 426 ||
    fail "signing the bill did not buy the bag"
sleep 0.6
shot bought
is grass bought 170 60 "the land where the shop was"
is not-bronze bought 320 300 "the land where the bill was"

stop_program_and_server
# The windows' road, byte for byte, in order.
expect_received <<'LINES'
recv 0x06 double click 06 00 00 10 00
recv 0x06 double click 06 40 00 00 30
recv 0x06 double click 06 40 00 00 31
recv 0x07 pick up 07 40 00 00 36 00 02
recv 0x08 drop 08 40 00 00 36 00 23 00 69 00 40 00 00 31
recv 0x34 mobile query type 4 serial 0x00001000
recv 0x02 walk request dir 7 seq 0
recv 0x02 walk request dir 7 seq 1
recv 0x02 walk request dir 7 seq 2
recv 0x02 walk request dir 7 seq 3
recv 0x02 walk request dir 7 seq 4
recv 0x02 walk request dir 7 seq 5
recv 0x02 walk request dir 7 seq 6
recv 0x06 double click 06 00 00 20 05
recv 0x3B buy 3B 00 0F 00 00 20 05 02 1A 40 00 00 43 00 01
LINES
# The pictures: 64 colours without dithering keep them small and the letters sharp.
if [ -n "${VN_E2E_PICTURES:-}" ]; then
    small=(+dither -colors 64 -define png:compression-level=9)
    "$convert" "$work/kept/account.png" "${small[@]}" PNG8:"$VN_E2E_PICTURES/demo-login.png"
    "$convert" "$work/world.png" "${small[@]}" PNG8:"$VN_E2E_PICTURES/demo-world.png"
fi
echo "opened the paperdoll, the backpack, the bag and the status window, dragged the apple" \
    "into the bag and bought a bag from Brom; each window shows where the program puts it"
