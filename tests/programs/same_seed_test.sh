#!/usr/bin/env bash
# One seed and script give the same log and the same picture.
source "$(dirname "$0")/common.sh"

# play NAME SEED
play() {
  "$bin/playtest" - "${showcase[@]}" --seed "$2" >"$scratch/$1.log" <<END || fail "$(<"$scratch/$1.log")"
click GoButton
until-text "WELL DONE" 1
monkey 2
where Ball
screenshot "$scratch/$1.png"
END
}

play first 7
play second 7
diff "$scratch/first.log" "$scratch/second.log" || fail "the logs differ"
cmp "$scratch/first.png" "$scratch/second.png" || fail "the screenshots differ"
