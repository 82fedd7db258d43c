#!/usr/bin/env bash
# What ./play and ./check do on a machine that lacks every package: as root they install them; as anyone else with no
# sudo they stop before installing and say what to run as root.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tools" "$work/bin"
cp "$project/tools/prepare.sh" "$project/tools/packages.txt" "$work/tools/"
# Only what the script runs is on the path, so there is no sudo. No package is installed, and apt-get leaves a mark.
for tool in bash sed env; do ln -s "$(command -v $tool)" "$work/bin/$tool"; done
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "$@" >>%s/apt-get.log\n' "$work" >"$work/bin/apt-get"
chmod +x "$work/bin/dpkg-query" "$work/bin/apt-get"
chmod -R a+rwX "$work"

install() { (cd "$work" && "$@" env -i PATH="$work/bin" bash -c 'source tools/prepare.sh && install_packages build' 2>&1); }
fail() {
  echo "$1" >&2
  exit 1
}

if ((EUID == 0)); then
  install >/dev/null || fail "As root, installing failed."
  grep -q -- '--no-install-recommends g++ cmake' "$work/apt-get.log" || fail "As root, apt-get was not asked for g++."
  rm "$work/apt-get.log"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
  as_user=()
fi

if said=$(install "${as_user[@]}"); then fail "With no root and no sudo, installing did not fail."; fi
[[ ! -e $work/apt-get.log ]] || fail "With no root and no sudo, apt-get was run."
grep -q -- '^  apt-get install --no-install-recommends g++ cmake ' <<<"$said" ||
  fail "With no root and no sudo, it did not say what to run as root. It said: $said"
