# shellcheck shell=bash
# The steps that ./play and ./check share. They work from any current directory.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages_in GROUP: that group of packages.txt.
packages_in() {
  awk -v group="[$1]" '/^\[/ { inside = $0 == group; next } inside && /^[^#]/' "$project/tools/packages.txt"
}

# install_packages GROUP...: installs those that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of tools/packages.txt yourself." >&2
    return
  fi
  local group package missing=() as_root=()
  for group in "$@"; do
    for package in $(packages_in "$group"); do
      [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  # One unreachable source need not stop the installation, which says so itself when it cannot go on.
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# One job for each core, but no more than leaves each a gigabyte. JOBS overrides it.
job_count() {
  local bytes limit cores
  bytes=$(($(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) * 1024))
  limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
  if [[ $limit =~ ^[0-9]+$ ]] && ((limit < bytes)); then bytes=$limit; fi
  cores=$(nproc)
  local fitting=$((bytes >> 30 > 1 ? bytes >> 30 : 1))
  echo "${JOBS:-$((fitting < cores ? fitting : cores))}"
}

# build PRESET TARGET [CMAKE_OPTION...]
build() (
  cd "$project"
  cmake --preset "$1" --log-level=WARNING "${@:3}" >/dev/null
  cmake --build --preset "$1" --target "$2" --parallel "$(job_count)"
)
