#!/usr/bin/env bash
# The command lines of the three programs, from a working directory that is not theirs.
source "$(dirname "$0")/common.sh"
cd "$scratch"

# expect_failure STATUS TEXT COMMAND...: one line on standard error, which holds the text.
expect_failure() {
  local status=0
  "${@:3}" </dev/null 2>errors || status=$?
  [[ $status == "$1" && $(wc -l <errors) == 1 ]] && grep -qF -- "$2" errors ||
    fail "${*:3} gave status $status and: $(cat errors)"
}

for program in casino-vendrel casino-drive casino-odds; do
  [[ $("$build/$program" --help) == "usage: $program"* ]] || fail "$program --help"
  expect_failure 2 --oops "$build/$program" --oops
done
expect_failure 2 --size "$build/casino-vendrel" --size 12
expect_failure 2 --storage "$build/casino-drive"
expect_failure 2 'no game 5' "$build/casino-odds" --game 5 --spins 1
expect_failure 2 --lines "$build/casino-odds" --game 34 --spins 1 --lines 4

[[ $("$build/casino-odds" --game 36 --spins 10 --bet 2) == '{"game":36,"spins":10,"staked":100,'* ]] ||
  fail "the totals of casino-odds"
[[ $("$build/casino-odds" --game 47 --spins 1 --seed 2 --lines 5 --bet 100 --reserve -6000 --trace) == \
  '0/0 2,1,9,1,5,3,3,5,2,0,3,2,4,5,0 0' ]] || fail "the trace of casino-odds"

mapfile -t answers < <("$build/casino-drive" --storage "$storage" --size 800x360 2>/dev/null <<'COMMANDS'
open 47
tap startBtn
state
get credits_txt
tap nothing_btn
wait soon
shot a screen.png
COMMANDS
)
[[ ${#answers[@]} == 7 && ${answers[1]} == '{}' && ${answers[2]} == '{"page":"RavinelGame","credits":19100,'*'"shown":null,"pirates":'* &&
  ${answers[3]} == *'"text":"1910"'* && ${answers[4]} == '{"error":'*nothing_btn* && ${answers[5]} == '{"error":'* &&
  -s 'a screen.png' ]] || fail "casino-drive answered: ${answers[*]}"

cp "$build/casino-drive" . && cp -rs "$build/assets" . && rm assets/sounds/SoundBet.ogg
expect_failure 1 SoundBet.ogg ./casino-drive --storage "$storage"

expect_failure 1 'no display' env XDG_RUNTIME_DIR="$scratch" "$build/casino-vendrel"

echo 'not a database, but somebody may want it back' >"$storage/properties.db"
expect_failure 1 properties.db env SDL_VIDEODRIVER=dummy "$build/casino-vendrel"
grep -q somebody "$storage/properties.db" || fail "the damaged file was changed"
