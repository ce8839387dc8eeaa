#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh player
# Configured once, for the game alone; later launches only bring the build up to date, which costs
# nothing when no source changed (CMake configures again by itself when CMakeLists.txt did).
if [[ ! -f build/CMakeCache.txt ]]; then
  echo "Building the game into build/ (the first time takes a few minutes)"
  # Optimised as the developers' build, without debug information: a player's build is never
  # debugged, and leaving it out saves a fifth of the compile time.
  cmake -S . -B build -DKORVEX_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" >/dev/null
fi
cmake --build build -j "$(nproc)" --target korvex >/dev/null
exec build/korvex "$@"
