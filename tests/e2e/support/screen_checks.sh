# Checks of the real program's window under Xvfb, shared by the end-to-end
# tests: screenshots and their differences, waits on what the screen shows,
# the way through the opening to the player's turn, and closing the window.
# The test sets `work` (its folder), and `pid` and `window` once the program
# runs, before it uses them.
fail() { echo "FAIL: $*" >&2; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }
# A short press, held long enough for a frame to see the key down.
tap() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; }
shot() { import -window "$window" "$work/$1.png"; }
# Root-mean-square difference (0..1) of two screenshots, whole or a region;
# the region of the second may lie elsewhere (a fourth argument).
differ() { # differ <a> <b> [<geometry> [<geometry in b>]]
  local a=$work/$1.png b=$work/$2.png
  if [ -n "${3:-}" ]; then
    convert "$a" -crop "$3" +repage "$work/region_a.png"
    convert "$b" -crop "${4:-$3}" +repage "$work/region_b.png"
    a=$work/region_a.png b=$work/region_b.png
  fi
  compare -metric RMSE "$a" "$b" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
}
changed() { awk -v d="$(differ "$@")" 'BEGIN { exit !(d > 0.02) }'; }
same() { awk -v d="$(differ "$@")" 'BEGIN { exit !(d < 0.005) }'; }
# Any change at all, down to a line of text.
moved() { awk -v d="$(differ "$@")" 'BEGIN { exit !(d > 0.001) }'; }
# More than the map cursor's blink (about 0.005 at 800 x 600): a page turned,
# a screen ended, an army moved.
stirred() { awk -v d="$(differ "$@")" 'BEGIN { exit !(d > 0.01) }'; }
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
# until four presses in a row change nothing on the screen but the cursor's
# blink: the pages and the ShadowLords' turn (fast-forwarded) are through and
# the player's movement, where neither key does anything, waits for commands;
# keeps that screen as shot <name>.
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
    if stirred before_press "$1"; then unchanged=0; else unchanged=$((unchanged + 1)); fi
  done
  xdotool keyup space
}
# Waits until the screen shows what shot <like> shows.
await_same() { # await_same <name> <like> <what is awaited>
  local deadline=$((SECONDS + 90))
  shot "$1"
  until same "$2" "$1"; do
    alive "while waiting for $3"
    [ "$SECONDS" -lt "$deadline" ] || fail "$3 did not show"
    sleep 0.3
    shot "$1"
  done
}

# From the splash to the player's first turn of a campaign: Return ends the
# splash and the main menu is kept (shot main_menu) once its title has faded
# in; Down highlights Start Game, Return starts it and Return again picks a
# campaign; the instructions and the opening follow (shot turn1).
start_campaign_from_menu() {
  sleep 1
  shot splash
  tap Return
  await main_menu splash 2 "the main menu"
  tap Down
  for _ in 1 2; do
    tap Return
    sleep 0.5
  done
  through_to_player_turn turn1
}

# Closes the window as a window manager does and waits for the program to
# end cleanly.
close_window() {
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
  local waited=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 0.5
    waited=$((waited + 1))
    [ "$waited" -lt 20 ] || fail "the program did not end when its window was closed"
  done
  wait "$pid" || fail "the program exited with an error"
  pid=
}
