#!/usr/bin/env bash
# The real program in a real window under Xvfb: after the splash (skipped
# with Return), a campaign started from the main menu and the opening pages
# the map screen shows; the movement keys and the on-screen pad move the
# cursor, which changes the picture where it should; closing the window ends
# the program.
#   map_screen.sh <game binary> <data folder> <work folder>
set -euo pipefail
binary=$1 data=$2 work=$3

if [ -z "${MAP_SCREEN_UNDER_XVFB:-}" ]; then
  export MAP_SCREEN_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

. "$(dirname "$0")/support/screen_checks.sh"

rm -rf "$work" && mkdir -p "$work"
cp "$data"/* "$work"/
# The checks below expect the view the opening leaves when nothing happens in
# its Reinforcements phase: no dormant unit to raise (they are left out, but
# for the prince, whose death would lose the game: he starts in the field) and
# no leader in the field to reinforce a fortress. Otherwise the dice would
# send the cursor gliding to what they raise and leave the view elsewhere.
awk -F, -v OFS=, '$2 == "Yarthros" { $19 = 1 } $19 == 0 { $23 = 0 } { $31 = 0; print }' \
  "$data/galanor.unit" >"$work/galanor.unit"

(cd "$work" && SDL_AUDIODRIVER=dummy exec "$binary") &
pid=$!
window=$(timeout 10 xdotool search --sync --name '^ShadowLords$' | head -n 1) || fail "no window"
xdotool windowfocus --sync "$window"

sleep 1
shot splash
# Return ends the splash; on the main menu Down highlights Start Game and
# Return starts it, and Return again picks a campaign. Then Return turns
# each instructions page and ends the status screen and each introduction
# page; once the player's turn runs it only cycles the (single) stack under
# the cursor. Space is held meanwhile, so the ShadowLords' opening moves and
# battles are fast-forwarded.
xdotool key Return
sleep 1
xdotool key Down
sleep 0.5
for _ in $(seq 2); do
  xdotool key Return
  sleep 0.8
done
xdotool keydown space
for _ in $(seq 14); do
  xdotool key Return
  sleep 0.8
done
xdotool keyup space
sleep 2
shot map
changed splash map 800x70+0+0 || fail "the top bar did not change from the splash"

# The top bar and the map away from the cursor are steady between frames.
sleep 0.5
shot map_again
same map map_again 300x70+0+0 || fail "the HUD text is not steady"
same map map_again 200x150+0+80 || fail "the map is not steady"

# The keyboard: F (the default right key) moves the cursor one hex right.
# Where the view stands depends on where the ShadowLords' turn left the
# cursor, so it steps right until it reaches the right edge of the screen,
# where the view scrolls one hex with it.
cursor_region=240x160+560+400
cp "$work/map.png" "$work/key_right.png"
scrolled=
for _ in $(seq 6); do
  cp "$work/key_right.png" "$work/before_right.png"
  tap f
  sleep 0.7
  shot key_right
  changed before_right key_right "$cursor_region" || fail "the right key did not move the cursor"
  if same before_right key_right 200x150+56+80 200x150+0+80; then scrolled=1; break; fi
done
[ -n "$scrolled" ] || fail "the view did not scroll one hex"

# The pad: the right arrow (xRes - 30 .. xRes - 2, y 23 .. 43) moves it again.
xdotool mousemove --window "$window" 785 33 click 1
sleep 0.7
shot pad_right
changed key_right pad_right "$cursor_region" || fail "the pad's right arrow did not move the cursor"
# The left key moves it back one hex; away from the left edge the view stays.
xdotool mousemove --window "$window" 400 300
tap s
sleep 0.7
shot key_left
changed pad_right key_left "$cursor_region" || fail "the left key did not move the cursor"
same pad_right key_left 200x150+0+80 || fail "a move away from the edge scrolled the view"

# Closing the window ends the program.
close_window
echo "ok: $work/map.png $work/key_right.png $work/pad_right.png"
