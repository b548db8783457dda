#!/usr/bin/env bash
# Checks of the project's own commands.
#
#   scripts_test.sh commands <source>   run.sh builds only `talven_programs`,
#       test.sh builds everything and runs CTest, .ci/run asks for
#       TALVEN_WERROR=ON, sanitize_tests.sh builds the sanitized tests in a
#       folder of their own and fails on a sanitizer report; cmake, ctest and
#       dpkg-query are stand-ins that log their arguments, in a copy of the
#       scripts.
#   scripts_test.sh graph <source> <cc> <c++>   a fresh configure with
#       TALVEN_WERROR=ON: `talven_programs` needs the program and the dialog
#       libraries, no test or benchmark, and compiles with -Werror; without
#       the option there is no -Werror.
set -euo pipefail
mode=$1 src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

case "$mode" in
commands)
  mkdir -p "$work/tree/scripts" "$work/tree/.ci" "$work/tree/build" "$work/bin"
  cp "$src"/scripts/*.sh "$work/tree/scripts/"
  cp "$src/.ci/run" "$work/tree/.ci/run"
  log=$work/log
  # The fuzz smoke run has tests of its own; here it only says it was asked.
  printf '#!/bin/sh\necho "fuzz.sh $*" >> "%s"\n' "$log" > "$work/tree/scripts/fuzz.sh"
  # So has the monkey (its runs take minutes).
  printf '#!/bin/sh\necho "monkey.sh $*" >> "%s"\n' "$log" > "$work/tree/scripts/monkey.sh"
  for tool in cmake ctest; do
    printf '#!/bin/sh\necho "%s $*" >> "%s"\n' "$tool" "$log" > "$work/bin/$tool"
  done
  # Every package asked about is installed.
  cat > "$work/bin/dpkg-query" <<'TOOL'
#!/bin/sh
for a in "$@"; do case "$a" in -*) ;; *) printf '%s\tinstall ok installed\n' "$a" ;; esac; done
TOOL
  chmod +x "$work/bin/"*
  export PATH="$work/bin:$PATH"

  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u TALVEN_WERROR bash "$work/tree/scripts/run.sh" 2>/dev/null
  rc=$?
  set -e
  [ "$rc" -eq 2 ] || fail "run.sh without a display exits $rc, not 2"
  grep -q -- '^cmake --build build .*--target talven_programs$' "$log" || fail "run.sh does not build talven_programs: $(cat "$log")"
  ! grep -q -- '^cmake --build build -j[0-9]*$' "$log" || fail "run.sh builds everything: $(cat "$log")"
  ! grep -q '^ctest' "$log" || fail "run.sh runs the tests"

  : > "$log"
  env -u TALVEN_WERROR bash "$work/tree/scripts/test.sh" >/dev/null
  grep -q -- '^cmake --build build -j[0-9]*$' "$log" || fail "test.sh does not build everything: $(cat "$log")"
  grep -q '^ctest' "$log" || fail "test.sh runs no tests"
  ! grep -q -- '-DTALVEN_WERROR' "$log" || fail "test.sh alone turns warnings into errors"

  : > "$log"
  env -u TALVEN_WERROR bash "$work/tree/.ci/run" >/dev/null
  grep -q -- '^cmake -S \. -B build .*-DTALVEN_WERROR=ON' "$log" || fail ".ci/run does not configure with TALVEN_WERROR=ON: $(cat "$log")"
  grep -q -- '^cmake --build build -j[0-9]*$' "$log" || fail ".ci/run does not build everything"
  grep -q -- '^fuzz.sh 30$' "$log" || fail ".ci/run does not run the fuzz smoke run"
  grep -q -- '^monkey.sh [0-9]* [0-9]*$' "$log" || fail ".ci/run does not run the monkey's short run"

  # The sanitized test run: the tests (not the fuzz targets) in a folder of
  # their own, built and run; a report of any process fails it and is shown.
  : > "$log"
  mkdir -p "$work/reporting"
  cat > "$work/reporting/ctest" <<TOOL
#!/bin/sh
echo "ctest \$*" >> "$log"
path=\$(echo "\$ASAN_OPTIONS" | sed -n 's/.*log_path=\([^:]*\).*/\1/p')
echo "==1==ERROR: AddressSanitizer: heap-buffer-overflow" > "\$path.some_tests.1"
TOOL
  chmod +x "$work/reporting/ctest"
  set +e
  out=$(cd "$work/tree" && PATH="$work/reporting:$PATH" env -u ASAN_OPTIONS -u UBSAN_OPTIONS \
        bash scripts/sanitize_tests.sh -R Pages)
  rc=$?
  set -e
  grep -q -- '^cmake -S \. -B build-sanitize-tests .*-DTALVEN_SANITIZE=ON -DTALVEN_BUILD_TESTS=ON' "$log" ||
    fail "sanitize_tests.sh does not configure the sanitized tests: $(cat "$log")"
  ! grep -q -- '-DTALVEN_FUZZ=ON' "$log" || fail "sanitize_tests.sh builds with libFuzzer"
  grep -q -- '^cmake --build build-sanitize-tests -j[0-9]*$' "$log" || fail "sanitize_tests.sh does not build everything"
  grep -q -- '^ctest .*-R Pages$' "$log" || fail "sanitize_tests.sh does not run CTest with its arguments"
  [ "$rc" -ne 0 ] || fail "sanitize_tests.sh passes with a sanitizer report"
  grep -q 'heap-buffer-overflow' <<<"$out" || fail "sanitize_tests.sh does not show the report: $out"
  ;;
graph)
  cc=$3 cxx=$4
  configure() {
    cmake -S "$src" -B "$work/$1" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" "${@:2}" >/dev/null
  }
  configure strict -DTALVEN_WERROR=ON
  # Every target `talven_programs` needs, from the build's target graph.
  needed=$(python3 - "$work/strict/CMakeFiles/Makefile2" <<'PY'
import re, sys
deps = {}
for line in open(sys.argv[1]):
    m = re.match(r"^(\S+)/all: (\S+)/all$", line.strip())
    if m:
        deps.setdefault(m.group(1), []).append(m.group(2))
todo, seen = ["CMakeFiles/talven_programs.dir"], set()
while todo:
    t = todo.pop()
    if t not in seen:
        seen.add(t)
        todo += deps.get(t, [])
for t in sorted(seen):
    print(t.rsplit("/", 1)[-1].removesuffix(".dir"))
PY
)
  grep -qx 'Talven2022' <<<"$needed" || fail "talven_programs does not build Talven2022: $needed"
  grep -qx 'Rendal' <<<"$needed" || fail "talven_programs does not build libRendal.so: $needed"
  ! grep -q '_tests$\|^talven_testsupport$\|^bench_' <<<"$needed" || fail "talven_programs builds tests or benchmarks: $needed"
  grep -q -- '-Werror' "$work/strict/src/platform/CMakeFiles/talven_platform.dir/flags.make" ||
    fail "TALVEN_WERROR=ON does not compile with -Werror"
  configure plain
  ! grep -q -- '-Werror' "$work/plain/src/platform/CMakeFiles/talven_platform.dir/flags.make" ||
    fail "-Werror without TALVEN_WERROR"
  ;;
*) fail "unknown mode $mode" ;;
esac
echo "ok"
