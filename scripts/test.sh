#!/usr/bin/env bash
# Sets up and builds the game with its tests, then runs every test: the unit,
# screen and flow tests, the tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the end-to-end tests in a real window under
# Xvfb. The long soak run (label soak) is left out; run it with ctest -L soak.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build" -DGAME_WERROR=ON
ctest --test-dir "$here/build" --output-on-failure -j"$(nproc)" -LE soak

# The sanitizer build embeds the assets the first build generated: the same
# source gives the same bytes, so painting and synthesising them again would
# only cost time.
"$here/scripts/setup.sh" "$here/build-sanitize" -DGAME_WERROR=ON -DGAME_SANITIZE=ON \
  -DGAME_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGAME_ASSETS_FROM="$here/build/generated_assets"
ctest --test-dir "$here/build-sanitize" --output-on-failure -j"$(nproc)" -LE "e2e|soak"
