#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz and runs them all at once, each for SECONDS
# (default 60) from a copy of its corpus in fuzz/corpus/<target>/, so the repository stays clean.
# A crash leaves its input in the work folder and fails the script.
#   fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
targets=(store cell_text command_line)

cmake -S . -B build-fuzz -DKORVEX_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$(nproc)" >/dev/null

work="$(mktemp -d /tmp/korvex-fuzz.XXXXXX)"
declare -A pids
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus" "$work/$t/artifacts"
  cp fuzz/corpus/"$t"/* "$work/$t/corpus/"
  build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/$t/artifacts/" "$work/$t/corpus" >"$work/$t/log" 2>&1 &
  pids[$t]=$!
done

failed=0
for t in "${targets[@]}"; do
  if wait "${pids[$t]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t/log")
    echo "fuzz $t: ${runs:-?} runs, no crash"
  else
    failed=1
    echo "fuzz $t: FAILED, input kept in $work/$t/artifacts/" >&2
    grep -E "ERROR|runtime error|SUMMARY|deadly|Test unit written" "$work/$t/log" | head -20 >&2
  fi
done
((failed)) && exit 1
rm -rf "$work"
