#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when some are missing.
# Further packages named as arguments are installed the same way (scripts/fuzz.sh: clang).
set -euo pipefail
pkgs=(g++ cmake make pkg-config ccache
      qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
      libpugixml-dev libxml2-dev libxslt1-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      # mail hand-off to the desktop's mail client; PDF text for the report tests
      xdg-utils poppler-utils
      # the tests check that a word processor reads the RTF we write
      libreoffice-writer-nogui
      "$@")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
