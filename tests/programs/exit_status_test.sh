#!/usr/bin/env bash
# The programs say in their status, and in their last line, how a run went; from any current directory.
source "$(dirname "$0")/common.sh"
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$scratch XDG_DATA_HOME=$scratch

# ends STATUS TEXT PROGRAM ARGUMENT...
ends() {
  local status=0
  "$bin/$3" "${@:4}" >"$log" 2>&1 || status=$?
  ((status == $1)) || fail "${*:3} exited with $status"
  [[ $(tail -n 1 "$log") == *"$2"* ]] || fail "${*:3} did not end with: $2"
  ((status != 2 || $(wc -l <"$log") == 1)) || fail "${*:3} said more than one line"
}

mkdir -p empty broken/scenes
echo '{"objects": [{"name": "Mill", "Nonsense": {}}]}' >broken/scenes/showcase.json
touch not_a_folder

ends 2 "--bogus" piecemeal --bogus
ends 2 "--size" piecemeal --size 0x100
ends 2 "config.json" piecemeal --content empty
ends 2 "no display" piecemeal
ends 2 "absent.play" playtest absent.play
ends 2 "nowhere" playtest - "${showcase[@]}" --scene nowhere </dev/null
ends 2 "Nonsense" playtest - --content broken "${showcase[@]}" <<<"wait 1"
ends 1 "line 2" playtest - "${showcase[@]}" <<<$'wait 1\nuntil-log "never" 1'
ends 1 "cannot be saved" playtest - "${showcase[@]}" --data-dir not_a_folder/data <<<"pref Level 2"
ends 0 '{"frames":30,' playtest - "${showcase[@]}" --fps 30 --draw --stats --size 90x160 <<<"wait 1"

# A run that has drawn can still be interrupted.
status=0
timeout --kill-after=30 3 "$bin/playtest" - "${showcase[@]}" --data-dir data --draw <<<"wait 1000000" >"$log" || status=$?
((status == 124)) || fail "playtest did not end on SIGTERM, but with $status"
