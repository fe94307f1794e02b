#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (installed from Debian when missing) into
# build-fuzz (or $ROZUZORO_FUZZ_BUILD_DIR) and runs each for a while under AddressSanitizer and
# UndefinedBehaviorSanitizer:
#   ./scripts/fuzz.sh [seconds per target, default 120] [target ...]
# Targets: rtf ini gridtemplate closingfile filesindex resourcexml (default: all). Each grows its
# own corpus in build-fuzz/corpus/<target>, seeded from the stored corpus and the shipped data
# files; a crash is written to build-fuzz/crashes/<target>/. Once fixed, copy the crashing input
# to tests/fuzz/crashers/<target>/ so every build replays it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-120}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(rtf ini gridtemplate closingfile filesindex resourcexml)

"$here/scripts/deps.sh" clang libclang-rt-dev
build="${ROZUZORO_FUZZ_BUILD_DIR:-$here/build-fuzz}"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DROZUZORO_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

. "$here/scripts/sanitizer-env.sh"
export QT_QPA_PLATFORM=offscreen
status=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  crashes="$build/crashes/$t"
  mkdir -p "$corpus" "$crashes"
  while IFS= read -r seed; do
    [ -n "$seed" ] || continue
    if [ -d "$seed" ]; then cp -n "$seed"/* "$corpus"/ 2>/dev/null || true; else cp -n "$seed" "$corpus"/; fi
  done <"$build/tests/fuzz/fuzz_$t.seeds"
  echo "== fuzz_$t for ${seconds}s"
  # Leaks are left to the sanitizer build of the suite: checking them after every input costs
  # most of the speed.
  if ! "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -detect_leaks=0 \
       -max_len=65536 -artifact_prefix="$crashes/" "$corpus" >"$build/fuzz_$t.log" 2>&1; then
    echo "fuzz_$t found a problem: see $build/fuzz_$t.log and $crashes/"
    status=1
  fi
  tail -n 3 "$build/fuzz_$t.log"
done
exit $status
