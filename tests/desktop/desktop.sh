#!/usr/bin/env bash
# Shared by the play-through and the benchmark: an X server of its own at 1920 x 1080 with openbox, the game's
# windows found by their titles, and the places of the layout at that size. Sourced, after `root` and `shots`
# are set; `game_pid` holds the program that `start_game` started.

# The window titles hold letters such as "ä": the game and xdotool need a UTF-8 locale to agree on them.
source "$root/scripts/prepare"
use_utf8_locale || exit 1

work=$(mktemp -d)
xvfb_pid='' openbox_pid='' game_pid=''
cleanup() {
    for pid in $game_pid $openbox_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

step() { echo "$who: $*"; }
fail() {
    echo "$who: FAILED: $*" >&2
    import -window root "$shots/failure.png" 2>/dev/null || true
    echo "$who: the screen at the failure is $shots/failure.png" >&2
    if [[ -s $work/game.log ]]; then
        echo "$who: what the program printed:" >&2
        tail -n 20 "$work/game.log" >&2
    fi
    exit 1
}

# --- the X server and the window manager -------------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")
openbox >"$work/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do xdotool get_desktop >/dev/null 2>&1 && break; sleep 0.1; done
xdotool get_desktop >/dev/null 2>&1 || fail "openbox did not start"
step "X server $DISPLAY with openbox"

# --- finding windows and pressing things -------------------------------------------------------------
# The visible window whose whole title is this, or nothing.
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true; }

# Waits for a visible window of this title, at most $2 seconds, and prints its id.
wait_window() {
    local deadline=$((SECONDS + ${2:-20})) id
    while ((SECONDS <= deadline)); do
        id=$(window_named "$1")
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

wait_gone() {
    local deadline=$((SECONDS + ${2:-20}))
    while ((SECONDS <= deadline)); do
        [[ -z $(window_named "$1") ]] && return 0
        sleep 0.1
    done
    return 1
}

# A click at a place of a window, in that window's own pixels.
click_in() {
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.15
    xdotool click 1
}

key_in() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    xdotool key "${@:2}"
}

# A piece of a window's picture, to compare with another.
grab() { import -window "$1" -crop "$2" +repage "$shots/$3.png"; }
same_picture() { [[ $(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 || true) == 0 ]]; }

# Tab moves the keyboard's focus on in a window, and the control it reaches is framed in yellow: prints
# that control's box in the window's pixels, "WIDTH HEIGHT X Y", found where the new frame appears on the
# screen, whatever the fonts make of the layout.
tab_to_next() {
    local yellow='#f4c430'
    import -window "$1" "$work/focus_before.png"
    key_in "$1" Tab
    sleep 0.3
    import -window "$1" "$work/focus_after.png"
    convert "$work/focus_after.png" -fuzz 2% -fill black +opaque "$yellow" -fill white -opaque "$yellow" \
        "$work/focus_new.png"
    convert "$work/focus_before.png" -fuzz 2% -fill black +opaque "$yellow" -fill white -opaque "$yellow" \
        -negate "$work/focus_old.png"
    convert "$work/focus_new.png" "$work/focus_old.png" -compose multiply -composite -trim \
        -format '%w %h %X %Y' info: | tr -d '+'
}

# Answers the message box "Sprintys" that is open with Return, again while it stays.
answer_box() {
    local box try
    for try in 1 2 3; do
        box=$(wait_window Sprintys 10) || fail "no message box came"
        key_in "$box" Return
        wait_gone Sprintys 2 && return 0
        step "  the message box is still open, try $try"
    done
    fail "the message box stayed"
}

# Answers the message box that comes as a player does: it takes the keyboard by itself, and one press of
# Return, at whichever window has the keyboard, answers it.
answer_at_first_press() {
    local box deadline=$((SECONDS + 5))
    box=$(wait_window Sprintys 10) || fail "no message box came"
    until [[ $(xdotool getactivewindow 2>/dev/null) == "$box" ]]; do
        ((SECONDS <= deadline)) || fail "the message box did not take the keyboard"
        sleep 0.1
    done
    xdotool key Return
    deadline=$((SECONDS + 3))
    while [[ $(window_named Sprintys) == "$box" ]]; do
        ((SECONDS <= deadline)) || fail "the first Return did not answer the message box"
        sleep 0.1
    done
}

# The message boxes say "Sprintys" in their title bar; each is answered with Return until the frame
# shows the page of this title, at most $2 seconds.
answer_boxes_until() {
    local deadline=$((SECONDS + ${2:-30})) box
    while ((SECONDS <= deadline)); do
        box=$(window_named Sprintys)
        if [[ -n $box ]]; then
            step "  a message box, answered with Return"
            key_in "$box" Return
            sleep 0.3
        elif [[ $(xdotool getwindowname "$frame" 2>/dev/null) == "$1" ]]; then
            return 0
        else
            sleep 0.1
        fi
    done
    return 1
}

# Presses a button of the main page and waits for the page or window it opens; tries again while it
# does not come.
open_from_main() {
    local x=$1 y=$2 title=$3 try
    for try in 1 2 3; do
        click_in "$frame" "$x" "$y"
        if wait_window "$title" 5 >/dev/null; then
            return 0
        fi
        step "  \"$title\" did not open, try $try"
    done
    fail "\"$title\" did not open"
}

wait_for_exit() {
    local deadline=$((SECONDS + 20))
    while kill -0 "$game_pid" 2>/dev/null && ((SECONDS <= deadline)); do sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "the program did not end"
    local code=0
    wait "$game_pid" || code=$?
    game_pid=''
    [[ $code -eq 0 ]] || fail "the program ended with exit code $code"
    step "  the program ended with exit code 0"
}

# Lopeta peli, answered Kyllä: from the keyboard first (Ei is the box's default, and Kyllä lies before it),
# then with the mouse, where Kyllä stands from the box's lower right corner.
quit_game() {
    local question try width height
    question=$(wait_window "Sulje Sprintys 1.5" 10) || fail "no question on quitting"
    key_in "$question" shift+Tab space
    for try in 1 2 3; do
        wait_gone "Sulje Sprintys 1.5" 2 && break
        step "  the question is still open, Kyllä clicked, try $try"
        eval "$(xdotool getwindowgeometry --shell "$question")"
        width=$WIDTH height=$HEIGHT
        click_in "$question" $((width - 122)) $((height - 29))
    done
    wait_for_exit
}

start_game() {
    (cd "$work/saves" && exec "$game") >"$work/game.log" 2>&1 &
    game_pid=$!
    start=$(wait_window "Uuden Sprintyspelin aloitus" 30) || fail "the start window did not come"
}

# Places on the main page (the frame is maximised, 1920 x 1061 under its title bar).
main_title="Sprintys peli Versio 1.56"
banknote=(370 34)
quit_button=(1830 34)

# The buttons of the main window's column, found on the screen: in a line of pixels down the column they
# are the runs brighter than the dark gaps between them, in the order of the column.
main_buttons=(tilanne automyynti tekniikka tyosto saadot sopimukset talli taulukko veikkaus lehti osakilpailu
    pikamatka varttimaili)
find_main_buttons() {
    local column=40 name index=0 y
    import -window "$frame" -crop "1x1061+$column+0" -depth 8 txt:- 2>/dev/null |
        sed -n 's/^0,\([0-9]*\): (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' |
        awk '{ bright = ($2 + $3 + $4) / 3 > 30 }
             bright && !run { run = 1; top = $1 }
             !bright && run { run = 0; if ($1 - top >= 20) print int((top + $1) / 2) }' >"$work/buttons"
    (($(wc -l <"$work/buttons") >= ${#main_buttons[@]})) || fail "the main window's buttons were not found"
    while read -r y && ((index < ${#main_buttons[@]})); do
        name=${main_buttons[$index]}_y
        printf -v "$name" %s "$y"
        index=$((index + 1))
    done <"$work/buttons"
    button_x=128
}

money_region=110x34+486+17 # "raha", the money along the top
date_region=380x34+20+17   # "Päivämäärä: viikko 1 kuukausi 1 vuosi 1980"

# A quarter mile on the strip: Up held from the start, Space once the first light is green.
drive_quarter_mile() {
    open_from_main $button_x $varttimaili_y "Sprintys Suora"
    xdotool keydown Up
    # The first of the three lights of the dashboard, read off the screen until it turns green.
    local green=no rgb red greenness
    for _ in $(seq 150); do
        rgb=$(import -window "$frame" -crop 30x30+855+412 -resize '1x1!' -depth 8 txt:- 2>/dev/null |
            sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -n1)
        read -r red greenness _ <<<"${rgb:-0 0 0}"
        if ((greenness > red + 60)); then
            green=yes
            break
        fi
        [[ -n $(window_named Sprintys) ]] && break # the race ended before the green
        sleep 0.05
    done
    xdotool key space
    sleep 0.3
    xdotool keyup Up
    if [[ $green == yes ]]; then step "  launched at green"; else step "  the race ended before the green"; fi
    answer_boxes_until "$main_title" 60 || fail "the quarter mile did not come back to the main window"
}

# A 1000 m race: Space once the lights are green, then steering both ways until it ends.
drive_long_race() {
    local clicked
    clicked=$(date +%s%N)
    open_from_main $button_x $pikamatka_y "Pitkän matkan kilpailu"
    # The lights turn green on their fourth tick, 710 ms apart at the default speed: 2.84 s after the click.
    # Space before that would be a false start.
    sleep "$(awk -v since="$(( ($(date +%s%N) - clicked) / 1000000 ))" 'BEGIN { w = 3.2 - since / 1000; print (w > 0 ? w : 0) }')"
    xdotool key space
    local deadline=$((SECONDS + 60))
    while [[ -z $(window_named Sprintys) && $(xdotool getwindowname "$frame") != "$main_title" ]]; do
        ((SECONDS <= deadline)) || fail "the 1000 m race did not end"
        xdotool key Left
        sleep 0.2
        xdotool key Right
        sleep 0.2
    done
    answer_boxes_until "$main_title" 60 || fail "the 1000 m race did not come back to the main window"
}
