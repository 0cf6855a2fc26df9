#!/usr/bin/env bash
# The real game under Xvfb at 1280x720: its time to the selector, its cost at rest, its peak memory.
source "$(dirname "$0")/../programs/common.sh"
start_display
export SDL_AUDIODRIVER=dummy

# A row of the screen's pixels that runs through the carousel.
middle_row() {
  dd if="$scratch/Xvfb_screen0" bs=5120 skip=360 count=1 status=none | cksum
}
shows_selector() {
  [[ $(middle_row) == "$selector" ]]
}
stop_game() {
  kill $game
  wait $game
}
cpu_ticks() {
  awk '{ print $14 + $15 }' /proc/$game/stat
}
report_rest() {
  local before
  before=$(cpu_ticks)
  sleep 10
  echo "$1 at rest: $(awk "BEGIN { print ($(cpu_ticks) - $before) * 10 / $(getconf CLK_TCK) }") % of a core"
}

start_game
sleep 3
selector=$(middle_row)
report_rest "selector, counting down,"
stop_game

for _ in {1..5}; do
  sleep 0.5
  began=$EPOCHREALTIME
  "$build/casino-vendrel" 2>/dev/null &
  game=$!
  eventually shows_selector
  awk "BEGIN { printf \"launch to selector: %d ms\n\", ($EPOCHREALTIME - $began) * 1000 }"
  stop_game
done

# Visits all ten games: their info pages and a spin each.
store_record '20000#-1000000000#0,0,0,1'
start_game
sleep 1
for position in {0..9}; do
  for ((step = 0; step < position; ++step)); do
    xdotool mousemove 800 360 mousedown 1 mousemove 560 360 \
      $(for y in {361..366}; do echo sleep 0.02 mousemove 560 $y; done) mouseup 1 sleep 0.3
  done
  click 640 360
  for _ in {1..3}; do sleep 0.4 && click 1205 190; done
  click 1205 640
  sleep 2.5
  ((position > 0)) || report_rest "game page"
  click 1205 60
  sleep 0.3
done
awk '/^VmHWM/ { printf "peak memory over all ten games: %d MB\n", $2 / 1024 }' /proc/$game/status
stop_game
