#!/usr/bin/env bash
# Runs every test program of the build whole, as one process, in a shuffled
# order: a test that leaves the process's state changed makes a later one
# fail here, where CTest, which runs each test in a process of its own,
# would not see it. The programs run one after the other.
#
#   scripts/whole_tests.sh [seed]
#
# seed         the order's seed (default: Google Test takes one from the
#              clock); each program's first lines name the seed it used, so
#              a failing order is run again with that seed.
# WHOLE_BUILD  build folder (default: build), already built
#
# Each program's output goes to <build>/whole-tests/<program>.log; the
# failing tests are printed. Exits non-zero when any program failed.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=${WHOLE_BUILD:-build}
SEED=${1:-0}
export QT_QPA_PLATFORM=offscreen
# The dialog libraries where CTest tells the tests to find them.
TALVEN_LIB_DIR="$(cd "$BUILD" && pwd)/lib"
export TALVEN_LIB_DIR
logs="$BUILD/whole-tests"
mkdir -p "$logs"
status=0
for program in "$BUILD"/tests/*_tests; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  log="$logs/$name.log"
  start=$(date +%s)
  timeout 900 "$program" --gtest_shuffle --gtest_random_seed="$SEED" >"$log" 2>&1
  rc=$?
  seed=$(sed -n 's/^Note: Randomizing tests. orders with a seed of \([0-9]*\).*/\1/p' "$log" | head -n 1)
  if [ "$rc" -eq 0 ]; then
    echo "$name: passed whole (seed $seed, $(( $(date +%s) - start )) s)"
  else
    echo "$name: FAILED whole (seed $seed, exit $rc, $log)"
    grep '^\[  FAILED  \] .*(' "$log" | sed 's/^/  /'
    status=1
  fi
done
exit "$status"
