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

fail() { echo "FAIL: $*" >&2; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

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

tap() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; }
shot() { import -window "$window" "$work/$1.png"; }
# Root-mean-square difference (0..1) of two screenshots, whole or a region.
differ() { # differ <a> <b> [<geometry>]
  local a=$work/$1.png b=$work/$2.png
  if [ -n "${3:-}" ]; then
    convert "$a" -crop "$3" +repage "$work/region_a.png"
    convert "$b" -crop "$3" +repage "$work/region_b.png"
    a=$work/region_a.png b=$work/region_b.png
  fi
  compare -metric RMSE "$a" "$b" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
}
changed() { awk -v d="$(differ "$@")" 'BEGIN { exit !(d > 0.02) }'; }
same() { awk -v d="$(differ "$@")" 'BEGIN { exit !(d < 0.005) }'; }
# Any change at all, down to a line of text.
moved() { awk -v d="$(differ "$@")" 'BEGIN { exit !(d > 0.001) }'; }
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended $*"; }
# Waits until the screen moves on from shot <from> and then holds still for
# <steady> seconds, and keeps that screen as shot <name>.
# Milliseconds of the wall clock.
now_ms() { local micros=${EPOCHREALTIME/[.,]/}; echo $((micros / 1000)); }
await() { # await <name> <from> <steady seconds> <what is awaited>
  local deadline=$((SECONDS + 90)) still
  shot "$1"
  until moved "$2" "$1"; do
    alive "while waiting for $4"
    [ "$SECONDS" -lt "$deadline" ] || fail "$4 did not show"
    sleep 0.3
    shot "$1"
  done
  still=$(now_ms)
  cp "$work/$1.png" "$work/still.png"
  while [ $(($(now_ms) - still)) -lt $(($3 * 1000)) ]; do
    alive "while waiting for $4"
    [ "$SECONDS" -lt "$deadline" ] || fail "$4 did not hold still"
    sleep 0.3
    shot "$1"
    if moved still "$1"; then
      still=$(now_ms)
      cp "$work/$1.png" "$work/still.png"
    fi
  done
}

# Presses the right arrow (which turns the instructions pages) and Tab
# (which ends the status screen and the introduction pages), with Space held,
# until four presses in a row change nothing on the screen: the pages and the
# ShadowLords' turn (fast-forwarded) are through and the player's movement,
# where neither key does anything, waits for commands; keeps that screen as
# shot <name>.
through_to_player_turn() { # through_to_player_turn <name>
  local deadline=$((SECONDS + 240)) unchanged=0
  xdotool keydown space
  shot "$1"
  while [ "$unchanged" -lt 4 ]; do
    alive "before the player's turn"
    [ "$SECONDS" -lt "$deadline" ] || fail "the player's turn did not come"
    cp "$work/$1.png" "$work/before_press.png"
    xdotool key Right Tab
    sleep 0.8
    shot "$1"
    if moved before_press "$1"; then unchanged=0; else unchanged=$((unchanged + 1)); fi
  done
  xdotool keyup space
}
# Return ends the splash; the main menu is kept once its title has faded in.
sleep 1
shot splash
tap Return
await main_menu splash 2 "the main menu"
# Down highlights Start Game, Return starts it and Return again picks a
# campaign; the instructions and the opening follow.
tap Down
for _ in 1 2; do
  tap Return
  sleep 0.5
done
through_to_player_turn turn1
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
python3 - "$window" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
display = x.XOpenDisplay(None)
window = int(sys.argv[1])
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
PY
waited=0
while kill -0 "$pid" 2>/dev/null; do
  sleep 0.5
  waited=$((waited + 1))
  [ "$waited" -lt 20 ] || fail "the program did not end when its window was closed"
done
wait "$pid" || fail "the program exited with an error"
pid=
echo "ok: $work/defeat_page.png $work/score.png $work/next_cycle.png"
