#!/usr/bin/env bash
# The runner's levels are as hard as they are meant to be, whatever the seed and the frame rate.
source "$(dirname "$0")/common.sh"

# never_steer LEVEL SEED TEXT: the run must come to show that text.
never_steer() {
  "$bin/playtest" - --seed "$2" >"$log" <<END || fail "level $1 without steering, seed $2"
pref CurrentLevel $1
until-text "LEVEL $1" 15
tap 0.5 0.6
until-text "$3" 35
END
}

for seed in 2 3; do
  never_steer 1 "$seed" "LEVEL 1 COMPLETE"
  for level in 4 6 7 8 9 10; do never_steer "$level" "$seed" "LEVEL $level FAIL"; done
done

for fps in 20 144; do
  "$bin/playtest" tests/playthroughs/level-1.play --fps "$fps" >"$log" || fail "level 1 at $fps frames a second"
done
