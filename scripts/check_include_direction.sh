#!/usr/bin/env bash
# Fails when a source file of the main program or of a dialog library
# includes a header of a layer above its own; with --enforce-order, also when
# a subsystem includes a header of a subsystem above it in SUBSYSTEM_ORDER.
#
#   check_include_direction.sh [--enforce-order] [--order a,b,...] [source-root]
#
#   source-root      default: src next to this script
#   --enforce-order  an include against the subsystem order fails the check;
#                    without it, such includes are only counted
#   --order a,b,...  another subsystem order, bottom first, in place of
#                    SUBSYSTEM_ORDER (to weigh a candidate order)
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
#
# Subsystems (the folders of the source root other than platform, libs,
# program and main) are ordered too, bottom first: a logic or panel file may
# include the logic and panel headers of its own subsystem and of those
# below it. The state headers of any subsystem and the service headers
# (*_service.h) stay open to every subsystem: a call upwards goes through the
# upper subsystem's service.
#
# The whole tree is read in one pass of one process.
SUBSYSTEM_ORDER="canvas editing measures plans outlines elements bust blocks printing projects texts"

set -euo pipefail
# The system's Python (scripts/deps.sh installs it): a version manager's shim
# earlier in PATH can cost seconds at each start.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
exec "$python" - "$(cd "$(dirname "$0")/.." && pwd)/src" "$SUBSYSTEM_ORDER" "$@" <<'PY'
import os
import re
import sys

default_root, default_order, args = sys.argv[1], sys.argv[2].split(), sys.argv[3:]
enforce_order = False
order = default_order
root = None
while args:
    a = args.pop(0)
    if a == "--enforce-order":
        enforce_order = True
    elif a == "--order" and args:
        order = [s for s in re.split(r"[,\s]+", args.pop(0)) if s]
    elif a.startswith("--order="):
        order = [s for s in re.split(r"[,\s]+", a[len("--order="):]) if s]
    elif a.startswith("--") or root is not None:
        print(f"check_include_direction: unknown argument {a}", file=sys.stderr)
        sys.exit(2)
    else:
        root = a
root = os.path.normpath(root if root is not None else default_root)
if not os.path.isdir(root):
    print(f"check_include_direction: no folder {root}", file=sys.stderr)
    sys.exit(2)

NOT_SUBSYSTEMS = {"platform", "libs", "main", "program"}
STATE_FILES = {"canvas/figure_model.h", "canvas/figure_model.cpp", "canvas/startup_tables.h"}
PANEL_SUFFIXES = tuple(s + e for s in ("_panel", "_panels", "_windows", "_dialogs") for e in (".h", ".cpp"))
ALLOWED = {
    "platform": {"platform"},
    "libs": {"platform", "libs"},
    "state": {"platform", "state"},
    "logic": {"platform", "state", "logic"},
    "panel": {"platform", "state", "logic", "panel"},
    "window": {"platform", "state", "logic", "panel", "window"},
}


def layer_of(rel):
    top = rel.split("/", 1)[0]
    base = rel.rsplit("/", 1)[-1]
    if top == "platform":
        return "platform"
    if top == "libs":
        return "libs"
    if top == "main":
        return "window"
    if top == "program":
        return "state"
    if base.endswith(("_state.h", "_state.cpp", "_records.h")) or rel in STATE_FILES:
        return "state"
    if base.endswith(PANEL_SUFFIXES):
        return "panel"
    return "logic"


rank = {name: i for i, name in enumerate(order)}
top_dirs = {d for d in os.listdir(root) if os.path.isdir(os.path.join(root, d))}
include = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]*)"?')

files = []
for dirpath, dirnames, filenames in os.walk(root):
    for name in filenames:
        if name.endswith((".h", ".cpp", ".c")):
            files.append(os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/"))
files.sort()

layer_faults = []
order_faults = []
unplaced = set()
for rel in files:
    source_layer = layer_of(rel)
    source_dir = rel.rsplit("/", 1)[0] if "/" in rel else "."
    source_sub = rel.split("/", 1)[0] if "/" in rel else None
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        for num, line in enumerate(f, 1):
            m = include.match(line)
            if not m:
                continue
            inc = m.group(1)
            target = inc if "/" in inc else f"{source_dir}/{inc}"
            target_top = target.split("/", 1)[0]
            # Only headers of this source tree are judged (a folder of the root).
            if target_top not in top_dirs and not os.path.isdir(os.path.join(root, target_top)):
                continue
            target_layer = layer_of(target)
            if target_layer not in ALLOWED[source_layer]:
                layer_faults.append(f'{rel}:{num}: {source_layer} file includes {target_layer} header "{inc}"')
                continue
            # The order between subsystems: logic and panel files reaching
            # the logic or panels of another subsystem.
            if (source_layer not in ("logic", "panel") or target_layer not in ("logic", "panel")
                    or source_sub == target_top or target.endswith("_service.h")):
                continue
            for sub in (source_sub, target_top):
                if sub not in rank and sub not in NOT_SUBSYSTEMS:
                    unplaced.add(sub)
            if source_sub in rank and target_top in rank and rank[target_top] > rank[source_sub]:
                order_faults.append(f'{rel}:{num}: {source_sub} includes "{inc}" of {target_top}, '
                                    f'which comes after it in the subsystem order')

for fault in layer_faults:
    print(fault, file=sys.stderr)
failed = bool(layer_faults)
if enforce_order:
    for fault in order_faults:
        print(fault, file=sys.stderr)
    for sub in sorted(unplaced):
        print(f"{sub}: a subsystem without a place in the subsystem order", file=sys.stderr)
    failed = failed or bool(order_faults) or bool(unplaced)

if layer_faults:
    print(f"check_include_direction: {len(layer_faults)} include(s) against the layer direction", file=sys.stderr)
if enforce_order and (order_faults or unplaced):
    print(f"check_include_direction: {len(order_faults)} include(s) against the subsystem order "
          f"({' '.join(order)})", file=sys.stderr)
if failed:
    sys.exit(1)
print("check_include_direction: every include follows the layer direction")
if enforce_order:
    print(f"check_include_direction: every include follows the subsystem order ({' '.join(order)})")
else:
    print(f"check_include_direction: {len(order_faults)} include(s) against the subsystem order "
          f"({' '.join(order)}), not enforced")
PY
