# Every sign's road from the menu: its sign button and 選好了, the profile and its back button,
# 選好了 again, the fortune button, the fortune screen and its back button, and 選好了 once more
# to see that the sign button is still down. Rectangles are LEFT,TOP,WIDTH,HEIGHT in twips.
#
# sign  sign button  profile  profile's back button  fortune button  fortune  fortune's back button
sign_table="\
魔羯座 600,2520,1575,495  10665x8865 6840,7080,1575,495 480,6600,2895,1215  10470x8775 600,6720,2895,1335
水瓶座 2520,2520,1575,495 10740x8385 600,4440,1455,375  600,5880,2895,1815  10695x8265 480,6480,3735,1335
雙魚座 4440,2520,1575,495 10590x8835 960,4320,1575,495  600,6960,2775,1215  10590x8850 840,6600,2775,1215
牡羊座 4440,3120,1575,495 10470x9045 240,4680,1095,375  480,6600,2655,1815  10905x8700 480,6600,4695,1695
金牛座 4440,3720,1575,495 10530x8805 840,4680,1575,495  600,6240,2535,1815  10845x8640 720,5760,3255,1455
雙子座 4440,4320,1575,495 10560x8865 840,5280,1215,495  720,6600,2295,1455  10470x8775 720,6600,2895,1335
巨蟹座 4440,5040,1575,495 10620x8790 960,3720,1455,495  240,6240,3375,1935  10710x8460 720,6240,2895,1695
獅子座 2520,5040,1575,495 10500x8805 720,5400,1455,495  600,6960,3735,1575  10485x8940 480,6960,3855,1575
處女座 600,5040,1575,495  10560x8805 960,3960,2175,495  960,6480,2415,1695  10635x8730 480,6120,3615,1935
天秤座 600,4320,1575,495  10620x8115 720,6360,1695,615  480,7200,2175,735   10860x8475 360,6720,3495,1335
天蠍座 600,3720,1575,495  10845x8715 1200,5040,1575,495 1320,6960,1935,1215 10500x8385 480,6720,3015,1095
射手座 600,3120,1575,495  10590x8835 7200,6840,1695,615 840,6480,2775,1575  10635x8790 720,6720,3615,1335"

chosen="120,1560,1695,495" # 選好了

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

while read -r row; do
    # shellcheck disable=SC2086 # the row's fields are the arguments
    sign_road $row
done <<<"$sign_table"
