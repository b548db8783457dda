#!/usr/bin/env bash
# Builds every test program with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang: the configuration of the fuzz targets
# and the monkey, without libFuzzer; scripts/sanitizer_build.sh) in
# ./build-sanitize-tests and runs CTest there. Any sanitizer report stops
# the process that made it, so its test fails. The reports, of the test
# programs and of the programs they start, go to <build>/sanitizer-reports/
# (one file per process, named after its program) and are printed at the
# end.
#
#   scripts/sanitize_tests.sh [ctest argument ...]    # e.g. -R '^Pages\.'
#
# SANITIZE_BUILD  build folder (default build-sanitize-tests)
# SANITIZE_JOBS   compile and test jobs (default: the cores, at most 6)
#
# Leaks are reported too (LeakSanitizer); nothing is suppressed, the whole
# suite leaves no leak behind.
# Exits non-zero when a test failed or any process made a report.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
bash scripts/deps.sh clang libclang-rt-14-dev
BUILD=${SANITIZE_BUILD:-build-sanitize-tests}
CORES=$(nproc)
JOBS=${SANITIZE_JOBS:-$((CORES < 6 ? CORES : 6))}
start=$SECONDS

bash scripts/sanitizer_build.sh "$BUILD" tests
cmake --build "$BUILD" -j"$JOBS"
built=$((SECONDS - start))
echo "=== sanitize_tests: built in $built s"

REPORTS="$ROOT/$BUILD/sanitizer-reports"
rm -rf "$REPORTS"
mkdir -p "$REPORTS"
# Undefined behaviour stops the process like a memory fault does (the build
# also compiles with -fno-sanitize-recover=all).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1:log_path=$REPORTS/asan:log_exe_name=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:log_path=$REPORTS/ubsan:log_exe_name=1}
export QT_QPA_PLATFORM=offscreen

status=0
(cd "$BUILD" && ctest --output-on-failure -j"$JOBS" --timeout 1800 "$@") || status=$?

echo
echo "=== sanitize_tests: built in $built s, tested in $((SECONDS - start - built)) s"
shopt -s nullglob
reports=("$REPORTS"/*)
if ((${#reports[@]})); then
  status=1
  echo "=== ${#reports[@]} sanitizer report(s):"
  for r in "${reports[@]}"; do
    echo "--- $r"
    grep -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY:|^ +#[0-9]+ 0x' "$r" | head -30 || true
  done
else
  echo "=== no sanitizer report"
fi
exit "$status"
