#!/usr/bin/env bash
# run.sh PLAYTEST SCRIPT: plays a script with the options that its first line gives.
read -ra options < <(sed -n '1s/^# options://p' "$2")
exec "$1" "$2" "${options[@]}"
