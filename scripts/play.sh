#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh player
# Configured once, for the game alone; later launches only bring the build up to date, which costs
# nothing when no source changed (CMake configures again by itself when CMakeLists.txt did).
if [[ ! -f build/CMakeCache.txt ]]; then
  echo "Building the game into build/ (the first time takes a few minutes)"
  cmake -S . -B build -DKORVEX_BUILD_TESTS=OFF >/dev/null
fi
cmake --build build -j "$(nproc)" --target korvex >/dev/null
exec build/korvex "$@"
