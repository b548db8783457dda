#!/usr/bin/env bash
# Configures the given build folder, once, for the sanitizer build (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer; with Ninja and through
# ccache when there are). Run from the source folder.
#
#   bash scripts/sanitizer_build.sh <build folder> [tests]
#
# Without "tests": the build the fuzz targets and the monkey share
# (TALVEN_FUZZ: libFuzzer's instrumentation as well, no tests or benchmarks).
# With "tests": the test programs, without libFuzzer (TALVEN_SANITIZE; the
# fuzz targets become their replays over the corpus, as in the normal build).
set -euo pipefail
BUILD=$1
MODE=${2:-fuzz}
case "$MODE" in
  fuzz) OPTIONS=(-DTALVEN_FUZZ=ON -DTALVEN_BUILD_TESTS=OFF) ;;
  tests) OPTIONS=(-DTALVEN_SANITIZE=ON -DTALVEN_BUILD_TESTS=ON) ;;
  *) echo "sanitizer_build.sh: unknown mode $MODE (tests or nothing)" >&2; exit 2 ;;
esac
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  GENERATOR=()
  if command -v ninja >/dev/null; then GENERATOR=(-G Ninja); fi
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${OPTIONS[@]}" \
    -DTALVEN_BUILD_BENCH=OFF ${TALVEN_OPTIMIZATION:+-DTALVEN_OPTIMIZATION=$TALVEN_OPTIMIZATION} \
    $(bash scripts/compiler_launcher.sh) >/dev/null
fi
