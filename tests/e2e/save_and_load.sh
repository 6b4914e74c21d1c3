#!/usr/bin/env bash
# The real program in a real window under Xvfb: a campaign is started from
# the main menu, a unit is moved, the game is saved from the options menu and
# then left with its quit for the main menu, whose Load Game loads the save
# back: the game goes on after the saved turn with the pieces where they were
# saved, as a second save from it shows.
#   save_and_load.sh <game binary> <data folder> <work folder>
# SAVE_AND_LOAD_RESOLUTION=1024x768 plays it at that resolution instead.
set -euo pipefail
binary=$1 data=$2 work=$3
resolution=${SAVE_AND_LOAD_RESOLUTION:-800x600}

if [ -z "${SAVE_AND_LOAD_UNDER_XVFB:-}" ]; then
  export SAVE_AND_LOAD_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

. "$(dirname "$0")/support/screen_checks.sh"

rm -rf "$work" && mkdir -p "$work/game"
cp "$data"/* "$work/game"/
# Fields 22 and 23 of the settings line are the resolution.
awk -F, -v OFS=, -v w="${resolution%x*}" -v h="${resolution#*x}" \
  '{ sub(/\r$/, ""); $22 = w; $23 = h; printf "%s\r\n", $0 }' \
  "$data/gameInfo.unit" >"$work/game/gameInfo.unit"

(cd "$work/game" && SDL_AUDIODRIVER=dummy exec "$binary") &
pid=$!
window=$(timeout 10 xdotool search --sync --name '^ShadowLords$' | head -n 1) || fail "no window"
xdotool windowfocus --sync "$window"

# Taps here also leave the screen time to answer before the next one.
tap() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; sleep 0.4; }
slot=(gameInfo.sav galanors.sav shadowLords.sav Fortress.sav runeRing.sav)
# Waits for a new save to land in the slot and keeps a copy of it.
keep_save() { # keep_save <folder> [<folder of the save it replaces>]
  local waited=0
  until [ -f "$work/game/gameInfo.sav" ] &&
    { [ -z "${2:-}" ] || ! cmp -s "$work/game/gameInfo.sav" "$work/$2/gameInfo.sav"; }; do
    sleep 0.5
    waited=$((waited + 1))
    [ "$waited" -lt 20 ] || fail "no save appeared for $1"
  done
  sleep 1
  mkdir -p "$work/$1"
  for file in "${slot[@]}" mapInfo.sav; do cp "$work/game/$file" "$work/$1/"; done
}
# Field <n> of line <line> of a saved file.
field() { awk -F, -v l="$3" -v n="$4" 'NR == l { sub(/\r$/, ""); print $n }' "$work/$1/$2"; }
# Map positions (fields 7 and 8) of every Galanor unit of a save.
positions() { awk -F, '{ print $7 "," $8 }' "$work/$1/galanors.sav"; }

start_campaign_from_menu

# A move: the next-unit key brings the cursor to Olphid in his citadel; the
# select key picks him up for a forced march; he takes the steps he can pay
# for and is put down.
# The cursor glides to him first.
tap n
sleep 2
tap d
sleep 1
xdotool key 0
sleep 1
for key in c x f; do tap "$key"; done
tap d

# O ends the movement phase; 2 in the options menu saves.
shot moved
tap o
await options_menu moved 1 "the options menu"
xdotool key 2
keep_save first
moved=$(field first galanors.sav 1 7),$(field first galanors.sav 1 8)
[ "$moved" != "448,684" ] || fail "Olphid did not move before the save"
[ "$(field first gameInfo.sav 1 6)" = 1 ] || fail "the first save is not of turn 1"

# The menu opens again. Quit: the question, then y; the game is left for the
# main menu.
await_same options_again options_menu "the options menu after the save"
xdotool key 3
await quit_question options_again 1 "the quit question"
xdotool key y
await_same menu_again main_menu "the main menu after the quit"
for file in "${slot[@]}"; do
  cmp -s "$work/game/$file" "$work/first/$file" || fail "quitting changed the save's $file"
done

# Load Game, two rows down, loads the save; the game goes on from the turn
# after the one it was saved in: the status screen, then the ShadowLords'
# turn 2, fast-forwarded, up to the player's movement.
tap Down
tap Down
tap Return
await loaded_status menu_again 1 "the status screen of the loaded game"
through_to_player_turn turn2
tap o
await options_menu2 turn2 1 "the options menu of turn 2"
xdotool key 2
keep_save second first
[ "$(field second gameInfo.sav 1 6)" = 2 ] || fail "the loaded game did not go on with turn 2"
[ "$(positions second)" = "$(positions first)" ] || fail "the loaded pieces are not where they were saved"

# Closing the window ends the program.
await_same options_again2 options_menu2 "the options menu after the second save"
close_window
echo "ok: $work/options_menu.png $work/quit_question.png $work/turn2.png"
