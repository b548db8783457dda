#!/usr/bin/env bash
# Configures the given build folder, once, for the sanitizer build that the
# fuzz targets and the monkey share (clang, TALVEN_FUZZ: AddressSanitizer and
# UndefinedBehaviorSanitizer, no tests or benchmarks; with Ninja and through
# ccache when there are). Run from the source folder.
#
#   bash scripts/sanitizer_build.sh <build folder>
set -euo pipefail
BUILD=$1
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  GENERATOR=()
  if command -v ninja >/dev/null; then GENERATOR=(-G Ninja); fi
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVEN_FUZZ=ON \
    -DTALVEN_BUILD_TESTS=OFF -DTALVEN_BUILD_BENCH=OFF ${TALVEN_OPTIMIZATION:+-DTALVEN_OPTIMIZATION=$TALVEN_OPTIMIZATION} \
    $(bash scripts/compiler_launcher.sh) >/dev/null
fi
