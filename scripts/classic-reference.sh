#!/usr/bin/env bash
# Makes the reference frames of the classic look (tests/data/classic/*.png), which
# tests/e2e/ClassicLookTest.cpp compares the program's frames with pixel for pixel:
# scripts/classic-reference.sh [bin-dir]  (build/bin by default). Run it with the program
# of a commit whose classic screens are known right (the original's), on the rasteriser
# the tests run on (Mesa's llvmpipe under scripts/with-display.sh); the script and the
# options must stay those of the test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$(cd "${1:-$root/build/bin}" && pwd)"
out="$root/tests/data/classic"
[ -x "$bin/kelvaro" ] || { echo "$bin/kelvaro: not built" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$bin/kelvaro" "$bin/objects" "$bin/textures" "$bin"/intro*.txt "$work/"
printf '[Settings]\r\nClassic=1\r\nWindowWidth=320\r\nWindowHeight=240\r\n' >"$work/peli.ini"
printf 'frame %s\n' '5 key 27' '28 key 40' '31 key 38' '32 key 13' '60 hold 32' \
  '245 release 32' '246 key 27' '300 key 27' '301 key 27' >"$work/script.txt"
(cd "$work" && env -u DISPLAY HOME="$work" XDG_DATA_HOME="$work/data" LC_ALL=C \
  timeout 120 bash "$root/scripts/with-display.sh" ./kelvaro --windowed --no-sound --seed 3 \
  --clock-step 50 --script script.txt --frames 320 --messages-to-stderr \
  --capture-at 30:menu.png --capture-at 120:play.png --capture-at 240:empty.png \
  --capture-at 290:stats.png)
mkdir -p "$out"
cp "$work"/{menu,play,empty,stats}.png "$out/"
ls -l "$out"
