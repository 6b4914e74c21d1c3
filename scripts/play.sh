#!/usr/bin/env bash
# Sets up, builds and starts the game in the player's own folder, through the
# launcher the installed game uses: the scenario and text files are refreshed
# there on every start; the settings file and the saved games, once there,
# belong to the player and are never overwritten.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# A build of its own without the tests and benchmarks, so playing stays quick
# to set up and never disturbs the test build.
build=$here/build-play
"$here/scripts/setup.sh" "$build" -DGAME_TESTS=OFF -DGAME_BENCH=OFF
# Installed inside the build folder, so nothing outside it changes.
cmake --install "$build" --prefix "$build/installed" >/dev/null
exec "$build/installed/bin/shadowlords"
