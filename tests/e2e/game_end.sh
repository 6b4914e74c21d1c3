#!/usr/bin/env bash
# The real program in a real window under Xvfb: a Beginner game with a turn
# limit of 1 is played out. The player ends turn 1, the computer moves and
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
differ() { # root-mean-square difference (0..1) of two whole screenshots
  compare -metric RMSE "$work/$1.png" "$work/$2.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
}
changed() { awk -v d="$(differ "$@")" 'BEGIN { exit !(d > 0.02) }'; }
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended $*"; }

# The splash, the status screen and the two introduction pages of turn 1.
sleep 1
for _ in 1 2 3 4; do
  tap Return
  sleep 1
done
shot turn1
# O ends the movement phase; Return answers the Options phase's status screen.
tap o
sleep 2
tap Return
# The computer's turn 2, the reason (3.5 s) and the page fading in.
sleep 8
alive "before the defeat page"
shot defeat_page
tap Return
sleep 1
shot status
tap Return
sleep 1
shot score
[ "$(best_score)" = 0 ] || fail "the settings file was written before the score screen closed"
tap Return
sleep 2
alive "after the score screen"
shot next_cycle

changed turn1 defeat_page || fail "the defeat page did not show"
changed defeat_page status || fail "the defeat page did not give way to the status screen"
changed status score || fail "the status screen did not give way to the score screen"
changed score next_cycle || fail "the score screen did not give way to the next game"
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
