# shellcheck shell=bash
# Plays the real game in a real window, on a display of its own. Whatever waits, waits for something to
# happen, so a busy machine is only slower. X and Y are fractions of the window from its top left.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

patience=120  # Seconds.
lines_matched=0

# eventually COMMAND...: repeats it until it succeeds.
eventually() {
  local deadline=$((SECONDS + patience))
  until "$@"; do
    [[ -z ${game:-} ]] || kill -0 "$game" 2>/dev/null || fail "the game ended before: $*"
    ((SECONDS < deadline)) || fail "gave up on: $*"
    sleep 0.05
  done
}

start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
  started+=($!)
  eventually test -s "$scratch/display"
  DISPLAY=:$(<"$scratch/display")
  export DISPLAY
}

find_window() { window=$(xdotool search --onlyvisible --name '^Piecemeal$' 2>/dev/null); }

# start_game OPTION...: its data folder is $scratch/data, and its log is $log.
start_game() {
  [[ -s $scratch/display ]] || start_display
  lines_matched=0
  : >"$log"
  SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$bin/piecemeal" --data-dir "$scratch/data" "$@" >>"$log" 2>&1 &
  game=$!
  started=("$game" "${started[@]}")
  eventually find_window
}

# Asks the game to end, and fails unless it does so in good order and has logged no error.
quit_game() {
  kill -TERM "$game" || fail "the game had already ended"
  wait "$game" || fail "the game exited with $?"
  game=
  ! grep -qE '^(error|exception): ' "$log" || fail "the game logged an error"
}

# logged TEXT: whether a line after the last one matched holds it.
logged() {
  local line
  line=$(TEXT=$1 awk -v from="$lines_matched" 'NR > from && index($0, ENVIRON["TEXT"]) { print NR; exit }' "$log")
  [[ -n $line ]] && lines_matched=$line
}

until_log() { eventually logged "$1"; }

# move X Y
move() {
  local WIDTH HEIGHT pixels
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  read -ra pixels < <(awk "BEGIN { print int($1 * $WIDTH), int($2 * $HEIGHT) }")
  xdotool mousemove --window "$window" "${pixels[@]}"
}

press() { move "$1" "$2" && xdotool mousedown 1; }
release() { xdotool mouseup 1; }
tap() { press "$1" "$2" && release; }
resize() { xdotool windowsize --sync "$window" "$1" "$2"; }

logged_or_tap() {
  logged "$3" && return
  tap "$1" "$2"
  return 1
}

# tap_until_log X Y TEXT: for a button that may still be on its way in.
tap_until_log() { eventually logged_or_tap "$@"; }
