#!/usr/bin/env bash
# The installed game, as a player gets it: `cmake --install` into a throwaway
# root puts the launcher, the program, the data, the desktop entry, the icons
# and the metadata where the desktop looks for them. Started from the desktop
# entry's command, the launcher fills the player's own folder and the game
# opens its window on the splash; started again, the player's settings and
# saved game are kept while the scenario files are refreshed.
#   install.sh <game binary> <data folder> <work folder>
set -euo pipefail
binary=$1 data=$2 work=$3
build=$(dirname "$binary")

if [ -z "${INSTALL_UNDER_XVFB:-}" ]; then
  export INSTALL_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

fail() { echo "FAIL: $*" >&2; exit 1; }

root=$work/root
rm -rf "$work" && mkdir -p "$work"
cmake --install "$build" --prefix "$root" >"$work/install.log" || fail "cmake --install failed"

for file in bin/shadowlords libexec/shadowlords/shadowlords share/applications/org.shadowlords.ShadowLords.desktop \
  share/metainfo/org.shadowlords.ShadowLords.metainfo.xml share/icons/hicolor/48x48/apps/shadowlords.png \
  share/icons/hicolor/256x256/apps/shadowlords.png share/shadowlords/terrain.map \
  share/shadowlords/gameInfo.unit; do
  [ -e "$root/$file" ] || fail "$file was not installed"
done
[ -x "$root/bin/shadowlords" ] || fail "the launcher is not executable"
for size in 32 48 64 128 256; do
  got=$(identify -format '%wx%h' "$root/share/icons/hicolor/${size}x${size}/apps/shadowlords.png")
  [ "$got" = "${size}x${size}" ] || fail "the ${size} pixel icon is $got"
  # A round badge: see-through in the corners, solid in the middle.
  alphas=$(convert "$root/share/icons/hicolor/${size}x${size}/apps/shadowlords.png" \
    -format '%[fx:p{0,0}.a] %[fx:p{w/2,h/2}.a]' info:)
  [ "$alphas" = "0 1" ] || fail "the ${size} pixel icon has corner and middle opacity $alphas"
done
desktop-file-validate "$root/share/applications/org.shadowlords.ShadowLords.desktop" >"$work/validate.log" 2>&1 ||
  fail "the desktop entry does not validate: $(cat "$work/validate.log")"
appstreamcli validate --no-net "$root/share/metainfo/org.shadowlords.ShadowLords.metainfo.xml" >"$work/validate.log" 2>&1 ||
  fail "the metadata does not validate: $(cat "$work/validate.log")"

# The desktop entry's command, found on the PATH as the menu would.
command=$(sed -n 's/^Exec=//p' "$root/share/applications/org.shadowlords.ShadowLords.desktop")
export PATH=$root/bin:$PATH XDG_DATA_HOME=$work/player HOME=$work/home SDL_AUDIODRIVER=dummy
player=$XDG_DATA_HOME/shadowlords

# Starts the installed game, waits for its window, runs the given check on it
# and closes it.
run_game() {
  (cd / && exec $command) &
  local pid=$! window
  window=$(timeout 10 xdotool search --sync --name '^ShadowLords$' | head -n 1) ||
    fail "the installed game opened no window"
  "$@" "$window"
  kill -TERM "$pid"
  wait "$pid" || fail "the installed game exited with an error"
}

check_splash() {
  sleep 1.5
  import -window "$1" "$work/splash.png"
  spread=$(convert "$work/splash.png" -format '%[fx:standard_deviation]' info:)
  awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the splash looks flat (spread $spread)"
}

run_game check_splash
for file in "$data"/*; do
  cmp -s "$file" "$player/$(basename "$file")" || fail "$(basename "$file") was not copied"
done

# The player's own settings and saved game survive the next start, and the
# game reads those settings there; a lost scenario file comes back. Fields 22
# and 23 of the settings line are the resolution.
awk -F, -v OFS=, '{ sub(/\r$/, ""); $22 = 1024; $23 = 768; printf "%s\r\n", $0 }' \
  "$data/gameInfo.unit" >"$work/settings" && mv "$work/settings" "$player/gameInfo.unit"
printf 'a saved game\r\n' >"$player/gameInfo.sav"
rm "$player/terrain.map"
check_size() {
  sleep 0.5
  size=$(xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p')
  [ "$size" = 1024x768 ] || fail "the game ignored the player's settings (window $size)"
}
run_game check_size
grep -q 'a saved game' "$player/gameInfo.sav" || fail "the saved game was touched"
cmp -s "$data/terrain.map" "$player/terrain.map" || fail "the scenario file was not restored"
echo "ok: installed into $root, splash in $work/splash.png"
