# A double-click presses the one button under the pointer, even where its first click puts
# another screen there: 牡羊座's fortune button over its fortune's back button, the credits'
# 回選單 over the menu's 不想看了 (last: pressed, it ends the program). Controls come from the
# descriptions (layout_rect).

# Moves a window so that a control of it lies under a control of another window whose client
# area stood at a place ("X Y", read while it was shown: a hidden window's place is not where it
# will be shown).
put_under() {
    local id=$1 rect=$2 over_place=$3 over_rect=$4 ox oy ux uy x y
    read -r ox oy <<<"$over_place"
    read -r ux uy <<<"$(rect_middle "$over_rect")"
    read -r x y <<<"$(rect_middle "$rect")"
    move_client "$id" $((ox + ux - x)) $((oy + uy - y)) >/dev/null
}

double_click_road() {
    local wm=$1 credits profile fortune place
    local to_credits credits_back goodbye chosen aries aries_onward aries_fortune_back
    to_credits=$(layout_rect Form12 Command3)
    credits_back=$(layout_rect Form2 Command1)
    goodbye=$(layout_rect Form12 Command2)
    chosen=$(layout_rect Form12 Command1)
    aries=$(layout_rect Form12 Option4)
    aries_onward=$(layout_rect 牡羊座 Command2)
    aries_fortune_back=$(layout_rect 牡羊座今年運勢 Command1)

    step "$wm: a double-click on 牡羊座今年運勢 shows the fortune, which stays"
    click_rect "$menu" "$aries"
    click_rect "$menu" "$chosen"
    profile=$(wait_window "牡羊座") || { fail "no 牡羊座"; return; }
    # Once to learn where the fortune stands; then 牡羊座 is put so that its fortune button lies
    # under the fortune's back button.
    click_rect "$profile" "$aries_onward"
    fortune=$(wait_window "牡羊座今年運勢") || { fail "no 牡羊座今年運勢"; return; }
    place=$(client_place "$fortune")
    click_rect "$fortune" "$aries_fortune_back"
    menu=$(wait_window " ") || { fail "the menu did not come back from the fortune"; return; }
    click_rect "$menu" "$chosen"
    profile=$(wait_window "牡羊座") || { fail "no 牡羊座"; return; }
    put_under "$profile" "$aries_onward" "$place" "$aries_fortune_back" || fail "牡羊座 did not move"
    double_click_rect "$profile" "$aries_onward"
    if fortune=$(wait_window "牡羊座今年運勢") && stays_away " " &&
        [ -n "$(wait_window_once "牡羊座今年運勢")" ]; then
        click_rect "$fortune" "$aries_fortune_back"
    else
        fail "the second click went back to the menu"
    fi
    menu=$(wait_window " ") || { fail "the menu did not come back from the fortune"; return; }

    step "$wm: a double-click on the credits' 回選單 shows the menu and presses nothing on it"
    # Where the credits stand, the menu is put so that its 不想看了 lies under 回選單.
    click_rect "$menu" "$to_credits"
    credits=$(wait_window "Form2") || { fail "no credits screen"; return; }
    place=$(client_place "$credits")
    click_rect "$credits" "$credits_back"
    menu=$(wait_window " ") || { fail "the menu did not come back"; return; }
    wait_gone "Form2" || fail "the credits are still shown"
    put_under "$menu" "$goodbye" "$place" "$credits_back" || fail "the menu did not move"
    click_rect "$menu" "$to_credits"
    credits=$(wait_window "Form2") || { fail "no credits screen"; return; }
    double_click_rect "$credits" "$credits_back"
    menu=$(wait_window " ") || { fail "the menu did not come back"; return; }
    stays_away "^^凸" || { fail "the second click pressed 不想看了"; return; }
}
