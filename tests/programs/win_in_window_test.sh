#!/usr/bin/env bash
# Level 1 is won with the mouse in a real window, and its button leads on to level 2.
source "$(dirname "$0")/window.sh"

start_game --size 270x480
tap_until_log 0.5 0.6 "LevelStart 1"
press 0.5 0.6
move 0.52 0.6
move 0.5 0.6
release
until_log "LevelComplete 1"
tap_until_log 0.5 0.76 "LoadNextLevel"
tap_until_log 0.5 0.6 "LevelStart 2"
quit_game
