#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# The tests are built even in a folder that scripts/play.sh configured for the game alone.
scripts/build.sh build -DKORVEX_BUILD_TESTS=ON
cd build
# The rendering tests need a display; without one they get a virtual framebuffer. A window test can
# find the shared virtual display crowded by the parallel run and open no window (SDL falls back to
# its offscreen driver); what failed runs once more, one test at a time, and must pass then.
../scripts/with-display.sh ctest --output-on-failure -j "$(nproc)" ||
  ../scripts/with-display.sh ctest --output-on-failure --rerun-failed
