#!/usr/bin/env bash
# Kills the headless autopilot game (SIGKILL) at random moments, KILLS times (default 50), all on
# one save, restarting it after each kill. After every kill the save must be whole (SQLite's
# integrity check), never moved aside as damaged, and its bank ("CashInBank") never lower than
# after the kill before unless a purchase shows for it (a bought level, an unlock, a tile payment,
# a vehicle): a drop with nothing bought means lost progress. Every fourth kill lands during an
# offline payout: the game is first quit by SIGTERM (which must record the quit), the save's quit is
# moved half an hour back, and the next start is killed within its first moments; a payout that did
# not reach the file must still be due ("FirstLevelOfSession" 1) with the bank as it was.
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

stored() {
  sqlite3 -readonly "$save" "SELECT value FROM entries WHERE key = '$1';"
}

# Runs the game for DELAY_MS milliseconds, then sends it SIGNAL.
run_and_signal() {
  KORVEX_DATA_DIR="$data" KORVEX_LOG_QUIET=1 "$game" --headless --autopilot --frames 100000000 \
    --seed "$1" >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $(($2 / 1000)) $(($2 % 1000)))"
  kill "-$3" "$pid" 2>/dev/null || fail "$1" "the game had exited before its $3"
}

# A clean quit by SIGTERM, then the quit it recorded moved half an hour back: the next start pays.
quit_and_go_away() {
  run_and_signal "$1" $((1000 + RANDOM % 1001)) TERM
  for ((wait = 0; wait < 200; wait++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "$1" "the game did not quit on SIGTERM"
  wait "$pid" || fail "$1" "the game's quit on SIGTERM failed"
  [[ "$(stored FirstLevelOfSession)" == 1 ]] || fail "$1" "the quit on SIGTERM recorded no quit"
  sqlite3 "$save" "UPDATE entries SET value = CAST(CAST(value AS INTEGER) - 1800000 AS TEXT)
    WHERE key = 'Last Date Time Saved';"
}

bank=0
bought=""
for ((i = 1; i <= kills; i++)); do
  payout=0
  if ((i % 4 == 0)) && [[ -f "$save" ]]; then
    quit_and_go_away "$i"
    payout=1
    before="$(stored CashInBank)"
    away="$(stored 'Last Date Time Saved')"
    # 50 to 600 ms: around the payout, which the game scene's first frame makes.
    delay_ms=$((50 + RANDOM % 551))
  else
    # 0.2 to 3 s: from before the save opens to deep into a run.
    delay_ms=$((200 + RANDOM % 2801))
  fi
  run_and_signal "$i" "$delay_ms" KILL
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
  # Still due means still due from the quit set above: a run that got further records its own quit
  # every minute of play, after the payout it made.
  if ((payout)) && [[ "$(stored FirstLevelOfSession)" == 1 && "$(stored 'Last Date Time Saved')" == "$away" ]]; then
    [[ "$now" == "${before:-0}" ]] || fail "$i" "the payout is still due but the bank moved from ${before:-0} to $now"
  fi
  bank=$now
  bought=$owned
  ((i % 100 == 0)) && echo "crash harness: $i kills survived so far, bank at $bank"
done
echo "crash harness: $kills kills survived, save whole, bank never went back unspent (ended at $bank)"
