#!/usr/bin/env bash
# The include-direction check on a small tree: the tree as it stands passes,
# with and without the subsystem order enforced; each wrong include planted
# in a copy of it makes the check fail and name the file and line.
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

for args in "" "--enforce-order"; do
  fresh
  if ! out="$(bash "$check" $args "$work/src" 2>&1)"; then
    echo "FAIL: the clean fixture tree was refused (check arguments: ${args:-none}):"
    echo "$out"
    failures=$((failures + 1))
  fi
done

# plant <file> <include> <what the report must name> [check arguments...]
#   The report of a planted include that must pass starts with "passes:".
plant() {
  local file="$1" inc="$2" expect="$3"
  shift 3
  fresh
  mkdir -p "$(dirname "$work/src/$file")"
  printf '#include "%s"\n' "$inc" >> "$work/src/$file"
  if out="$(bash "$check" "$@" "$work/src" 2>&1)"; then
    if [[ "$expect" != passes:* ]]; then
      echo "FAIL: $file including \"$inc\" passed the check ($*)"
      failures=$((failures + 1))
    elif [[ "$out" != *"${expect#passes:}"* ]]; then
      echo "FAIL: the report for $file including \"$inc\" ($*) does not name \"${expect#passes:}\":"
      echo "$out"
      failures=$((failures + 1))
    fi
  elif [[ "$expect" == passes:* ]]; then
    echo "FAIL: $file including \"$inc\" was refused ($*):"
    echo "$out"
    failures=$((failures + 1))
  elif [[ "$out" != *"$expect"* ]]; then
    echo "FAIL: the report for $file including \"$inc\" ($*) does not name \"$expect\":"
    echo "$out"
    failures=$((failures + 1))
  fi
}

# Layers.
plant canvas/zoom.cpp main/form1.h 'canvas/zoom.cpp:3: logic file includes window header "main/form1.h"'
plant canvas/zoom.cpp projects/projects_panel.h 'canvas/zoom.cpp:3: logic file includes panel header'
plant canvas/trace_state.h canvas/zoom.h 'canvas/trace_state.h:3: state file includes logic header'
plant program/program_state.h projects/project_save.h 'program/program_state.h:3: state file includes logic'
plant platform/paths.h canvas/figure_model.h 'platform/paths.h:3: platform file includes state header'
plant libs/kit/kit.cpp projects/projects_state.h 'libs/kit/kit.cpp:4: libs file includes state header'
plant libs/kit/kit.h main/form1.h 'libs/kit/kit.h:3: libs file includes window header'
plant projects/projects_panel.cpp main/form1.h 'projects/projects_panel.cpp:4: panel file includes window header'
plant main/form1.cpp libs/kit/kit.h 'main/form1.cpp:4: window file includes libs header'
# A wrong layer fails whether or not the subsystem order is enforced.
plant canvas/zoom.cpp main/form1.h 'canvas/zoom.cpp:3: logic file includes window header' --enforce-order

# The subsystem order (canvas below projects): enforced, an include of an
# upper subsystem's logic or panel fails; its state and service headers stay
# open; a subsystem the order does not place fails.
backward='canvas/zoom.cpp:3: canvas includes "projects/project_save.h" of projects, which comes after it'
plant canvas/zoom.cpp projects/project_save.h "$backward" --enforce-order
plant canvas/rulers_panel.cpp projects/projects_panel.h \
  'canvas/rulers_panel.cpp:3: canvas includes "projects/projects_panel.h" of projects' --enforce-order
plant canvas/zoom.cpp projects/projects_state.h 'passes:every include follows the subsystem order' --enforce-order
plant canvas/zoom.cpp projects/projects_service.h 'passes:every include follows the subsystem order' --enforce-order
plant gadgets/gadget.cpp canvas/zoom.h 'gadgets: a subsystem without a place in the subsystem order' --enforce-order
# Another order given in place of the script's own.
plant canvas/zoom.h platform/paths.h \
  'projects/project_save.h:2: projects includes "canvas/zoom.h" of canvas, which comes after it' \
  --enforce-order --order projects,canvas
# Not enforced (as for src/ while its subsystems still include each other
# both ways), a backward include is counted and passes.
plant canvas/zoom.cpp projects/project_save.h 'passes:1 include(s) against the subsystem order'

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) of the include-direction check failed"
  exit 1
fi
echo "include-direction check: clean tree passes, every planted include fails"
