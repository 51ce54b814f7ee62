#!/usr/bin/env bash
# CheckLayersTest.sh SCRIPT -- scripts/check-layers.sh on small trees: a clean tree
# passes, in a git checkout or not; each way an include used to slip past is refused
# (a file git does not know, a quoted GL header in the rules, a relative include that
# climbs into another layer); a build tree's files are not the project's.
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree whose every include is allowed.
clean_tree() {
  local t=$1
  mkdir -p "$t"/game/rules "$t"/game/draw "$t"/world "$t"/tests
  printf '#include "game/rules/GameState.h"\n#include "world/T3DWorld.h"\n#include "Building.h"\n' \
    > "$t"/game/rules/Building.cpp
  printf '#pragma once\n' > "$t"/game/rules/Building.h
  printf '#pragma once\n' > "$t"/game/rules/GameState.h
  printf '#include <GL/gl.h>\n#include "game/rules/GameState.h"\n#include "../rules/Building.h"\n' \
    > "$t"/game/draw/DrawScreens.cpp
  printf '#pragma once\n' > "$t"/game/draw/DrawScreens.h
  printf '#pragma once\n#include <vector>\n' > "$t"/world/T3DWorld.h
  printf '#include "game/draw/DrawScreens.h"\n#include <SDL.h>\n' > "$t"/tests/AnyTest.cpp
}

# expect NAME STATUS TEXT TREE: check-layers on TREE exits with STATUS and says TEXT.
expect() {
  local name=$1 want=$2 text=$3 tree=$4 out status
  out=$(bash "$script" "$tree" 2>&1)
  status=$?
  if [[ $status -ne $want || $out != *"$text"* ]]; then
    echo "FAIL $name: exit $status (wanted $want), output:"
    echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

t=$work/clean
clean_tree "$t"
expect "a clean tree passes outside a git checkout" 0 "every include of 7 files" "$t"

t=$work/git
clean_tree "$t"
git -C "$t" init -q && git -C "$t" add -A &&
  git -C "$t" -c user.name=t -c user.email=t@t commit -qm tree || exit 1
expect "a clean git checkout passes" 0 "within its layer" "$t"
printf '#include "engine/Ombrix.h"\n' > "$t"/game/rules/NotYetAdded.cpp
mkdir -p "$t"/engine && printf '#pragma once\n' > "$t"/engine/Ombrix.h
expect "a file git does not know is checked" 1 \
  "game/rules/NotYetAdded.cpp:1: game/rules may not include engine/Ombrix.h" "$t"

t=$work/quoted
clean_tree "$t"
printf '#include <vector>\n#include "GL/gl.h"\n' > "$t"/game/rules/Simulation.cpp
expect "a quoted GL header in the rules is refused" 1 \
  "game/rules/Simulation.cpp:2: game/rules may not include GL/gl.h" "$t"

t=$work/relative
clean_tree "$t"
printf '#include "../draw/DrawScreens.h"\n' > "$t"/game/rules/Controls.cpp
expect "a relative include into a higher layer is refused" 1 \
  "game/rules/Controls.cpp:1: game/rules may not include ../draw/DrawScreens.h" "$t"

t=$work/several
clean_tree "$t"
printf '#include "../draw/DrawScreens.h"\n' > "$t"/game/rules/Controls.cpp
printf '# include <SDL.h>\n' > "$t"/world/W3dReader.cpp
expect "every violation is named, one status for all" 1 "2 include(s) against the layer table" "$t"

t=$work/build
clean_tree "$t"
mkdir -p "$t"/build-asan/game/rules "$t"/.cache/game/rules
touch "$t"/build-asan/CMakeCache.txt
printf '#include <SDL.h>\n' > "$t"/build-asan/game/rules/Generated.cpp
printf '#include <SDL.h>\n' > "$t"/.cache/game/rules/Cached.cpp
expect "build trees and hidden folders are not checked" 0 "every include of 7 files" "$t"

mkdir -p "$work"/empty
expect "a tree without sources is an error, not a pass" 2 "no C or C++ source files" "$work"/empty

if [[ $failures -ne 0 ]]; then
  echo "$failures case(s) failed"
  exit 1
fi
