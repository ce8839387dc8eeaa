#!/usr/bin/env bash
# A session replays from its inputs alone: records an autopilot run's inputs, replays them without
# the autopilot (and on no save of its own) and compares the whole summary lines.
#   replay.sh [BUILD_FOLDER] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/../.."
game="${1:-build}/korvex"
frames="${2:-18000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

recorded="$(KORVEX_DATA_DIR="$work/data" KORVEX_LOG_QUIET=1 "$game" --headless --autopilot --frames "$frames" \
  --seed 5 --record-inputs "$work/run.inputs" | grep '^summary ')"
replayed="$(KORVEX_DATA_DIR="$work/elsewhere" KORVEX_LOG_QUIET=1 "$game" --headless --replay "$work/run.inputs" |
  grep '^summary ')"
if [[ -z "$recorded" || "$recorded" != "$replayed" ]]; then
  echo "replay: the replay of seed 5 played another game:" >&2
  echo "  recorded $recorded" >&2
  echo "  replayed $replayed" >&2
  exit 1
fi
echo "replay seed 5 ($(stat -c %s "$work/run.inputs") bytes of inputs): $replayed"
