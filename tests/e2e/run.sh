#!/bin/bash
# The built program under a real X server with a window manager (openbox, then mutter), driven
# by real X input.
# Usage: run.sh PROGRAM LAYOUT DESKTOP_ENTRY, where LAYOUT prints the screens' layout from their
# descriptions.
set -u
program=$1
entry=$3
here=$(dirname "${BASH_SOURCE[0]}")
work=$(mktemp -d)
app_pid='' wm_pid='' x_pid='' x2_pid=''
trap 'kill $app_pid $wm_pid $x_pid $x2_pid 2>/dev/null; rm -rf "$work"' EXIT
"$2" >"$work/layout" || { echo "FAIL: no layout from $2"; exit 1; }

# A screen's client size in twips, "WIDTHxHEIGHT", as its description gives it.
layout_size() { awk -v s="$1" '$1 == "size" && $2 == s {print $3}' "$work/layout"; }
# A control's rectangle in twips, "LEFT,TOP,WIDTH,HEIGHT"; names match without regard to case.
layout_rect() { awk -v s="$1" -v c="$2" '$1 == "rect" && $2 == s && tolower($3) == tolower(c) {print $4}' "$work/layout"; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
x_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# Starts a window manager and waits until it manages windows: windows mapped before get no
# frame and no placement.
start_wm() {
    xprop -root -remove _NET_SUPPORTING_WM_CHECK
    "$@" >/dev/null 2>&1 &
    wm_pid=$!
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    return 1
}
stop_wm() {
    kill "$wm_pid"
    wait "$wm_pid" 2>/dev/null
    wm_pid=
}
start_wm openbox --sm-disable
unset QT_QPA_PLATFORM

# Each step passes when it records no failure; the summary counts steps.
failures=0 passed=0 failed=0 step_open='' step_start=0
end_step() {
    [ -n "$step_open" ] || return 0
    if [ "$failures" -gt "$step_start" ]; then failed=$((failed + 1)); else passed=$((passed + 1)); fi
    step_open=
}
step() {
    end_step
    echo "-- $*"
    step_open=1
    step_start=$failures
}
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Prints the id of the visible window with exactly this name, if there is one.
# The search narrows by a pattern; the exact comparison then settles it.
wait_window_once() {
    local id pattern
    # shellcheck disable=SC2001 # one character class reads plainer in sed
    pattern="^$(sed 's/[][\\.*^$+?(){}|]/\\&/g' <<<"$1")\$"
    for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return; }
    done
}

# Polls until a visible window has exactly this name; prints its id. Gives up at once when the
# program has ended, so that a crash does not cost every later step its whole wait.
wait_window() {
    local id
    for _ in $(seq 200); do
        id=$(wait_window_once "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null && return 1
        sleep 0.05
    done
    return 1
}

# Polls until no visible window has this name.
wait_gone() {
    for _ in $(seq 200); do
        [ -z "$(wait_window_once "$1")" ] && return 0
        sleep 0.05
    done
    return 1
}

# Absolute position of a window's client area, as "X Y".
# Without an id xwininfo would wait for a click on a window: a failed step must not hang the rest.
client_place() {
    [ -n "$1" ] || return 1
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}

# Polls until a window's client area stands elsewhere than at the given place; prints the new one.
wait_moved() {
    local place
    for _ in $(seq 200); do
        place=$(client_place "$1")
        [ "$place" != "$2" ] && { echo "$place"; return 0; }
        sleep 0.05
    done
    return 1
}

# Clicks at a point of a window's client area, given in twips as the descriptions give it.
click_twips() {
    local id=$1 ox oy
    read -r ox oy <<<"$(client_place "$id")"
    xdotool mousemove $((ox + $2 / 15)) $((oy + $3 / 15)) click 1
}

# Clicks the middle of a control given by its rectangle in twips: "LEFT,TOP,WIDTH,HEIGHT".
click_rect() {
    local l t w h
    IFS=, read -r l t w h <<<"$2"
    click_twips "$1" $((l + w / 2)) $((t + h / 2))
}

# The middle of a control given by its rectangle in twips, in pixels from its window's corner.
rect_middle() {
    local l t w h
    IFS=, read -r l t w h <<<"$1"
    echo $(((l + w / 2) / 15)) $(((t + h / 2) / 15))
}

# Double-clicks the middle of a control as a hand does, 50 ms between the clicks.
double_click_rect() {
    local ox oy x y
    read -r ox oy <<<"$(client_place "$1")"
    read -r x y <<<"$(rect_middle "$2")"
    xdotool mousemove $((ox + x)) $((oy + y)) click --repeat 2 --delay 50 1
}

# Moves a window's client area to X Y, as the user would drag it; prints where it stands then.
# A window manager that takes the place as the frame's gets a second move by the difference.
move_client() {
    local id=$1 x=$2 y=$3 old place ax ay
    old=$(client_place "$id")
    xdotool windowmove "$id" "$x" "$y"
    place=$(wait_moved "$id" "$old") || return 1
    read -r ax ay <<<"$place"
    if [ "$ax $ay" != "$x $y" ]; then
        xdotool windowmove "$id" $((2 * x - ax)) $((2 * y - ay))
        place=$(wait_moved "$id" "$place") || return 1
    fi
    echo "$place"
}

# Polls a while (half a second) that no visible window of this name shows up.
stays_away() {
    for _ in $(seq 10); do
        [ -n "$(wait_window_once "$1")" ] && return 1
        sleep 0.05
    done
}

client_size() {
    [ -n "$1" ] || return 1
    xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# Checks a window's client size against one given in twips as "WIDTHxHEIGHT".
check_size() {
    local w=${2%x*} h=${2#*x} got
    got=$(client_size "$1")
    [ "$got" = "$((w / 15))x$((h / 15))" ] || fail "$3: client area is $got, not $((w / 15))x$((h / 15))"
}

# Bounded, so that a program that does not end fails the test instead of hanging it.
wait_program_end() {
    local status
    for _ in $(seq 200); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$app_pid" 2>/dev/null; then
        fail "the program is still running"
        kill "$app_pid"
    fi
    wait "$app_pid"
    status=$?
    app_pid=
    [ "$status" -eq 0 ] || fail "exit status $status"
}

farewell() {
    step "$1: 不想看了 and its box end the program"
    click_rect "$menu" "$(layout_rect Form12 Command2)"
    if farewell=$(wait_window "^^凸"); then
        xdotool windowactivate --sync "$farewell" key Return
    else
        fail "no farewell box"
    fi
    wait_program_end
}

# shellcheck source=stay_road.sh
. "$here/stay_road.sh"
# shellcheck source=double_click_road.sh
. "$here/double_click_road.sh"

"$program" &
app_pid=$!

step "the greeting box comes first, before any screen"
greeting=$(wait_window "放鬆一下...") || fail "no greeting box"
[ -z "$(wait_window_once "星座")" ] || fail "the opening screen is shown behind the greeting"

step "a double-click on the greeting's OK shows the opening screen, of its described size, which stays"
# The box's one button sits at its bottom right, over the opening picture.
read -r box_w box_h <<<"$(client_size "$greeting" | tr x ' ')"
xdotool mousemove --window "$greeting" $((box_w - 45)) $((box_h - 20)) click --repeat 2 --delay 50 1
if opening=$(wait_window "星座"); then
    stays_away " " || fail "the second click pressed the opening screen"
    check_size "$opening" "$(layout_size Form1)" "the opening screen"
else
    fail "no opening screen, or only for a moment: the second click pressed it"
fi

step "Space leaves it for the menu, whose title bar is blank"
# Where the double-click went through to the picture, the menu is shown already.
[ -n "$(wait_window_once "星座")" ] && xdotool windowactivate --sync "$opening" key space
menu=$(wait_window " ") || fail "no menu after Space"
wait_gone "星座" || fail "the opening screen is still shown"

# shellcheck source=menu_road.sh
. "$here/menu_road.sh"
stay_road openbox
double_click_road openbox
farewell openbox

step "at twice the density the whole window scales with its layout"
QT_SCALE_FACTOR=2 "$program" &
app_pid=$!
greeting=$(wait_window "放鬆一下...") || fail "no greeting box at density 2"
xdotool windowactivate --sync "$greeting" key Return
opening=$(wait_window "星座") || fail "no opening screen at density 2"
opening_size=$(layout_size Form1)
twice="$((2 * ${opening_size%x*} / 15))x$((2 * ${opening_size#*x} / 15))"
[ "$(client_size "$opening")" = "$twice" ] || fail "opening client area at density 2 is $(client_size "$opening"), not $twice"
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=

# shellcheck source=desktop.sh
. "$here/desktop.sh"

# GNOME's window manager takes a withdrawn window's place as its frame's: the roads where
# screens are hidden and shown again, once more under it.
stop_wm
step "mutter: the greeting, the opening screen and Space lead to the menu"
if start_wm mutter --x11 --replace --sm-disable; then
    "$program" &
    app_pid=$!
    greeting=$(wait_window "放鬆一下...") || fail "no greeting box"
    xdotool windowactivate --sync "$greeting" key Return
    opening=$(wait_window "星座") || fail "no opening screen"
    xdotool windowactivate --sync "$opening" key space
    if menu=$(wait_window " "); then
        stay_road mutter
        double_click_road mutter
        farewell mutter
    else
        fail "no menu after Space"
    fi
else
    fail "mutter did not start"
fi

end_step
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
