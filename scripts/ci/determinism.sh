#!/usr/bin/env bash
# The same seed twice must give the same game: runs the headless autopilot twice per seed, each in a
# fresh data folder, and compares the whole summary lines.
#   determinism.sh [BUILD_FOLDER] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/../.."
game="${1:-build}/korvex"
frames="${2:-18000}"
seeds=(1 7)

run() {
  local data
  data="$(mktemp -d)"
  KORVEX_DATA_DIR="$data" KORVEX_LOG_QUIET=1 "$game" --headless --autopilot --frames "$frames" --seed "$1" |
    grep '^summary '
  rm -rf "$data"
}

for seed in "${seeds[@]}"; do
  run "$seed" >/tmp/korvex-determinism-a.$$ &
  run "$seed" >/tmp/korvex-determinism-b.$$ &
  wait
  first="$(cat /tmp/korvex-determinism-a.$$)"
  second="$(cat /tmp/korvex-determinism-b.$$)"
  rm -f /tmp/korvex-determinism-[ab].$$
  if [[ -z "$first" || "$first" != "$second" ]]; then
    echo "determinism: seed $seed gave two different runs:" >&2
    echo "  $first" >&2
    echo "  $second" >&2
    exit 1
  fi
  echo "determinism seed $seed: $first"
done
