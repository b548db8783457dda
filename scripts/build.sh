#!/usr/bin/env bash
# Builds into ./build with every core: the given targets, or everything.
# Configures ./build the first time, and again when TALVEN_WERROR or
# TALVEN_DEBUG_INFO is set in the environment (TALVEN_WERROR=ON: every
# compiler warning is an error, as in CI; TALVEN_DEBUG_INFO=OFF: no debug
# information, as in CI; ON when unset) or TALVEN_OPTIMIZATION (the -O level:
# 1 in CI; the build type's -O2 when unset); an existing build folder otherwise
# keeps its settings and reconfigures itself when the CMake files change.
#
#   bash scripts/build.sh [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
# Ninja when there is one (scripts/deps.sh installs it): it keeps every core
# busy across targets. A build folder keeps the generator it was made with.
if [ ! -f build/CMakeCache.txt ] && command -v ninja >/dev/null; then
  args+=(-G Ninja)
fi
# A repeated build on the same machine recompiles only what changed.
args+=($(bash scripts/compiler_launcher.sh))
if [ -n "${TALVEN_WERROR:-}" ]; then
  args+=("-DTALVEN_WERROR=${TALVEN_WERROR}")
fi
args+=("-DTALVEN_DEBUG_INFO=${TALVEN_DEBUG_INFO:-ON}")
args+=("-DTALVEN_OPTIMIZATION=${TALVEN_OPTIMIZATION:-}")
if [ ! -f build/CMakeCache.txt ] || [ -n "${TALVEN_WERROR:-}" ] || [ -n "${TALVEN_DEBUG_INFO:-}" ] ||
   [ -n "${TALVEN_OPTIMIZATION:-}" ]; then
  cmake -S . -B build "${args[@]}" >/dev/null
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
