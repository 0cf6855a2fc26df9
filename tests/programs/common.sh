# Shared by the scripts that test and measure the finished programs. Their argument is the build folder.
set -euo pipefail
build=$(realpath "$1")
project=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

export XDG_DATA_HOME=$scratch
unset CASINO_TIME_URL WAYLAND_DISPLAY DISPLAY
storage=$scratch/casino-vendrel

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Repeats a command until it succeeds. The limit only ends a test that has failed.
eventually() {
  local deadline=$((SECONDS + 120))
  until "$@"; do ((SECONDS < deadline)) || fail "never came true: $*"; done
}

sql() {
  sqlite3 -cmd '.timeout 10000' "$storage/properties.db" "$1"
}

record() {
  sql "SELECT value FROM properties WHERE name = 'terminal_data'"
}

store_record() {
  mkdir -p "$storage"
  # The real game follows the real calendar, and no weekly bonus may fall into a test.
  echo '{"pending": [], "lastDelivered": 99999999999}' >"$storage/notifications.json"
  sql "PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS properties (name TEXT PRIMARY KEY, value TEXT);
       REPLACE INTO properties VALUES ('terminal_data', '$1')" >/dev/null
}

# The server has no fonts of its own, so that an error cannot wait in a message box for a click.
start_display() {
  mkfifo "$scratch/display"
  Xvfb -displayfd 3 -noreset -fp built-ins -screen 0 1280x720x24 -fbdir "$scratch" \
    3>"$scratch/display" 2>/dev/null &
  DISPLAY=:$(head -n 1 "$scratch/display")
  export DISPLAY
}

# Sets $game to the process, and $window to its window.
start_game() {
  "$build/casino-vendrel" "$@" 2>>"$scratch/log" &
  game=$!
  eventually find_window
}

find_window() {
  window=$(xdotool search --all --onlyvisible --pid $game --name 'Casino Vendrel' 2>/dev/null)
}

click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
}

# Drags down the middle of a window of this width. On the game selector that opens the centred
# game, and on a game page it spins: no page on the way takes it for anything else, as it would a
# tap on start that came while the game was still opening.
swipe_down() {
  local x=$((640 * $1 / 1280)) top=$((250 * $1 / 1280)) bottom=$((450 * $1 / 1280))
  xdotool mousemove --window "$window" $x $top mousedown 1 \
    mousemove --window "$window" $x $bottom mouseup 1
}
