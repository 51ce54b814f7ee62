#!/usr/bin/env bash
# Installs what is missing, checks the layering and the formatting, builds (warnings
# are errors) and runs every test: the normal build with every
# suite (the whole-program games included), the Debian package built twice (the same bytes), linted, installed,
# played and removed (as root), then the unit and integration suites again
# under AddressSanitizer + UndefinedBehaviorSanitizer, then a short run of every fuzzer.
# Sized to finish well within half an hour on a 2-core machine. JOBS=N limits the
# parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/deps.sh
jobs="${JOBS:-$(nproc)}"
export JOBS="$jobs"
stage_start=$SECONDS
stage() {
  echo "== $1 (after $((SECONDS - stage_start)) s) =="
}

stage "layers and format"
bash scripts/check-layers.sh
bash scripts/check-format.sh

stage "normal build"
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARO_WERROR=ON \
  -DKELVARO_TESTS=ON -DKELVARO_BENCH=ON
stage "all suites"
bash scripts/with-display.sh ctest --test-dir build --output-on-failure -j "$jobs"

stage "Debian package: build twice and compare, lint, install, play, remove"
bash scripts/test-package.sh

# Whole games under the sanitizers take many times their normal wall time, and the code
# they drive is reached piece by piece by the unit and integration suites; they run
# above, once.
stage "sanitizer build"
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DKELVARO_SANITIZE=ON \
  -DKELVARO_BENCH=OFF -DKELVARO_E2E=OFF -DKELVARO_WERROR=ON
stage "unit and integration suites under the sanitizers"
# intercept_tls_get_addr=0: the leak checker of GCC 12's runtime can take a freshly
# allocated thread-local block for an old glibc's header and read past it, which ends a
# passing test with "Tracer caught signal 11" now and then; glibc's own TLS bookkeeping
# keeps those blocks reachable for the checker without the interception.
ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions="$root/tests/lsan.supp" \
  bash scripts/with-display.sh ctest --test-dir build-asan --output-on-failure -j "$jobs"

stage "fuzzing (short, bounded run of every target; scripts/fuzz.sh runs longer)"
bash scripts/fuzz.sh 20
stage "done"
