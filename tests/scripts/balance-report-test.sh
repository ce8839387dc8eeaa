#!/usr/bin/env bash
# The balance report's short run: one seed, twenty game minutes. The report, its pictures and the
# seed's row in the pacing table must all be there.
#   balance-report-test.sh KORVEX_BINARY OUTPUT_FOLDER
set -euo pipefail
bin="$1"
out="$2"
rm -rf "$out"
KORVEX_BIN="$bin" BALANCE_OUT="$out" BALANCE_LAUNCHES=2 "$(dirname "$0")/../../scripts/balance.sh" 7 0.3334
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -s "$out/report.html" ]] || fail "no report.html"
for png in world income purchases deaths-bosses stuck launches; do
  [[ -s "$out/$png.png" ]] || fail "no $png.png"
  head -c 8 "$out/$png.png" | od -An -c | grep -q 'P   N   G' || fail "$png.png is not a PNG"
  grep -q "src='$png.png'" "$out/report.html" || fail "the report does not show $png.png"
done
grep -q "<tr class='run'><td class=''>seed 7</td><td class=''>20.0</td><td class='ok'>0</td>" "$out/report.html" ||
  fail "the pacing table has no finished row for seed 7"
# Two ten-minute launches on one save: twenty minutes on one clock, both launches' summaries read.
grep -q "<tr class='run'><td class=''>launches-seed 7</td><td class=''>20.0</td><td class='ok'>0</td>" "$out/report.html" ||
  fail "the pacing table has no twenty-minute row for the launches"
# Twenty minutes reach the first purchases: the analytics carry their prices.
grep -q '"name":"Purchase:1","value":[1-9]' "$out/runs/seed-7/data/analytics.jsonl" || fail "no purchase with its price"
echo "balance report ok"
