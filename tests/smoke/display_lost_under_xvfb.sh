#!/usr/bin/env bash
# Runs the real program under Xvfb, then ends the X server: the program must end at once with
# exit code 1 (not hang on the dead connection), and its single-instance lock must be free again.
set -u
veldrun=$1 makedata=$2
. "$(dirname "$0")/smoke_setup.sh"

start_xvfb
make_data "$makedata"
in_program_env "$veldrun" 2>"$work/stderr" &
app=$!
wait_window

{ kill -KILL $xvfb && wait $xvfb; } 2>/dev/null
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
if kill -0 $app 2>/dev/null; then
    kill -KILL $app
    fail "the program still runs 5 seconds after its X server ended"
fi
wait $app
code=$?
[ $code -eq 1 ] || { cat "$work/stderr"; fail "exit code $code after the X server ended, not 1"; }
grep -q "lost its connection to the display" "$work/stderr" ||
    { cat "$work/stderr"; fail "no word of the lost display on stderr"; }

# The kernel let go of the lock with the process: a new holder can take it.
lock="$work/run/veldrun-VnClientApp.lock"
[ -e "$lock" ] || fail "no lock file at $lock"
flock -n "$lock" true || fail "the single-instance lock is still held"
echo "the program ended with exit code 1 when its X server ended, and its lock is free"
