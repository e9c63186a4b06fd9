# Sourced after smoke_setup.sh by the scripts that run the program on the demo folder against
# the demo server: the folder, the server, and the road of a player from the main menu into the
# world, driven by real input events in the program's $window.

fail() {
    echo "FAIL: $*"
    # VN_E2E_KEEP names a folder that keeps the window's last picture for a look.
    [ -n "${VN_E2E_KEEP:-}" ] && [ -n "${window:-}" ] && import -window "$window" "$VN_E2E_KEEP/fail.png"
    echo "--- server log"; cat "$work/server.log" 2>/dev/null
    echo "--- program's errors"; cat "$work/stderr" 2>/dev/null
    exit 1
}

# The demo folder written by mkdata, named by the settings store.
make_demo_data() {
    mkdir -p "$work/data" "$work/config/veldrun" "$work/run"
    chmod 700 "$work/run"
    "$1" "$work/data" >/dev/null || fail "mkdata could not write the demo folder"
    printf 'ExePath=%s/data/veldrun\n' "$work" >"$work/config/veldrun/registry.cfg"
}

# Waits until the server's log has a line matching the pattern (at most 10 seconds).
wait_log() {
    for _ in $(seq 100); do grep -q -- "$1" "$work/server.log" 2>/dev/null && return 0; sleep 0.1; done
    return 1
}

# Starts the demo server on two free neighbouring ports (it tells by printing "ready" or by
# ending) and names it in the folder's login.cfg.
start_demo_server() {
    local port
    for _ in $(seq 5); do
        port=$((20000 + RANDOM % 40000))
        "$1" --port "$port" --data "$work/data" >"$work/server.log" 2>&1 & server_pid=$!
        for _ in $(seq 50); do
            grep -q '^ready$' "$work/server.log" && break
            kill -0 $server_pid 2>/dev/null || break
            sleep 0.1
        done
        grep -q '^ready$' "$work/server.log" && break
        kill $server_pid 2>/dev/null; wait $server_pid 2>/dev/null; server_pid=""
    done
    [ -n "$server_pid" ] || fail "the demo server did not start"
    printf 'LoginServer=127.0.0.1,%s\r\n' "$port" >"$work/data/login.cfg"
}

# The program on the demo folder, in its window, with the input focus.
start_program() {
    in_program_env "$1" 2>"$work/stderr" &
    app=$!
    wait_window
    xdotool windowactivate --sync "$window" >/dev/null 2>&1
}

# Closes the window, which must end the program, then stops the server, which must end cleanly
# and say so. Leaves the messages it received, keep-alives left out, in $work/received.
stop_program_and_server() {
    wmctrl -c Veldrun
    for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
    kill -0 $app 2>/dev/null && fail "closing the window did not end the program"
    app=""
    kill -TERM $server_pid
    for _ in $(seq 50); do kill -0 $server_pid 2>/dev/null || break; sleep 0.1; done
    wait $server_pid
    local code=$?
    server_pid=""
    [ $code -eq 0 ] || fail "the demo server ended with $code after SIGTERM"
    grep -q '^stopped$' "$work/server.log" || fail "the server did not say it stopped"
    grep -q sesame "$work/server.log" && fail "the password is in the server's log"
    grep '^recv' "$work/server.log" | grep -v '^recv 0x73' >"$work/received"
}

# Fails unless the server received, after the road into the world, exactly the lines read from
# standard input, in order (from $work/received, as stop_program_and_server leaves it).
expect_received() {
    {
        printf '%s\n' 'recv 0x80 account login wren' 'recv 0xA4 machine info' \
            'recv 0xA0 select server 0' 'recv 0x91 game login key 0x0DE30001 wren' \
            'recv 0x5D play character slot 0 Aldric'
        cat
    } >"$work/wanted"
    diff "$work/wanted" "$work/received" >"$work/diff" ||
        fail "the server received another road: $(cat "$work/diff")"
}

# The main menu's Play button, beside its lettering: orange-brown, red well above blue.
on_play() {
    read -r r g b <<<"$(window_pixel 380 192)"
    [ "${r:-0}" -gt $((${b:-0} + 60)) ]
}
# With VN_E2E_KEEP set, a picture of the window at this point goes there.
keep() { [ -n "${VN_E2E_KEEP:-}" ] && import -window "$window" "$VN_E2E_KEEP/$1.png"; true; }
# The pointer comes to rest first: a control takes the press that follows a move onto it. The
# third argument names another button (3: the right one).
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool click "${3:-1}"
    sleep 0.3
}

double_click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool click --repeat 2 --delay 80 1
}
# A press at the first point, the pointer carried to the second in two moves, a release there.
drag() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    xdotool mousemove --window "$window" $((($1 + $3) / 2)) $((($2 + $4) / 2))
    sleep 0.2
    xdotool mousemove --window "$window" "$3" "$4"
    sleep 0.3
    xdotool mouseup 1
}

# From the main menu into the world: Play, the account and password typed, the server held,
# the first character played.
road_into_world() {
    # Main menu: Play, pressed again while the menu still shows (the first press may come
    # before the program reads input). Account login: the two fields, then OK.
    for _ in $(seq 50); do on_play && break; sleep 0.1; done
    for _ in $(seq 5); do
        click 320 207
        for _ in $(seq 15); do on_play || break; sleep 0.2; done
        on_play || break
    done
    sleep 0.5
    on_play && fail "the main menu's Play does not open the account login"
    # The pointer rests in the corner, off the login's texts, for the picture.
    xdotool mousemove --window "$window" 634 474
    sleep 0.3
    keep account
    click 312 148
    xdotool type --delay 30 wren
    click 312 183
    xdotool type --delay 30 sesame
    keep typed
    click 410 236
    wait_log 'recv 0xA0\|recv 0x80' || fail "no account login reached the server"
    sleep 1
    # The server list chooses the row held under the pointer.
    xdotool mousemove --window "$window" 320 137
    sleep 0.2
    xdotool mousedown 1
    sleep 0.6
    xdotool mouseup 1
    wait_log 'recv 0x91' || fail "no game login reached the server"
    sleep 1
    # The character list: Play with the first character selected.
    click 408 146
    wait_log 'recv 0x5D' || fail "no play request reached the server"
    sleep 2
}
