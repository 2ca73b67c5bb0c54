#!/usr/bin/env bash
# A few seeded cases of each trial: kills, failing disks, damaged data and content, a monkey, many level loads.
exec python3 tools/torture.py --short --jobs 2 --bin "$1"
