#!/usr/bin/env bash
# Plays the real program on an X server of its own, with a window manager and real mouse and key events:
# a new game, a car from the dealer (left with Esc), a sponsor signed with a click on its logo, the setup
# window's message boxes each answered with one Return (and Esc closing the window after them), a quarter
# mile with Up held, a 1000 m race, a save, "Lopeta peli", then the program once more: a damaged save
# refused, and that save opened.
#
#   tests/desktop/play_through.sh [EXECUTABLE]
#
# Needs Xvfb, openbox, xdotool and ImageMagick. The screen is 1920 x 1080, so the places below are those of
# the layout at that size, in pixels of the window they lie in. Every step waits for what it expects with a
# bound, and screenshots of a failure are left in build/play_through/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
game=$(realpath "${1:-$root/build/release/sprintys}")
shots=$root/build/play_through
who=play-through
mkdir -p "$shots"
rm -f "$shots"/*.png

for tool in Xvfb openbox xdotool import convert compare; do
    command -v "$tool" >/dev/null || { echo "play-through: $tool is missing" >&2; exit 1; }
done
[[ -x $game ]] || { echo "play-through: no executable at $game" >&2; exit 1; }

source "$root/tests/desktop/desktop.sh"
mkdir -p "$work/saves"

# --- a new game ----------------------------------------------------------------------------------------
step "a new game"
start_game
click_in "$start" 371 205 # "Nimi"
xdotool key ctrl+a
xdotool type --delay 40 "Testitalli"
click_in "$start" 154 435 # "Aloita Sprintyspeli"
frame=$(wait_window "$main_title" 30) || fail "the main window did not come after the loader"
wait_gone "Uuden Sprintyspelin aloitus" 10 || fail "the start window stayed"
sleep 0.5
find_main_buttons
grab "$frame" "$money_region" money_at_start
grab "$frame" "$date_region" date_at_start

# --- a car from the dealer -----------------------------------------------------------------------------
step "a car from the dealer"
open_from_main $button_x $automyynti_y Autokauppa
sleep 0.5
# The bays of the first row, at 1920 x 1080; the ninth holds the cheapest car of 1980, the "Mosse".
bay_x=(1272 96 244 391 538 685 832 979 1125 1419)
bay_y=123
desk_bay=300x420+1560+330
grab "$frame" "$desk_bay" desk_empty
bought=no
for x in "${bay_x[@]}"; do
    click_in "$frame" "$x" $bay_y
    answer_box
    sleep 0.3
    grab "$frame" "$desk_bay" desk_now
    if ! same_picture desk_empty desk_now; then
        bought=yes
        break
    fi
    step "  the bay at x $x was too dear"
done
[[ $bought == yes ]] || fail "no car could be bought"
step "  bought the car of the bay at x $x"
key_in "$frame" Escape # as "Sulje" does
wait_window "$main_title" 10 >/dev/null || fail "Esc did not leave the shop"
sleep 0.3
grab "$frame" "$money_region" money_after_purchase
same_picture money_at_start money_after_purchase && fail "the money did not change with the purchase"

# --- a sponsor, its logo clicked with the mouse ----------------------------------------------------------
step "a sponsor from Sopimukset"
sponsors_title="      Sponsorit ja Sopimukset"
open_from_main $button_x $sopimukset_y "$sponsors_title"
sponsors=$(window_named "$sponsors_title")
sleep 0.3
# The first logo has the focus as the window opens; Tab takes it to the second, which shows where that logo is.
read -r logo_w logo_h logo_x logo_y <<<"$(tab_to_next "$sponsors")"
((logo_w > 20 && logo_h > 20 && logo_w < 3 * logo_h)) || fail "no logo took the focus ($logo_w x $logo_h)"
click_in "$sponsors" $((logo_x + logo_w / 2)) $((logo_y + logo_h / 2))
sleep 0.3
# On through the rest of the logos to the first wide button, "Hyväksy", pressed with the mouse too.
signed=no
for _ in $(seq 30); do
    read -r sign_w sign_h sign_x sign_y <<<"$(tab_to_next "$sponsors")"
    if ((sign_h > 10 && sign_h < logo_h - 8 && sign_w > 2 * sign_h)); then
        click_in "$sponsors" $((sign_x + sign_w / 2)) $((sign_y + sign_h / 2))
        answer_box
        signed=yes
        break
    fi
done
[[ $signed == yes ]] || fail "\"Hyväksy\" was not found"
key_in "$sponsors" Escape
wait_gone "$sponsors_title" 10 || fail "Esc did not close the sponsors' window"

# --- the setup window's message boxes, each answered with one Return; Esc closes the window after them ---
step "the setup window's tips, answered with Return"
open_from_main $button_x $saadot_y "Autosi säädöt"
setup=$(window_named "Autosi säädöt")
# The front clearance, which tells what it is, and "Info 5 mk" with its tips: each pressed with the mouse,
# then with Return, a quick tap let go before the box can have the keyboard.
for place in "54 37" "695 497"; do
    for press in "click_in $setup $place" "xdotool key --delay 0 Return"; do
        $press
        answer_at_first_press
        while wait_window Sprintys 1 >/dev/null; do answer_at_first_press; done
    done
done
xdotool key Escape # at whichever window has the keyboard
wait_gone "Autosi säädöt" 5 || fail "Esc did not close the setup window after its message boxes"

# --- a 1000 m race, first: a part that the quarter mile's strain breaks would keep the car off the road ---
step "a 1000 m race"
drive_long_race
sleep 0.3
grab "$frame" "$date_region" date_after_long_race
same_picture date_at_start date_after_long_race && fail "the 1000 m race did not take a week"

# --- a quarter mile with Up held -----------------------------------------------------------------------
step "a quarter mile with Up held"
drive_quarter_mile
sleep 0.3
grab "$frame" "$date_region" date_after_race
same_picture date_after_long_race date_after_race && fail "the quarter mile did not take a week"

# --- a save ----------------------------------------------------------------------------------------------
step "a save"
grab "$frame" "$money_region" money_saved
open_from_main $button_x $tilanne_y "Tallenna / Avaa Tilanne"
saves=$(window_named "Tallenna / Avaa Tilanne")
click_in "$saves" 435 30 # "savenimi"
xdotool key ctrl+a
xdotool type --delay 40 "ajo1"
click_in "$saves" 617 30 # "Tallenna tilanne"
answer_box
[[ -s $work/saves/ajo1.sav ]] || fail "no ajo1.sav was written"
# Line 12 is the sponsor's sticker, line 13 its fee a race.
sticker=$(sed -n 12p "$work/saves/ajo1.sav" | tr -d '\r')
[[ -n $sticker ]] || fail "the saved game has no sponsor: the click on its logo did not sign one"
step "  the sponsor's sticker is number $sticker, its fee $(sed -n 13p "$work/saves/ajo1.sav" | tr -d '\r') mk"
step "  ajo1.sav, $(wc -l <"$work/saves/ajo1.sav") lines"
key_in "$saves" Escape
wait_gone "Tallenna / Avaa Tilanne" 10 || fail "the saved-game window did not close"

# --- Lopeta peli -----------------------------------------------------------------------------------------
step "Lopeta peli"
ended_run=$game_pid
click_in "$frame" "${quit_button[@]}"
quit_game

# --- once more, opening the save -------------------------------------------------------------------------
step "the program again, opening the save"
# As if the run that has ended had been killed in the middle of a write, and another copy were writing now.
sleep 60 &
other_copy=$!
: >"$work/saves/.sprintys-$ended_run.tmp"
: >"$work/saves/.sprintys-$other_copy.tmp"
start_game
[[ -e $work/saves/.sprintys-$ended_run.tmp ]] && fail "the ended run's temporary file stayed"
[[ -e $work/saves/.sprintys-$other_copy.tmp ]] || fail "the temporary file of a copy that runs was removed"
kill "$other_copy"
step "  the ended run's temporary file is gone, the running copy's stays"
printf 'rikki\r\n' >"$work/saves/ajo0.sav" # a damaged save, listed first
click_in "$start" 369 435 # "Avaa tilanne"
saves=$(wait_window "Tallenna / Avaa Tilanne" 10) || fail "the saved-game window did not open"
click_in "$saves" 58 70 # the first file of "File1", whose preview is refused
answer_at_first_press
xdotool key --delay 0 Tab Return # on from the list to "Avaa tilanne", with nothing to open
answer_at_first_press
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "answering a message box over the saved-game window ended the program"
step "  the damaged save is refused, and the program goes on"
click_in "$saves" 58 87 # the second file, ajo1.sav
sleep 0.5
click_in "$saves" 78 30 # "Avaa tilanne"
answer_box
frame=$(wait_window "$main_title" 20) || fail "the main window did not come with the save"
sleep 0.5
grab "$frame" "$money_region" money_opened
same_picture money_saved money_opened || fail "the opened game shows other money than the saved one"
same_picture money_at_start money_opened && fail "the opened game shows the money of a new game"
step "  the money is the saved game's"

step "closing the window"
key_in "$frame" alt+F4
quit_game
step "passed"
