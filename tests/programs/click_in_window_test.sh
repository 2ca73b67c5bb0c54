#!/usr/bin/env bash
# A mouse click reaches a button in a window that has been resized, and SIGTERM quits in good order.
source "$(dirname "$0")/window.sh"

start_game "${showcase[@]}"
until_log "Ready."
resize 700 600
tap_until_log 0.5 0.85 "Clicked."
quit_game
