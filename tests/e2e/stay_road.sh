# Screens come back where they were left, however often they are hidden and shown: the menu
# moved away, through the credits and through 獅子座 and its fortune, three times each; 獅子座
# moved away; 水瓶座 at its stored place. Controls come from the descriptions (layout_rect).
stay_road() {
    local wm=$1 place credits credits_place round profile profile_place fortune
    local to_credits credits_back chosen leo leo_onward leo_fortune_back aquarius aquarius_back
    to_credits=$(layout_rect Form12 Command3)
    credits_back=$(layout_rect Form2 Command1)
    chosen=$(layout_rect Form12 Command1)
    leo=$(layout_rect Form12 Option8)
    leo_onward=$(layout_rect 獅子座 Command2)
    leo_fortune_back=$(layout_rect 獅子座今年運勢 Command1)
    aquarius=$(layout_rect Form12 Option2)
    aquarius_back=$(layout_rect 水瓶座 Command1)

    step "$wm: the menu moved away comes back there from the credits, three times"
    place=$(move_client "$menu" 400 500) || fail "the menu did not move"
    for round in 1 2 3; do
        click_rect "$menu" "$to_credits"
        credits=$(wait_window "Form2") || { fail "no credits screen"; return; }
        [ "$round" -eq 1 ] && credits_place=$(client_place "$credits")
        [ "$(client_place "$credits")" = "$credits_place" ] ||
            fail "round $round: the credits came back at $(client_place "$credits"), not $credits_place"
        click_rect "$credits" "$credits_back"
        menu=$(wait_window " ") || { fail "the menu did not come back"; return; }
        wait_gone "Form2" || fail "the credits are still shown"
        [ "$(client_place "$menu")" = "$place" ] ||
            fail "round $round: the menu came back at $(client_place "$menu"), not $place"
    done

    step "$wm: the menu and 獅子座, moved away, come back there through 獅子座's fortune, three times"
    for round in 1 2 3; do
        click_rect "$menu" "$leo"
        click_rect "$menu" "$chosen"
        profile=$(wait_window "獅子座") || { fail "no 獅子座"; return; }
        if [ "$round" -eq 1 ]; then
            profile_place=$(move_client "$profile" 300 80) || fail "獅子座 did not move"
        fi
        [ "$(client_place "$profile")" = "$profile_place" ] ||
            fail "round $round: 獅子座 came back at $(client_place "$profile"), not $profile_place"
        click_rect "$profile" "$leo_onward"
        fortune=$(wait_window "獅子座今年運勢") || { fail "no 獅子座今年運勢"; return; }
        wait_gone " " || fail "the menu is still shown beside the fortune"
        click_rect "$fortune" "$leo_fortune_back"
        menu=$(wait_window " ") || { fail "the menu did not come back from the fortune"; return; }
        wait_gone "獅子座今年運勢" || fail "the fortune is still shown"
        [ "$(client_place "$menu")" = "$place" ] ||
            fail "round $round: the menu came back at $(client_place "$menu"), not $place"
    done

    step "$wm: 水瓶座 stands at its stored place, shown and shown again"
    click_rect "$menu" "$aquarius"
    for round in 1 2; do
        click_rect "$menu" "$chosen"
        profile=$(wait_window "水瓶座") || { fail "no 水瓶座"; return; }
        [ "$(client_place "$profile")" = "164 167" ] ||
            fail "round $round: 水瓶座 stands at $(client_place "$profile"), not 164 167"
        click_rect "$profile" "$aquarius_back"
        wait_gone "水瓶座" || fail "水瓶座 is still shown after its back button"
    done
}
