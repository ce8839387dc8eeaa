#!/usr/bin/env bash
# Balance report: plays the headless autopilot on several seeds side by side, each on its own save,
# and draws what their analytics show into balance/report.html.
#   scripts/balance.sh [SEEDS] [HOURS]      e.g. scripts/balance.sh 1,2,3,4,5 4
# SEEDS: comma-separated seeds (default 1,2,3,4,5). HOURS: game hours per seed (default 4; decimals
# allowed: 0.5 is thirty minutes). Environment: KORVEX_BIN (default build/korvex), BALANCE_OUT (default
# balance/ in the source tree), BALANCE_JOBS (runs at once, default the number of seeds, at most 8),
# BALANCE_LAUNCHES (ten-minute launches on one save, default 12; 0 skips them), BALANCE_AWAY_MINUTES
# (minutes away between two launches, default 30).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seeds="${1:-1,2,3,4,5}"
hours="${2:-4}"
bin="${KORVEX_BIN:-$root/build/korvex}"
out="${BALANCE_OUT:-$root/balance}"
launches="${BALANCE_LAUNCHES:-12}"
away="${BALANCE_AWAY_MINUTES:-30}"
# Matplotlib from Debian's archive: a Python of one's own (pyenv and the like) does not see it.
python=/usr/bin/python3

die() { echo "balance.sh: $*" >&2; exit 2; }
[[ -x "$bin" ]] || die "no game at $bin; build it first (scripts/build.sh build) or set KORVEX_BIN"
[[ "$seeds" =~ ^[0-9]+(,[0-9]+)*$ ]] || die "SEEDS must be whole numbers separated by commas, e.g. 1,2,3"
[[ "$hours" =~ ^[0-9]+([.][0-9]+)?$ ]] || die "HOURS must be a number of game hours, e.g. 4 or 0.5"
[[ "$launches" =~ ^[0-9]+$ ]] || die "BALANCE_LAUNCHES must be a whole number"
[[ "$away" =~ ^[0-9]+$ ]] || die "BALANCE_AWAY_MINUTES must be a whole number"
"$python" -c 'import matplotlib' 2>/dev/null || die "matplotlib is missing: run scripts/deps.sh (python3-matplotlib)"

# 60 frames a game second.
frames=$(awk -v h="$hours" 'BEGIN { f = int(h * 3600 * 60 + 0.5); print (f < 1 ? 1 : f) }')
IFS=, read -r -a seed_list <<<"$seeds"
jobs="${BALANCE_JOBS:-${#seed_list[@]}}"
((jobs > 8)) && jobs=8
((jobs < 1)) && jobs=1

rm -rf "$out/runs"
mkdir -p "$out/runs"

run_seed() {
  local seed="$1" dir="$out/runs/seed-$1"
  mkdir -p "$dir/data"
  local start=$SECONDS
  set +e
  KORVEX_DATA_DIR="$dir/data" KORVEX_LOG_QUIET=1 "$bin" --headless --autopilot --frames "$frames" --seed "$seed" \
    >"$dir/stdout.txt" 2>"$dir/stderr.txt"
  echo $? >"$dir/exit-code"
  set -e
  echo "seed $seed: exit $(cat "$dir/exit-code") after $((SECONDS - start)) s"
}

echo "balance: seeds $seeds, $hours game hours ($frames frames) each, $jobs at once"
running=0
for seed in "${seed_list[@]}"; do
  run_seed "$seed" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

# The ten-minute-launch pattern: one save, the game closed and opened again between launches.
launch_note=""
if ((launches == 0)); then
  launch_note="The ten-minute-launch pattern was not asked for (BALANCE_LAUNCHES=0)."
elif "$bin" --help 2>/dev/null | grep -q -- '--launches'; then
  dir="$out/runs/launches-seed-${seed_list[0]}"
  mkdir -p "$dir/data"
  set +e
  KORVEX_DATA_DIR="$dir/data" KORVEX_LOG_QUIET=1 "$bin" --headless --autopilot --frames 36000 \
    --launches "$launches" --away-minutes "$away" --seed "${seed_list[0]}" >"$dir/stdout.txt" 2>"$dir/stderr.txt"
  echo $? >"$dir/exit-code"
  set -e
  launch_note="Ten-minute-launch pattern: $launches launches of 10 game minutes on one save, $away minutes away between them, seed ${seed_list[0]}."
  echo "launches: exit $(cat "$dir/exit-code")"
else
  launch_note="Ten-minute-launch pattern skipped: this build's --help lists no --launches."
  echo "$launch_note"
fi

"$python" "$root/scripts/balance_report.py" --runs "$out/runs" --out "$out" --hours "$hours" --note "$launch_note"
echo "balance: wrote $out/report.html"
