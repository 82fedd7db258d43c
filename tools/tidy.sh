#!/usr/bin/env bash
# tools/tidy.sh [PATTERN...]: runs clang-tidy over the sources that match (all of src/ by default), JOBS at a time.
# It reads the release build's compile commands. That build precompiles its shared header with g++, which clang cannot
# read, so the commands that it hands to clang-tidy name a plain copy of the header instead.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/prepare.sh
install_packages build tidy

[[ -f build/release/compile_commands.json ]] || cmake --preset release >&2
mkdir -p build/tidy
for header in $(grep -o -- '-include [^ ]*/cmake_pch\.hxx' build/release/compile_commands.json | cut -d' ' -f2 | sort -u); do
  cp "$header" "${header%.hxx}_tidy.hxx"
done
sed 's|/cmake_pch\.hxx|/cmake_pch_tidy.hxx|g' build/release/compile_commands.json >build/tidy/compile_commands.json
# Clang knows no -fno-devirtualize, which the benchmark of virtual calls is built with.
run-clang-tidy -p build/tidy -j "$(job_count)" -quiet -extra-arg=-Wno-unknown-warning-option \
  -extra-arg=-Wno-ignored-optimization-argument "${@:-src/}"
