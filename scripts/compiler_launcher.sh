#!/usr/bin/env bash
# Prints the CMake options that compile through ccache when it is installed
# (nothing otherwise), for scripts/build.sh and scripts/sanitizer_build.sh.
# The targets share precompiled headers (cmake/Talven.cmake); ccache caches
# compiles that use them only when it may ignore the macros and time stamps
# the precompiled header holds, which the launcher tells it.
set -euo pipefail
if command -v ccache >/dev/null; then
  launcher="$(command -v env);CCACHE_SLOPPINESS=pch_defines,time_macros;ccache"
  echo "-DCMAKE_C_COMPILER_LAUNCHER=$launcher -DCMAKE_CXX_COMPILER_LAUNCHER=$launcher"
fi
