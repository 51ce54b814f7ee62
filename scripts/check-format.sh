#!/usr/bin/env bash
# check-format.sh -- fails when a source file differs from what clang-format makes of it
# with the repository's .clang-format (fix with: clang-format -i FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
echo "check-format: every source file as clang-format writes it"
