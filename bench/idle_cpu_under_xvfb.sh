#!/usr/bin/env bash
# The program's use of the processor while nothing happens, as figures of this machine: the
# real program on the demo folder under Xvfb, first at the main menu, then standing still in
# the world of the demo server, each over SECONDS seconds (default 5) from /proc, in percent of
# one processor; the pointer rests over the window. The processor time of a minimal SDL
# program that only waits for events is printed beside them when it is built.
#
#   bench/idle_cpu_under_xvfb.sh [SECONDS [BUILD_DIR]]     (BUILD_DIR: build/default)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-5} build=${2:-$root/build/default}
for tool in veldrun demo-server mkdata; do
    [ -x "$build/$tool" ] || { echo "no $build/$tool: build first"; exit 1; }
done
. "$root/tests/smoke/smoke_setup.sh"
. "$root/tests/e2e/demo_road.sh"
. "$root/bench/proc_figures.sh"

start_xvfb
start_wm
make_demo_data "$build/mkdata"
start_demo_server "$build/demo-server"

in_program_env "$build/veldrun" >"$work/stdout" 2>"$work/stderr" &
shell=$!
wait_window
app=$(pgrep -P "$shell" || echo "$shell")
xdotool windowactivate --sync "$window" >/dev/null 2>&1
xdotool mousemove --window "$window" 600 440
for _ in $(seq 50); do on_play && break; sleep 0.1; done
sleep 2
menu=$(cpu_percent "$app" "$seconds")
road_into_world
xdotool mousemove --window "$window" 600 440
sleep 3
world=$(cpu_percent "$app" "$seconds")
wmctrl -c Veldrun

echo "processor at the main menu:         $menu % of one processor ($seconds s)"
echo "processor standing still in world:  $world % of one processor ($seconds s)"
echo "load average of the machine:        $(cut -d' ' -f1-3 /proc/loadavg)"
