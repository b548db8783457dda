#!/usr/bin/env bash
# Installs what building and testing need, when it is missing (Debian 12, as root).
set -euo pipefail
PKGS=(cmake g++ make pkg-config qt6-base-dev zlib1g-dev libzip-dev
      libgtest-dev libgmock-dev googletest unzip zip python3 p7zip-full
      poppler-utils  # pdfinfo and pdftoppm read the printed test files
      ccache         # a repeated build recompiles only what changed
      ninja-build    # keeps every core busy across targets
      fonts-liberation2   # the windows' narrow 8-point sans (SIL OFL 1.1)
      adwaita-icon-theme  # the glyph buttons' pictures (LGPL-3 or CC BY-SA 3.0)
      "$@")          # what the caller needs besides (scripts/fuzz.sh: clang)
# Qt's own texts (standard buttons, file dialogs) in the program's language;
# without them those texts stay in English.
OPTIONAL=(qt6-translations-l10n)
# One query for every package keeps the start of scripts/run.sh quick.
mapfile -t installed < <(dpkg-query -W -f='${Package}\t${Status}\n' "${PKGS[@]}" "${OPTIONAL[@]}" 2>/dev/null |
                         awk -F'\t' '$2 == "install ok installed" { print $1 }')
is_installed() {
  local p
  for p in "${installed[@]}"; do [ "$p" = "$1" ] && return 0; done
  return 1
}
missing=() optional=()
for p in "${PKGS[@]}"; do is_installed "$p" || missing+=("$p"); done
for p in "${OPTIONAL[@]}"; do is_installed "$p" || optional+=("$p"); done
if ((${#missing[@]} + ${#optional[@]})); then
  if [ "$(id -u)" -ne 0 ]; then
    if ((${#missing[@]})); then
      echo "Missing packages: ${missing[*]} (run as root, or install them first)." >&2
      exit 1
    fi
    echo "Optional packages not installed: ${optional[*]}." >&2
    exit 0
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  if ((${#missing[@]})); then
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
  if ((${#optional[@]})); then
    apt-get install -y -qq --no-install-recommends "${optional[@]}" >/dev/null ||
      echo "Could not install ${optional[*]}: Qt's own texts stay in English." >&2
  fi
fi
