#!/usr/bin/env bash
# Installs what is missing, builds, installs to $ROZUZORO_PREFIX (default ~/RozuzoroV)
# and starts the workstation program. A missing data folder is first created by the
# setup program without a window.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
prefix="${ROZUZORO_PREFIX:-$HOME/RozuzoroV}"
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
cmake --install "${ROZUZORO_BUILD_DIR:-$here/build}" --prefix "$prefix" >/dev/null
if [ ! -f "$prefix/RZServer/Rozuzoro.ini" ]; then
  "$prefix/RZServer/RozuzoroServerV" '\b' || true
fi
exec "$prefix/RZClient/Rozuzoro5" "$@"
