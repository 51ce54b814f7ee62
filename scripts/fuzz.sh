#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a while on its
# seed corpus: scripts/fuzz.sh [seconds (default 60)] [target...] (default: all fuzz_*).
# New inputs go to build-fuzz/corpus/<target>/, crashes to build-fuzz/artifacts/<target>/;
# the seeds in fuzz/corpus/ are only read.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="$root/build-fuzz"

bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKELVARO_FUZZ=ON -DKELVARO_TESTS=OFF -DKELVARO_BENCH=OFF >/dev/null

targets=("$@")
if ((${#targets[@]} == 0)); then
  for exe in "$build"/bin/fuzz_*; do targets+=("$(basename "$exe")"); done
fi

# Leaks inside system libraries that we cannot fix are the sanitizer suites' own list.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp}"

status=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  artifacts="$build/artifacts/$t"
  mkdir -p "$corpus" "$artifacts"
  echo "== $t: ${seconds}s"
  if ! "$build/bin/$t" "$corpus" "$root/fuzz/corpus/$t" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" 2>"$build/$t.log"; then
    echo "$t: FOUND A PROBLEM, see $build/$t.log and $artifacts/" >&2
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$t.log" || true
done
exit $status
