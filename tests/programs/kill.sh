#!/usr/bin/env bash
# SIGKILL at random moments of play must leave a sound database, and a balance that play passed through.
source "$(dirname "$0")/common.sh"
RANDOM=${SEED:=$$}
echo "SEED=$SEED"

expect_sound_database() {
  [[ $(sql 'PRAGMA integrity_check') == ok ]] || fail "the database is damaged"
}

# On the virtual clock a seed repeats a game exactly, so an unharmed run lists every balance.
rich='9000000#9000000#0,0,0,1'
awk 'BEGIN { print "open 40\nhold startBtn 2001"; for (i = 0; i < 3000; ++i) print "state\nwait 1000" }' >"$scratch/play"
store_record "$rich"
"$build/casino-drive" --storage "$storage" <"$scratch/play" 2>/dev/null | tr -d '"{}' |
  awk -v RS='[,\n]' -F: '$1 == "credits" { credits = $2 } $1 == "paid" { paid = $2 }
    $1 == "isTaken" { printf "%d\n", credits + ($2 == "false" ? 10 * paid : 0) }' >"$scratch/balances"
for _ in {1..20}; do
  store_record "$rich"
  timeout --foreground -s KILL "0.$((RANDOM % 400 + 100))" "$build/casino-drive" --storage "$storage" <"$scratch/play" &>/dev/null || true
  expect_sound_database
  grep -qx "$(record | cut -d'#' -f1)" "$scratch/balances" || fail "play never passed through $(record)"
done

# The real game draws its own seed, so here the database keeps a history of what was committed.
start_display
store_record "$rich"
sql "CREATE TABLE history (value TEXT); INSERT INTO history VALUES ('$rich');
     CREATE TRIGGER keep AFTER INSERT ON properties WHEN NEW.name = 'terminal_data'
     BEGIN INSERT INTO history VALUES (NEW.value); END"
plays_on() {
  swipe_down 1280
  [[ $(record) != "$before" ]]
}
for _ in {1..5}; do
  start_game
  before=$(record)
  eventually plays_on
  for ((presses = RANDOM % 30; presses > 0; --presses)); do click 1205 640; done
  kill -KILL $game
  wait $game 2>/dev/null || true
  expect_sound_database
  [[ $(record) == "$(sql 'SELECT value FROM history ORDER BY rowid DESC LIMIT 1')" ]] || fail "a torn save"
done

# From each record to the next, across the restarts too, one spin of 45000 units was staked or none.
# It leaves 5 per cent with the house; its win only moves from the reserve to the balance.
sql 'SELECT value FROM history' | awk -F'#' '
  NR > 1 {
    spins = (total - $1 - $2) / 2250
    if ((spins != 0 && spins != 1) || $1 < balance - 45000 * spins) { print "FAILED: no play leads to " $0; exit 1 }
  }
  { balance = $1; total = $1 + $2 }'
