#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release (in build-bench/) and runs
# every one of them, under a private display where there is none (the text benchmarks
# draw with GL); then prints all their summary lines (figures and the ratios measured in
# the same run) together. Extra arguments go to every benchmark program, for example
# --benchmark_filter=BaseScan or --benchmark_repetitions=3.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/deps.sh
bash scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DKELVARO_TESTS=OFF -DKELVARO_BENCH=ON

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# Each case runs five times, interleaved with the others, and the summary takes the
# fastest run: other work on the machine only ever adds time.
args=(--benchmark_repetitions=5 --benchmark_enable_random_interleaving=true "$@")
export KELVARO_BENCH_LOG="$log"
bash scripts/with-display.sh bash -c '
  set -euo pipefail
  for name in Collision W3dLoad Texture Text Overlay Sound; do
    echo "== bench_$name"
    "build-bench/bin/bench_$name" "$@" | tee -a "$KELVARO_BENCH_LOG"
  done' bench "${args[@]}"

echo
echo "== Summary ($(nproc) cores, $(uname -m))"
grep '^\* ' "$log" || true
