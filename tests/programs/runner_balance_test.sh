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

# Level 1's playthrough wins at other frame rates too, with the score that it has at 60.
sed '/WinButton/,$d' tests/playthroughs/level-1.play >"$scratch/score.play"
printf 'wait 4\nuntil-text "444" 0.1\n' >>"$scratch/score.play"
for fps in 20 30 144; do
  "$bin/playtest" "$scratch/score.play" --fps "$fps" >"$log" || fail "level 1 at $fps frames a second"
done
