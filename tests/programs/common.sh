# shellcheck shell=bash
# What every test in this folder starts with. Each is run from the project's folder, and is given the
# folder of the programs.
set -euo pipefail

bin=$(realpath "$1")
scratch=$(mktemp -d)
log=$scratch/log
showcase=(--content "$PWD/tests/fixtures/showcase" --content "$PWD/content")
started=()  # Background processes, which end with the test.

clean_up() {
  local process
  for process in "${started[@]}"; do
    kill "$process" 2>/dev/null && wait "$process" || true
  done
  rm -rf "$scratch"
}
trap clean_up EXIT
touch "$log"

fail() {
  cat "$log"
  echo "FAILED: $*"
  exit 1
}
