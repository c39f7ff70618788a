# Every sign's road from the menu: its sign button and 選好了, the profile and its back button,
# 選好了 again, the fortune button, the fortune screen and its back button, and 選好了 once more
# to see that the sign button is still down. Where to click and what size to expect come from
# the screens' descriptions (layout_rect, layout_size).

chosen=$(layout_rect Form12 Command1) # 選好了

# The one screen placed by its description: its client area at (2460, 2505) twips.
check_place() {
    [ "$1" = 水瓶座 ] || return 0
    local got
    got=$(client_place "$2")
    [ "$got" = "164 167" ] || fail "$1 stands at $got, not 164 167"
}

# Presses 選好了 and waits for the profile; it must be the window shown before, where it stood.
reopen_profile() {
    local sign=$1 id=$2 place=$3 again
    click_rect "$menu" "$chosen"
    again=$(wait_window "$sign") || { fail "選好了 did not show $sign again"; return 1; }
    [ "$again" = "$id" ] || fail "選好了 showed a second $sign window"
    [ "$(client_place "$id")" = "$place" ] || fail "$sign came back at $(client_place "$id"), not $place"
    check_place "$sign" "$id"
}

# Hides the profile by its back button; the menu stays shown behind it.
profile_back() {
    click_rect "$2" "$3"
    wait_gone "$1" || fail "$1 is still shown after its back button"
    [ "$(wait_window_once " ")" = "$menu" ] || fail "the menu is not shown after $1's back button"
}

sign_road() {
    local sign=$1 button=$2 size=$3 back=$4 onward=$5 fortune_size=$6 fortune_back=$7
    local fortune=${sign}今年運勢 profile place fortune_id menu_place

    step "$sign: its sign button and 選好了 show its profile over the menu"
    menu_place=$(client_place "$menu")
    click_rect "$menu" "$button"
    click_rect "$menu" "$chosen"
    profile=$(wait_window "$sign") || { fail "no $sign"; return; }
    check_size "$profile" "$size" "$sign"
    check_place "$sign" "$profile"
    place=$(client_place "$profile") # a hidden window's place is not where it will be shown
    [ "$(wait_window_once " ")" = "$menu" ] || fail "the menu is not shown behind $sign"

    step "$sign: the profile's back button hides it alone"
    profile_back "$sign" "$profile" "$back"

    step "$sign: 選好了 brings it back where it stood; its fortune button leaves $fortune alone"
    reopen_profile "$sign" "$profile" "$place" || return
    click_rect "$profile" "$onward"
    fortune_id=$(wait_window "$fortune") || { fail "no $fortune"; return; }
    check_size "$fortune_id" "$fortune_size" "$fortune"
    wait_gone "$sign" || fail "$sign is still shown beside its fortune"
    wait_gone " " || fail "the menu is still shown beside $fortune"

    step "$sign: the fortune's back button shows the menu alone, $sign's button still down"
    click_rect "$fortune_id" "$fortune_back"
    [ "$(wait_window " ")" = "$menu" ] || { fail "the menu did not come back from $fortune"; return; }
    [ "$(client_place "$menu")" = "$menu_place" ] || fail "the menu came back at $(client_place "$menu"), not $menu_place"
    wait_gone "$fortune" || fail "$fortune is still shown"
    [ -z "$(wait_window_once "$sign")" ] || fail "$sign is shown beside the menu"
    reopen_profile "$sign" "$profile" "$place" || return
    profile_back "$sign" "$profile" "$back"
}

while read -r _ _ sign option; do
    fortune=${sign}今年運勢
    sign_road "$sign" "$(layout_rect Form12 "$option")" "$(layout_size "$sign")" \
        "$(layout_rect "$sign" Command1)" "$(layout_rect "$sign" Command2)" \
        "$(layout_size "$fortune")" "$(layout_rect "$fortune" Command1)"
done < <(grep '^sign ' "$work/layout")
