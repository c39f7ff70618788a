#!/bin/bash
# The built program under a real X server with a window manager, driven by real X input.
# Usage: run.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'kill $app_pid $wm_pid $x_pid 2>/dev/null; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
x_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5
unset QT_QPA_PLATFORM

failures=0
step() { echo "-- $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Waits until a visible window has exactly this name; prints its id.
wait_window() {
    local name=$1 id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name "" 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$name" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.05
    done
    return 1
}

visible() { [ -n "$(wait_window_once "$1")" ]; }
wait_window_once() {
    local id
    for id in $(xdotool search --onlyvisible --name "" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return; }
    done
}

# Clicks at a point of a window's client area, given in twips as the descriptions give it.
click_twips() {
    local id=$1 x=$(($2 / 15)) y=$(($3 / 15))
    local ox oy
    ox=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    oy=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    xdotool mousemove $((ox + x)) $((oy + y)) click 1
    sleep 0.3
}

client_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

"$program" &
app_pid=$!

step "the greeting box comes first, before any screen"
greeting=$(wait_window "放鬆一下...") || fail "no greeting box"
[ -z "$(wait_window_once "星座")" ] || fail "the opening screen is shown behind the greeting"
xdotool windowactivate --sync "$greeting" key Return

step "the opening screen, 497 x 404"
opening=$(wait_window "星座") || fail "no opening screen"
[ "$(client_size "$opening")" = "497x404" ] || fail "opening client area is $(client_size "$opening")"

step "Space leaves it for the menu, whose title bar is blank"
sleep 0.3
xdotool key space
menu=$(wait_window " ") || fail "no menu after Space"
sleep 0.3
[ -z "$(wait_window_once "星座")" ] || fail "the opening screen is still shown"

. "$(dirname "$0")/menu_road.sh"

wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status $status"

step "at twice the density the whole window scales with its layout"
QT_SCALE_FACTOR=2 "$program" &
app_pid=$!
greeting=$(wait_window "放鬆一下...") || fail "no greeting box at density 2"
xdotool windowactivate --sync "$greeting" key Return
opening=$(wait_window "星座") || fail "no opening screen at density 2"
[ "$(client_size "$opening")" = "994x808" ] || fail "opening client area at density 2 is $(client_size "$opening")"
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=

if [ "$failures" -eq 0 ]; then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "0 passed, 1 failed"
exit 1
