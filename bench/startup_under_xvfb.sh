#!/usr/bin/env bash
# The program's start-up on the demo folder under Xvfb, as figures of this machine. RUNS times
# (default 5) the real program is started and the time from exec to its window and to its first
# presented frame of the main menu is taken, and the resident memory one second after the menu
# shows; in the last run the player then logs in to the demo server and enters the world, and
# the resident memory is read there too, two seconds after the play request. The memory is
# printed whole and by kind: the program's own (heap and anonymous mappings, and the mapped
# files of the data folder) apart from the GL driver and the other shared libraries. Last, a
# minimal SDL program that only shows one frame is started RUNS times the same way, and the
# program's times are printed as multiples of its times too, which holds better than a time of
# its own on a busy machine.
#
#   bench/startup_under_xvfb.sh [RUNS [BUILD_DIR]]     (BUILD_DIR: build/default)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5} build=${2:-$root/build/default}
for tool in veldrun demo-server mkdata startup_probe minimal_sdl_window; do
    [ -x "$build/$tool" ] || { echo "no $build/$tool: build first"; exit 1; }
done
. "$root/tests/smoke/smoke_setup.sh"
. "$root/tests/e2e/demo_road.sh"
. "$root/bench/proc_figures.sh"

fail() {
    echo "FAIL: $*"
    echo "--- server log"; cat "$work/server.log" 2>/dev/null
    echo "--- program's errors"; cat "$work/stderr" 2>/dev/null
    exit 1
}

start_xvfb
start_wm
make_demo_data "$build/mkdata"
start_demo_server "$build/demo-server"

# Resident memory of the program, in KiB.
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$app/status"; }
# A figure of the probe's output.
probed() { awk -v k="$1" '$1 == k {print $2}' "$work/probe"; }

# Starts a program (the game when none is named) under the probe and waits for its main menu;
# sets $app and $probe.
start_measured() {
    : >"$work/probe"
    in_program_env "$build/startup_probe" 380 192 "${1:-$build/veldrun}" >"$work/probe" 2>"$work/stderr" &
    probe=$!
    for _ in $(seq 700); do
        [ -n "$(probed pid)" ] && app=$(probed pid)
        [ -n "$(probed menu)" ] && return 0
        kill -0 $probe 2>/dev/null || break
        sleep 0.05
    done
    fail "the main menu did not show"
}

stop_measured() {
    wmctrl -c Veldrun
    wait "$probe" || fail "the program ended with $?"
    app=""
}

# "median min max" of a column of numbers.
spread() {
    sort -n | awk '{v[NR] = $1} END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "median %.1f, min %.1f, max %.1f", m, v[1], v[NR] }'
}

: >"$work/window" ; : >"$work/menu" ; : >"$work/poll" ; : >"$work/menu_rss" ; : >"$work/menu_own"
for run in $(seq "$runs"); do
    start_measured
    sleep 1
    rss_kb >>"$work/menu_rss"
    memory_kinds "$app" "$work/data" >"$work/menu_kinds"
    awk '{print $2}' "$work/menu_kinds" >>"$work/menu_own"
    probed window >>"$work/window"
    probed menu >>"$work/menu"
    probed poll >>"$work/poll"
    echo "run $run: window $(probed window) ms, main menu $(probed menu) ms, $(( $(tail -1 "$work/menu_rss") / 1024 )) MiB"
    [ "$run" -lt "$runs" ] && stop_measured
done

wait_window
xdotool windowactivate --sync "$window" >/dev/null 2>&1
road_into_world
world_rss=$(rss_kb)
world_kinds=$(memory_kinds "$app" "$work/data")
stop_measured

: >"$work/base_window" ; : >"$work/base_menu"
for run in $(seq "$runs"); do
    start_measured "$build/minimal_sdl_window"
    probed window >>"$work/base_window"
    probed menu >>"$work/base_menu"
    stop_measured
done

poll=$(spread <"$work/poll" | sed 's/median \([0-9.]*\).*/\1/')
median() { spread | sed 's/median \([0-9.]*\).*/\1/'; }
times_of() { awk -v a="$(median <"$1")" -v b="$(median <"$2")" 'BEGIN {printf "%.2f", a / b}'; }
mib() { awk '{printf "%.1f\n", $1 / 1024}'; }
echo "exec to the window:                 $(spread <"$work/window") ms"
echo "exec to the first main-menu frame:  $(spread <"$work/menu") ms  ($runs runs; the window read every $poll ms)"
echo "minimal SDL program, to its window: $(spread <"$work/base_window") ms"
echo "minimal SDL program, to its frame:  $(spread <"$work/base_menu") ms"
echo "the program against it (medians):   window $(times_of "$work/window" "$work/base_window") x, first frame $(times_of "$work/menu" "$work/base_menu") x"
echo "resident memory at the main menu:   $(mib <"$work/menu_rss" | spread) MiB"
echo "resident memory in the world:       $(echo "$world_rss" | mib) MiB"
# "own O heap H data D gl G libraries L other R" as a line of figures in MiB.
kinds() { awk '{printf "own %s MiB (heap and anonymous %s, data files %s); GL driver %s, other libraries %s, rest %s\n", $2, $4, $6, $8, $10, $12}'; }
echo "own memory at the main menu:        $(spread <"$work/menu_own") MiB"
echo "  by kind, last run:                $(kinds <"$work/menu_kinds")"
echo "own memory in the world:            $(echo "$world_kinds" | kinds)"
