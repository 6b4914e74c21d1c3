#!/usr/bin/env bash
# The real program in a real window under Xvfb: a Beginner campaign with a turn
# limit of 1, started from the main menu, is played out. The player ends turn
# 1 and leaves the options menu, the computer moves and
# fights in turn 2 and the game is lost by time: the defeat page, the status
# screen and the score screen follow, the new best score is written to the
# settings file, and the program carries on with the next game cycle until
# its window is closed.
#   game_end.sh <game binary> <data folder> <work folder>
set -euo pipefail
binary=$1 data=$2 work=$3

if [ -z "${GAME_END_UNDER_XVFB:-}" ]; then
  export GAME_END_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

. "$(dirname "$0")/support/screen_checks.sh"

rm -rf "$work" && mkdir -p "$work"
cp "$data"/* "$work"/
# Beginner (field 4) keeps the turn limit (field 5) as the file says; no best
# score yet (field 29).
awk -F, -v OFS=, '{ $4 = 1; $5 = 1; $29 = 0; print }' "$data/gameInfo.unit" >"$work/gameInfo.unit"
best_score() { tr -d '\r' <"$work/gameInfo.unit" | cut -d, -f29; }

(cd "$work" && SDL_AUDIODRIVER=dummy exec "$binary") &
pid=$!
window=$(timeout 10 xdotool search --sync --name '^ShadowLords$' | head -n 1) || fail "no window"
xdotool windowfocus --sync "$window"

start_campaign_from_menu
# O ends the movement phase; the options menu between the turns is left with
# 4 and Return answers the status screen that follows.
tap o
await options_menu turn1 1 "the options menu"
tap 4
await turn_status options_menu 1 "the status screen between the turns"
# The computer's turn 2, fast-forwarded with Space held, the reason (3.5 s,
# so the page is the first screen that holds still longer) and the page
# fading in.
xdotool keydown space
tap Return
await defeat_page turn_status 5 "the defeat page"
xdotool keyup space
tap Return
await status defeat_page 1 "the status screen"
tap Return
await score status 1 "the score screen"
[ "$(best_score)" = 0 ] || fail "the settings file was written before the score screen closed"
tap Return
# The next game cycle starts at the main menu again.
await next_cycle score 2 "the next game cycle"

changed turn1 defeat_page || fail "the defeat page did not show"
changed defeat_page status || fail "the defeat page did not give way to the status screen"
changed status score || fail "the status screen did not give way to the score screen"
# The menu's items, left of the difficulty name: a finished game sets the
# next one's difficulty to the new-game default.
same main_menu next_cycle 560x600+0+0 || fail "the score screen did not give way to the main menu"
best=$(best_score)
[ -n "$best" ] && [ "$best" -gt 0 ] || fail "the new best score was not written (field 29: '$best')"

# Closing the window ends the program.
close_window
echo "ok: $work/defeat_page.png $work/score.png $work/next_cycle.png"
