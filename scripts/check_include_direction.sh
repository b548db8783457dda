#!/usr/bin/env bash
# Fails when a source file of the main program or of a dialog library
# includes a header of a layer above its own.
#
#   check_include_direction.sh [source-root]     (default: src next to this script)
#
# Layers, bottom up, and what each may include:
#   platform  src/platform/                     platform
#   libs      src/libs/                         platform, libs
#   state     <subsystem>/*_state.{h,cpp}, *_records.h, canvas/figure_model.*,
#             canvas/startup_tables.h, program/*  platform, state
#   logic     every other file of a subsystem   platform, state, logic
#   panel     <subsystem>/*_panel.*, *_panels.*, *_windows.*, *_dialogs.*
#                                               platform, state, logic, panel
#   window    src/main/                         platform, state, logic, panel, window
# Only quoted includes naming a folder ("canvas/zoom.h") are checked; a
# quoted include without a folder is taken relative to the including file.
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/../src" && pwd)}"
[ -d "$root" ] || { echo "check_include_direction: no folder $root" >&2; exit 2; }

# The layer of a path relative to the source root.
layer_of() {
  local rel="$1" dir base
  dir="${rel%%/*}"
  base="${rel##*/}"
  case "$dir" in
    platform) echo platform; return ;;
    libs) echo libs; return ;;
    main) echo window; return ;;
    program) echo state; return ;;
  esac
  case "$base" in
    *_state.h | *_state.cpp | *_records.h) echo state; return ;;
  esac
  case "$rel" in
    canvas/figure_model.h | canvas/figure_model.cpp | canvas/startup_tables.h) echo state; return ;;
  esac
  case "$base" in
    *_panel.h | *_panel.cpp | *_panels.h | *_panels.cpp | *_windows.h | *_windows.cpp | *_dialogs.h | *_dialogs.cpp)
      echo panel; return ;;
  esac
  echo logic
}

allowed() {  # allowed <from-layer> <to-layer>
  case "$1:$2" in
    platform:platform) return 0 ;;
    libs:platform | libs:libs) return 0 ;;
    state:platform | state:state) return 0 ;;
    logic:platform | logic:state | logic:logic) return 0 ;;
    panel:platform | panel:state | panel:logic | panel:panel) return 0 ;;
    window:platform | window:state | window:logic | window:panel | window:window) return 0 ;;
  esac
  return 1
}

failures=0
while IFS= read -r -d '' file; do
  rel="${file#"$root"/}"
  from="$(layer_of "$rel")"
  while IFS= read -r line; do
    num="${line%%:*}"
    inc="${line#*:}"
    inc="${inc#*\"}"
    inc="${inc%%\"*}"
    if [[ "$inc" != */* ]]; then
      target="$(dirname "$rel")/$inc"
    else
      target="$inc"
    fi
    # Only headers of this source tree are judged (a folder of the root).
    [ -d "$root/${target%%/*}" ] || continue
    to="$(layer_of "$target")"
    if ! allowed "$from" "$to"; then
      echo "$rel:$num: $from file includes $to header \"$inc\"" >&2
      failures=$((failures + 1))
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$file" || true)
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print0 | sort -z)

if [ "$failures" -gt 0 ]; then
  echo "check_include_direction: $failures include(s) against the layer direction" >&2
  exit 1
fi
echo "check_include_direction: every include follows the layer direction"
