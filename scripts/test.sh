#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless. In CI (CI=true), or
# with ROZUZORO_SANITIZE=1, the suite is then built again with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan (or $ROZUZORO_ASAN_BUILD_DIR) and run again there:
# any sanitizer report ends the test that made it, so the run fails.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
build="${ROZUZORO_BUILD_DIR:-$here/build}"
export QT_QPA_PLATFORM=offscreen
(cd "$build" && ctest --output-on-failure -j"$(nproc)" --timeout 600)

if [ "${CI:-}" = "true" ] || [ "${ROZUZORO_SANITIZE:-}" = "1" ]; then
  asan="${ROZUZORO_ASAN_BUILD_DIR:-$here/build-asan}"
  echo "== The suite again under AddressSanitizer and UndefinedBehaviorSanitizer ($asan)"
  ROZUZORO_BUILD_DIR="$asan" "$here/scripts/build.sh" -DROZUZORO_SANITIZE=ON
  # shellcheck source=scripts/sanitizer-env.sh
  . "$here/scripts/sanitizer-env.sh"
  (cd "$asan" && ctest --output-on-failure -j"$(nproc)" --timeout 900)
fi
