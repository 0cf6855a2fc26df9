#!/usr/bin/env bash
# One seeded play, run many times side by side and from a cold start, draws the very same screens.
source "$(dirname "$0")/common.sh"
cd "$scratch"

play() {
  mkdir "run$2"
  printf '%s\n' "open $1" 'wait 1500' 'tap startBtn' 'wait 137' "shot run$2/screen.png" |
    "$build/casino-drive" --storage "run$2" --seed 5 --size 1280x720 >/dev/null 2>&1 ||
    fail "run $2 of game $1"
}

for game in 42 71; do
  for batch in {0..5}; do
    runs=()
    for run in {0..15}; do
      play $game $((batch * 16 + run)) &
      runs+=($!)
    done
    # A plain wait would not tell that one of them failed.
    for run in "${runs[@]}"; do wait "$run" || exit 1; done
  done
  screens=$(md5sum run*/screen.png | cut -d ' ' -f 1 | sort | uniq -c)
  [[ $(wc -l <<<"$screens") == 1 ]] || fail "game $game drew different screens: $screens"
  rm -r run*
done
