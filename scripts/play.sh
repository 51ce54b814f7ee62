#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Extra arguments go to the game
# (for example --windowed).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/deps.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/bin/kelvaro "$@"
