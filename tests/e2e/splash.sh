#!/usr/bin/env bash
# The real program in a real window under Xvfb: the splash appears at the
# resolution the settings file asks for, shows its picture, and the program
# ends by itself once the splash has passed (the main menu then quits).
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

  # The splash passes after four seconds and the program ends on its own.
  local waited=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 0.5
    waited=$((waited + 1))
    [ "$waited" -lt 30 ] || { kill "$pid"; fail "the program did not end after the splash"; }
  done
  wait "$pid" || fail "the program exited with an error"
  echo "ok ${width}x${height}: $dir/splash.png"
}

check_resolution 800 600
check_resolution 1024 768
