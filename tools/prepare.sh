# Shared by ./play and ./check, which source it from the project's root.

# install_packages ROLE...: installs what tools/packages.txt lists for those roles and the machine lacks.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see tools/packages.txt for what the build needs." >&2
    return
  fi
  local role package missing=() as_root=()
  for role in "$@"; do
    for package in $(sed -n "s/^$role //p" tools/packages.txt); do
      [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Installing what is missing takes root, and there is no sudo here. As root, run:" >&2
      echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -q >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]: configures on first use, then builds the target or everything.
build() {
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
  cmake --build "build/$1" --parallel "$(job_count)" --target "${2:-all}" >&2
}

# How many compilers or tests run at once. Set JOBS to choose.
job_count() { echo "${JOBS:-$(nproc)}"; }
