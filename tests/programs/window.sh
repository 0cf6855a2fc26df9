#!/usr/bin/env bash
# The real game in a real window, touched through the X server.
source "$(dirname "$0")/common.sh"
start_display
store_record '20000#50000#0,0,0,1'

# Opens the centred game and spins, in a window of this width.
spin_changes_record() {
  swipe_down "$1"
  [[ $(record) != "$before" ]]
}

# A new account stakes 900 units, of which 855 go to the reserve; a win moves between the two.
before=$(record)
SDL_AUDIODRIVER=dummy start_game
eventually spin_changes_record 1280
kept=$(record | awk -F'#' '{ print 70000 - $1 - $2 }')
((kept > 0 && kept % 45 == 0)) || fail "after spinning: $(record)"

status=0
DISPLAY='' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/casino-vendrel" 2>"$scratch/second" || status=$?
[[ $status == 1 ]] && grep -q 'another instance' "$scratch/second" || fail "a second instance ran"

kill -TERM $game
wait $game || fail "status $? after SIGTERM"

# Without an audio device, in a resized window, and on a store that refuses every write.
SDL_AUDIODRIVER=none start_game
sql "CREATE TRIGGER refuse BEFORE INSERT ON properties BEGIN SELECT RAISE(FAIL, 'refused'); END"
xdotool windowsize --sync "$window" 640 360
before=$(record)
save_fails() {
  spin_changes_record 640 || grep -q 'Error while saving' "$scratch/log"
}
eventually save_fails
kill -TERM $game
! wait $game || fail "a lost save ended with status 0"
[[ $(tail -n 1 "$scratch/log") == *'last save failed'*properties.db* ]] || fail "$(cat "$scratch/log")"
