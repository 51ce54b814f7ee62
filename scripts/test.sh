#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, then the
# whole suite again under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/deps.sh
jobs="$(nproc)"

bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
bash scripts/with-display.sh ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build =="
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DKELVARO_SANITIZE=ON -DKELVARO_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions="$root/tests/lsan.supp" \
  bash scripts/with-display.sh ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzzing (short, bounded run of every target; scripts/fuzz.sh runs longer) =="
bash scripts/fuzz.sh 20
