# The menu's own road: the warning box, the credits and back, every sign's pages.
step "選好了 with no sign chosen gives the warning box"
click_rect "$menu" "$(layout_rect Form12 Command1)"
warning=$(wait_window "喔喔！有問題喔～") || fail "no warning box"
xdotool windowactivate --sync "$warning" key Return
wait_gone "喔喔！有問題喔～" || fail "the warning box stays open"

step "組員介紹 shows the credits; Space on its focused button returns the menu to where it stood"
old_place=$(client_place "$menu")
xdotool windowmove "$menu" 40 50
menu_place=$(wait_moved "$menu" "$old_place") || fail "the menu did not move"
click_rect "$menu" "$(layout_rect Form12 Command3)"
credits=$(wait_window "Form2") || fail "no credits screen"
wait_gone " " || fail "the menu is still shown beside the credits"
xdotool windowactivate --sync "$credits" key space
menu=$(wait_window " ") || fail "the menu did not come back"
wait_gone "Form2" || fail "the credits are still shown"
back_place=$(client_place "$menu")
[ "$menu_place" = "$back_place" ] || fail "the menu came back at $back_place, not $menu_place"

# shellcheck source=sign_roads.sh
. "$here/sign_roads.sh"
