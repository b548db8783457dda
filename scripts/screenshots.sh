#!/usr/bin/env bash
# Pictures of the program, offscreen, as PNG files: the main window (empty,
# on the dressing bust and with its measures panel, with a front block drawn at zoom 1, the cutting-plan
# page, the measurement page) and the window of each dialog library.
# Installs what is missing, builds the screenshot program with the
# libraries and the test hosts, and writes the pictures into the folder given
# (default: screenshots/).
#
#   bash scripts/screenshots.sh [folder]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh talven_screenshots
QT_QPA_PLATFORM=offscreen build/tests/talven_screenshots "${1:-screenshots}"
