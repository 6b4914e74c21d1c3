#!/usr/bin/env bash
# Sets up, builds and starts the game in the player's own folder. The scenario
# and text files are refreshed there on every start; the settings file and the
# saved games, once there, belong to the player and are never overwritten.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# A build of its own without the tests and benchmarks, so playing stays quick
# to set up and never disturbs the test build.
build=$here/build-play
"$here/scripts/setup.sh" "$build" -DGAME_TESTS=OFF -DGAME_BENCH=OFF

home_dir=${XDG_DATA_HOME:-$HOME/.local/share}/shadowlords
mkdir -p "$home_dir"
for f in "$here"/data/*; do
  name=$(basename "$f")
  case "$name" in
    gameInfo.unit) [ -e "$home_dir/$name" ] || cp "$f" "$home_dir/$name" ;;
    *) cp "$f" "$home_dir/$name" ;;
  esac
done
cd "$home_dir"
exec "$build/shadowlords"
