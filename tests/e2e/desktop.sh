# The program on the desktop: the windows' class as the desktop entry names it, Qt's own
# command-line options left alone, and the end when the X server goes away.
# Sourced by run.sh, with its helpers; $entry is the desktop entry.

# Starts the program with the given arguments and takes it past the greeting box: sets app_pid,
# wm_class (the greeting box's) and opening (the opening screen's id).
start_to_opening() {
    "$program" "$@" 2>/dev/null &
    app_pid=$!
    local greeting
    greeting=$(wait_window "放鬆一下...") || return 1
    wm_class=$(xprop -id "$greeting" -notype -f WM_CLASS 8u WM_CLASS 2>/dev/null)
    xdotool windowactivate --sync "$greeting" key Return
    opening=$(wait_window "星座")
}

stop_program() {
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
}

step "the windows' class is the desktop entry's StartupWMClass"
start_to_opening || fail "no opening screen"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$startup_class" ] || fail "$entry names no StartupWMClass"
[ "$wm_class" = "WM_CLASS = \"$startup_class\", \"$startup_class\"" ] || fail "the greeting box has $wm_class"
got=$(xprop -id "$opening" -notype -f WM_CLASS 8u WM_CLASS 2>/dev/null)
[ "$got" = "$wm_class" ] || fail "the opening screen has $got"
import -window "$opening" "$work/plain.png"
stop_program

step "Qt's own options do nothing: -reverse, -qwindowtitle, -stylesheet"
printf '* { background: red; color: red; }\n' >"$work/red.qss"
if start_to_opening -reverse -qwindowtitle 別的 -stylesheet "$work/red.qss"; then
    import -window "$opening" "$work/options.png"
    differ=$(compare -metric AE "$work/plain.png" "$work/options.png" null: 2>&1)
    [ "$differ" = 0 ] || fail "the opening screen differs in $differ pixels"
else
    fail "no greeting box or opening screen under their own titles"
fi
stop_program

# In the sanitizer build the end is also checked for what the sanitizers report.
step "the X server going away ends the program with status 1"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display2" 2>/dev/null &
x2_pid=$!
for _ in $(seq 200); do [ -s "$work/display2" ] && break; sleep 0.05; done
DISPLAY=":$(cat "$work/display2")" "$program" 2>"$work/gone.err" &
app_pid=$!
DISPLAY=":$(cat "$work/display2")" wait_window "放鬆一下..." >/dev/null || fail "no greeting box"
kill "$x2_pid"
wait "$x2_pid" 2>/dev/null
for _ in $(seq 200); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$app_pid" 2>/dev/null; then
    fail "the program runs on without its X server"
    stop_program
else
    wait "$app_pid"
    status=$?
    app_pid=
    [ "$status" -eq 1 ] || fail "exit status $status"
    ! grep -q Sanitizer "$work/gone.err" || fail "$(grep -m1 -A4 Sanitizer "$work/gone.err")"
fi
