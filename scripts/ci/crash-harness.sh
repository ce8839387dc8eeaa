#!/usr/bin/env bash
# Kills the headless autopilot game (SIGKILL) at random moments, KILLS times (default 50), all on
# one save, restarting it after each kill. After every kill the save must be whole (SQLite's
# integrity check), never moved aside as damaged, and its bank ("CashInBank") never lower than
# after the kill before unless a purchase shows for it (a bought level, an unlock, a tile payment,
# a vehicle): a drop with nothing bought means lost progress.
#   crash-harness.sh [KILLS] [BUILD_FOLDER] [SEED]
set -euo pipefail
cd "$(dirname "$0")/../.."
kills="${1:-50}"
game="${2:-build}/korvex"
seed="${3:-$$}"
RANDOM=$seed
echo "crash harness: $kills kills, random seed $seed"

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
save="$data/save.db"

fail() {
  echo "crash harness: after kill $1: $2 (save kept in $data.failed)" >&2
  cp -r "$data" "$data.failed"
  exit 1
}

# What the bank pays for: upgrade and capacity levels, unlocks, tile payments, the vehicle owned.
purchases() {
  sqlite3 -readonly "$save" "SELECT group_concat(key || '=' || value, ';') FROM (SELECT key, value FROM entries
    WHERE key LIKE '%Level' OR key LIKE 'Unlocked %' OR key LIKE 'Buy_%' OR key LIKE 'Vehicle%'
    OR key LIKE 'TimesWatchedRV%' ORDER BY key);"
}

bank=0
bought=""
for ((i = 1; i <= kills; i++)); do
  # 0.2 to 3 s: from before the save opens to deep into a run.
  delay_ms=$((200 + RANDOM % 2801))
  KORVEX_DATA_DIR="$data" KORVEX_LOG_QUIET=1 "$game" --headless --autopilot --frames 100000000 \
    --seed "$i" >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null || fail "$i" "the game had exited before its kill"
  wait "$pid" 2>/dev/null || true

  if compgen -G "$save.damaged-*" >/dev/null; then fail "$i" "the save was moved aside as damaged"; fi
  if [[ ! -f "$save" ]]; then
    ((bank == 0)) || fail "$i" "the save is gone"
    continue
  fi
  integrity="$(sqlite3 -readonly "$save" 'PRAGMA integrity_check;')" || fail "$i" "sqlite could not read the save"
  [[ "$integrity" == "ok" ]] || fail "$i" "integrity check: $integrity"
  now="$(sqlite3 -readonly "$save" "SELECT value FROM entries WHERE key = 'CashInBank';")"
  now="${now:-0}"
  owned="$(purchases)"
  ((now >= bank)) || [[ "$owned" != "$bought" ]] || fail "$i" "the bank went back from $bank to $now with nothing bought"
  bank=$now
  bought=$owned
  ((i % 100 == 0)) && echo "crash harness: $i kills survived so far, bank at $bank"
done
echo "crash harness: $kills kills survived, save whole, bank never went back unspent (ended at $bank)"
