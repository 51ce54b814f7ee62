#!/usr/bin/env bash
# Installs what is missing, builds what playing needs, and starts the game. Extra
# arguments go to the game (for example --windowed).
#
# Only the game, its generated content and its text catalogues are built (the target
# kelvaro-play), not the tools, tests and benchmarks. A fresh build folder is configured
# without tests and benchmarks, so playing needs none of their packages; a folder that
# exists already keeps its options (scripts/test.sh turns tests on in it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/deps.sh --play
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ ! -f build/CMakeCache.txt ]; then
  options+=(-DKELVARO_TESTS=OFF -DKELVARO_BENCH=OFF)
fi
TARGETS=kelvaro-play bash scripts/build.sh build "${options[@]}"
exec build/bin/kelvaro "$@"
