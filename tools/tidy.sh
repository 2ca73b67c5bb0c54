#!/usr/bin/env bash
# Runs clang-tidy over src/ and tools/, or over the CMake targets that are named, and fails on any finding.
#   tools/tidy.sh [TARGET...]
# Each target is read as one translation unit, which takes minutes instead of an hour. So two files of one
# target cannot use the same name in their anonymous namespaces.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/build_steps.sh"
cd "$project"

install_packages play tidy
cmake --preset tidy --log-level=WARNING >/dev/null
run-clang-tidy -p build-tidy -quiet -j "$(job_count)" "${@/%/.dir/}"
