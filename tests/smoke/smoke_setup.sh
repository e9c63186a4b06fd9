# Sourced by the scripts that run the real program: a work folder removed at exit, the
# program's data folder and private settings, an X server and window manager of the script's
# own, the program started in that setting, and the pixels of its window. Whatever runs in the
# background ($app, $server_pid, $wm, $xvfb) is ended at exit.

work=$(mktemp -d)
app="" server_pid="" wm="" xvfb=""
trap 'kill $app $server_pid $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# The data folder and the settings that name it; the single-instance locks live in a runtime
# folder of the script's own, so that other copies of the program cannot refuse it.
make_data() {
    mkdir -p "$work/data" "$work/config/veldrun" "$work/run"
    chmod 700 "$work/run"
    "$1" "$work/data" "$work/config" || fail "could not write the data folder"
}

# The X server takes the first free display number itself and writes it once it listens, so that
# two scripts started at once never share one.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
        kill -0 $xvfb 2>/dev/null || break
        sleep 0.1
    done
    grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null || fail "Xvfb did not start"
    export DISPLAY=:$(cat "$work/display")
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    fail "Xvfb did not start on $DISPLAY"
}

start_wm() {
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 0.5
}

# Runs a command (the program, or a wrapper of it) in the program's setting; leading "-u NAME"
# pairs remove NAME from the environment. The X and GL libraries keep allocations to the end
# of the process; leaks are checked by the unit tests, not here.
in_program_env() {
    local unset=()
    while [ "${1:-}" = -u ]; do
        unset+=("$1" "$2")
        shift 2
    done
    env "${unset[@]}" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
        XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy "$@"
}

# Sets $window to the program's window once it shows.
wait_window() {
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name '^Veldrun$' 2>/dev/null | head -1)
        [ -n "$window" ] && return 0
        sleep 0.1
    done
    cat "$work/stderr"
    fail "no window titled Veldrun"
}

# ImageMagick's own convert, even where another program of that name comes first on PATH.
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert

# A pixel of a picture file, as "r g b" in 0-255.
picture_pixel() {
    "$convert" "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}
# A pixel of the program's window as it is now.
window_pixel() {
    import -window "$window" "$work/shot.png" 2>/dev/null && picture_pixel "$work/shot.png" "$1" "$2"
}
