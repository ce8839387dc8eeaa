#!/usr/bin/env bash
# The same seed twice must give the same game: runs the headless autopilot twice per seed, each in a
# fresh data folder, and compares the whole summary lines; once more with the local clock faked to
# cross midnight between two launches, which must play as the same launches from a morning.
#   determinism.sh [BUILD_FOLDER] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/../.."
game="${1:-build}/korvex"
frames="${2:-18000}"
seeds=(1 7)

run() {
  local data
  data="$(mktemp -d)"
  KORVEX_DATA_DIR="$data" KORVEX_LOG_QUIET=1 "$game" --headless --autopilot --seed "$@" | grep '^summary '
  rm -rf "$data"
}

# Each case: a seed, then the rest of its command line.
cases=()
for seed in "${seeds[@]}"; do cases+=("$seed --frames $frames"); done
# Across a faked midnight: the first launch ends past it, so the second draws the new day's missions.
cases+=("1 --frames $((frames / 2)) --launches 2 --clock 2027-01-05T23:58:00")

for case in "${cases[@]}"; do
  # shellcheck disable=SC2086  # the case is a list of arguments
  run $case >/tmp/korvex-determinism-a.$$ &
  # shellcheck disable=SC2086
  run $case >/tmp/korvex-determinism-b.$$ &
  wait
  first="$(cat /tmp/korvex-determinism-a.$$)"
  second="$(cat /tmp/korvex-determinism-b.$$)"
  rm -f /tmp/korvex-determinism-[ab].$$
  if [[ -z "$first" || "$first" != "$second" ]]; then
    echo "determinism: seed $case gave two different runs:" >&2
    echo "  $first" >&2
    echo "  $second" >&2
    exit 1
  fi
  echo "determinism seed $case: $first"
done

# Crossing midnight changes the day's missions, not the game: in the first world, where no mission
# counts, the same launches from a morning play the same game.
midnight="$(run 1 --frames $((frames / 2)) --launches 2 --clock 2027-01-05T23:58:00)"
morning="$(run 1 --frames $((frames / 2)) --launches 2 --clock 2027-01-05T10:00:00)"
if [[ "$midnight" != "$morning" ]]; then
  echo "determinism: seed 1 played another game across midnight than in the morning:" >&2
  echo "  $midnight" >&2
  echo "  $morning" >&2
  exit 1
fi
echo "determinism seed 1 across midnight and in the morning: the same game"

