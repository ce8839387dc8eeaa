#!/usr/bin/env bash
# Thirty game minutes (108000 frames at 1/60 s) of the headless autopilot under AddressSanitizer and
# UndefinedBehaviorSanitizer, leaks checked at exit. Uses the sanitizer build, building the game
# there if it is missing.
#   soak.sh [BUILD_FOLDER] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/../.."
dir="${1:-build-asan}"
frames="${2:-108000}"
if [[ ! -x "$dir/korvex" ]]; then
  cmake -S . -B "$dir" -DKORVEX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$dir" -j "$(nproc)" --target korvex >/dev/null
fi
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
summary="$(KORVEX_DATA_DIR="$data" KORVEX_LOG_QUIET=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  "$dir/korvex" --headless --autopilot --frames "$frames" --seed 1 | grep '^summary ')"
if [[ "$summary" != "summary frames=$frames "* ]]; then
  echo "soak: the run did not reach $frames frames: $summary" >&2
  exit 1
fi
echo "soak: $summary"
