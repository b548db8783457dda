#!/usr/bin/env bash
# The include-direction check on a small tree: the tree as it stands passes;
# each wrong include planted in a copy of it makes the check fail and name
# the file and line.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../../scripts/check_include_direction.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fresh() {
  rm -rf "$work/src"
  cp -r "$here/fixture" "$work/src"
}

fresh
if ! out="$(bash "$check" "$work/src" 2>&1)"; then
  echo "FAIL: the clean fixture tree was refused:"
  echo "$out"
  failures=$((failures + 1))
fi

# plant <file> <include> <what the report must name>
plant() {
  fresh
  printf '#include "%s"\n' "$2" >> "$work/src/$1"
  if out="$(bash "$check" "$work/src" 2>&1)"; then
    echo "FAIL: $1 including \"$2\" passed the check"
    failures=$((failures + 1))
  elif [[ "$out" != *"$3"* ]]; then
    echo "FAIL: the report for $1 including \"$2\" does not name \"$3\":"
    echo "$out"
    failures=$((failures + 1))
  fi
}

plant canvas/zoom.cpp main/form1.h 'canvas/zoom.cpp:3: logic file includes window header "main/form1.h"'
plant canvas/zoom.cpp projects/projects_panel.h 'canvas/zoom.cpp:3: logic file includes panel header'
plant canvas/trace_state.h canvas/zoom.h 'canvas/trace_state.h:3: state file includes logic header'
plant program/program_state.h projects/project_save.h 'program/program_state.h:3: state file includes logic'
plant platform/paths.h canvas/figure_model.h 'platform/paths.h:3: platform file includes state header'
plant libs/kit/kit.cpp projects/projects_state.h 'libs/kit/kit.cpp:4: libs file includes state header'
plant libs/kit/kit.h main/form1.h 'libs/kit/kit.h:3: libs file includes window header'
plant projects/projects_panel.cpp main/form1.h 'projects/projects_panel.cpp:4: panel file includes window header'
plant main/form1.cpp libs/kit/kit.h 'main/form1.cpp:4: window file includes libs header'

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) of the include-direction check failed"
  exit 1
fi
echo "include-direction check: clean tree passes, every planted include fails"
