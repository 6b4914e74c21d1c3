#!/usr/bin/env bash
# The real program in a real window under Xvfb: the splash appears at the
# resolution the settings file asks for and shows its picture; after four
# seconds the game moves on by itself, and the program ends cleanly when it
# is told to close.
#   splash.sh <game binary> <data folder> <work folder>
set -euo pipefail
binary=$1 data=$2 work=$3

if [ -z "${SPLASH_UNDER_XVFB:-}" ]; then
  export SPLASH_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

fail() { echo "FAIL: $*" >&2; exit 1; }

check_resolution() {
  local width=$1 height=$2 dir=$work/${1}x${2}
  rm -rf "$dir" && mkdir -p "$dir"
  cp "$data"/* "$dir"/
  # Fields 22 and 23 of the settings line are the resolution.
  awk -F, -v OFS=, -v w="$width" -v h="$height" '{ sub(/\r$/, ""); $22 = w; $23 = h; printf "%s\r\n", $0 }' \
    "$data/gameInfo.unit" > "$dir/gameInfo.unit"

  (cd "$dir" && SDL_AUDIODRIVER=dummy exec "$binary") &
  local pid=$!
  local window
  window=$(timeout 10 xdotool search --sync --name '^ShadowLords$' | head -n 1) ||
    fail "no window at ${width}x${height}"
  sleep 1.5
  import -window "$window" "$dir/splash.png"
  read -r shot_w shot_h spread <<<"$(convert "$dir/splash.png" -format '%w %h %[fx:standard_deviation]' info:)"
  [ "$shot_w" = "$width" ] && [ "$shot_h" = "$height" ] ||
    fail "window is ${shot_w}x${shot_h}, expected ${width}x${height}"
  # A painted picture, not an empty or flat window.
  awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the splash looks flat (spread $spread)"

  # The splash passes by itself after four seconds and the game goes on.
  sleep 4
  import -window "$window" "$dir/after-splash.png"
  local changed
  changed=$(compare -metric AE -fuzz 5% "$dir/splash.png" "$dir/after-splash.png" null: 2>&1 || true)
  awk -v c="$changed" -v n=$((width * height / 4)) 'BEGIN { exit !(c + 0 > n) }' ||
    fail "the screen did not move on from the splash ($changed pixels changed)"

  # Asked to close (SDL turns the signal into a quit request), it ends cleanly.
  kill -TERM "$pid"
  local waited=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 0.5
    waited=$((waited + 1))
    [ "$waited" -lt 20 ] || { kill -KILL "$pid"; fail "the program did not end when closed"; }
  done
  wait "$pid" || fail "the program exited with an error"
  echo "ok ${width}x${height}: $dir/splash.png"
}

check_resolution 800 600
check_resolution 1024 768
