#!/usr/bin/env bash
# Configures the given build folder, once, for the sanitizer build that the
# fuzz targets and the monkey share (clang, TALVEN_FUZZ: AddressSanitizer and
# UndefinedBehaviorSanitizer, no tests or benchmarks; through ccache when
# there is one). Run from the source folder.
#
#   bash scripts/sanitizer_build.sh <build folder>
set -euo pipefail
BUILD=$1
LAUNCHER=()
if command -v ccache >/dev/null; then
  LAUNCHER=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVEN_FUZZ=ON \
    -DTALVEN_BUILD_TESTS=OFF -DTALVEN_BUILD_BENCH=OFF "${LAUNCHER[@]}" >/dev/null
fi
