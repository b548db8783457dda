#!/usr/bin/env bash
# Installs what is missing, builds the program and its dialog libraries (not
# the tests and benchmarks: `bash scripts/test.sh` builds those), and starts
# Talven2022.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh talven_programs
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Talven2022 is built (build/bin/Talven2022) but there is no display to show it on:" >&2
  echo "set DISPLAY (X11) or WAYLAND_DISPLAY, or run it under xvfb-run." >&2
  exit 2
fi
exec build/bin/Talven2022 "$@"
