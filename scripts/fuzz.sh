#!/usr/bin/env bash
# Builds the fuzz targets of every file and archive reader (clang, libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) in ./build-fuzz and runs each
# for the given time, then prints per target the executions, the coverage
# and every crash with its reproducer file.
#
#   scripts/fuzz.sh [seconds-per-target] [target ...]
#
# seconds-per-target  default 600
# target              names without "fuzz_" (default: every target)
# FUZZ_JOBS           parallel fuzzing processes per target (default: every core)
# FUZZ_BUILD          build folder (default: build-fuzz)
#
# New inputs go to <build>/fuzz-corpus/<target> (tests/fuzz/corpus stays as it
# is); crashes to <build>/fuzz-crashes/<target>/. A crash is reproduced with
#   <build>/fuzz/fuzz_<target> <reproducer file>
# and, once fixed, becomes a regression test with that file as its fixture.
# Exits non-zero when any target crashed or broke a post-condition.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
bash scripts/deps.sh clang libfuzzer-14-dev libclang-rt-14-dev
SECONDS_PER_TARGET=${1:-600}
shift || true
JOBS=${FUZZ_JOBS:-$(nproc)}
BUILD=${FUZZ_BUILD:-build-fuzz}

bash scripts/sanitizer_build.sh "$BUILD"
cmake --build "$BUILD" -j"$(nproc)" --target fuzz_targets

if [ "$#" -gt 0 ]; then
  TARGETS=("$@")
else
  TARGETS=()
  for f in tests/fuzz/fuzz_*.cpp; do
    name=$(basename "$f" .cpp)
    TARGETS+=("${name#fuzz_}")
  done
fi

# Scratch files of the targets go to memory when it can hold them.
# (the project targets write a 16 MB file per process).
SCRATCH_BASE=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ] &&
   [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt $((1024 * 1024)) ]; then
  SCRATCH_BASE=/dev/shm
fi
SCRATCH=$(mktemp -d "$SCRATCH_BASE/talven-fuzz.XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

SUMMARY=()
FAILED=0
for t in "${TARGETS[@]}"; do
  bin="$ROOT/$BUILD/fuzz/fuzz_$t"
  seeds="$ROOT/tests/fuzz/corpus/$t"
  corpus="$ROOT/$BUILD/fuzz-corpus/$t"
  crashes="$ROOT/$BUILD/fuzz-crashes/$t"
  log="$ROOT/$BUILD/fuzz-logs/$t.log"
  if [ ! -x "$bin" ]; then
    echo "no such fuzz target: $t" >&2
    exit 2
  fi
  mkdir -p "$corpus" "$crashes" "$(dirname "$log")" "$SCRATCH/$t"
  [ -d "$seeds" ] || seeds=""
  before=$(ls "$crashes" | wc -l)
  echo "=== fuzz_$t: ${SECONDS_PER_TARGET}s, $JOBS jobs"
  status=0
  # Fork mode: the parent keeps the corpus and restarts a job that crashed
  # only to report it; the run stops at the first crash.
  (cd "$SCRATCH/$t" && TMPDIR="$SCRATCH/$t" "$bin" -fork="$JOBS" -max_total_time="$SECONDS_PER_TARGET" \
      -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$crashes/" \
      "$corpus" ${seeds:+"$seeds"}) >"$log" 2>&1 || status=$?
  # The last status line of the parent: "#<execs>: cov: <c> ft: <f> corp: <n> ...".
  last=$(grep -E '^#[0-9]+: cov:' "$log" | tail -1 || true)
  execs=$(sed -nE 's/^#([0-9]+): .*/\1/p' <<<"$last")
  cov=$(sed -nE 's/.* cov: ([0-9]+) .*/\1/p' <<<"$last")
  ft=$(sed -nE 's/.* ft: ([0-9]+) .*/\1/p' <<<"$last")
  corp=$(sed -nE 's/.* corp: ([0-9]+) .*/\1/p' <<<"$last")
  after=$(ls "$crashes" | wc -l)
  new=$((after - before))
  verdict=ok
  if [ "$status" -ne 0 ] || [ "$new" -gt 0 ]; then
    verdict=FAILED
    FAILED=1
    echo "--- fuzz_$t failed (exit $status); the report:"
    grep -E '==POST-CONDITION==|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error:|SUMMARY:|^ +#[0-9]+ 0x' "$log" | head -40 || true
    # The first reproducers written (several jobs may have hit the fault).
    for f in $(ls -tr "$crashes" | tail -n "$((new > 0 ? new : 1))" | head -3); do
      echo "reproducer: $crashes/$f"
      echo "reproduce:  $bin $crashes/$f"
    done
    [ "$new" -gt 3 ] && echo "($new reproducers in $crashes)"
    echo "full log: $log"
  fi
  SUMMARY+=("$(printf '%-22s %12s %8s %8s %8s  %s' "fuzz_$t" "${execs:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$verdict")")
done

echo
echo "=== fuzz summary (${SECONDS_PER_TARGET}s per target, $JOBS jobs)"
printf '%-22s %12s %8s %8s %8s  %s\n' target executions coverage features corpus result
printf '%s\n' "${SUMMARY[@]}"
exit "$FAILED"
