#!/usr/bin/env bash
# Makes the screenshots of the pause and of the ending with the game's own capture, in
# Finnish and in English: scripts/screenshots-ending.sh [build-dir] (build by default,
# built already) writes docs/screenshots/pause-fi.png, pause-en.png, timeup-fi.png,
# timeup-en.png, table-fi.png and table-en.png. As scripts/screenshots.sh does, a copy of
# the game plays one scripted game full screen on a private 1280x1024 display, on a fake
# clock with a fixed seed, so the pictures come out the same on every run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bin="${1:-build}/bin"
out="$root/docs/screenshots"
[ -x "$bin/kelvaro" ] || { echo "$bin/kelvaro: not built (cmake --build ${1:-build})" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A table of our own players that a short first game does not reach: the table's screen
# then says how far the score was from it.
row() { # NAME SCORE: a 24-byte record, a short string of up to 16 characters and a score
  local name="$1" score="$2" byte
  printf "\\$(printf %03o "${#name}")%s" "$name"
  head -c $((19 - ${#name})) /dev/zero
  for byte in 0 8 16 24; do printf "\\$(printf %03o $(((score >> byte) & 255)))"; done
}

# Frames are 100 ms of the fake clock. Virtual keys: 13 Enter, 27 Escape, 32 Space (fire),
# 40 Down, 80 P. Leave the intro, start a game (about frame 170), fire to the end, pause at
# frame 300 and move to "Ohjaimet", resume at 330; the two minutes run out about frame
# 1400 and the table shows from about 1420; leave it and quit.
script='frame 65 key 27
frame 150 key 13
frame 197 hold 32
frame 1390 release 32
frame 300 key 80
frame 310 key 40
frame 330 key 80
frame 1470 key 13
frame 1510 key 27
frame 1511 key 27'

for lang in fi en; do
  dir="$work/$lang"
  mkdir -p "$dir"
  # A copy the game can write to keeps its files beside itself: the build tree stays as it is.
  cp -r "$bin/kelvaro" "$bin/objects" "$bin/textures" "$bin"/intro*.txt "$dir/"
  if [ -d "$bin/locale" ]; then cp -r "$bin/locale" "$dir/"; fi
  {
    row Aino 9000; row Eero 7500; row Helmi 6000; row Ilmari 4500; row Kaisa 3600
    row Lauri 3000; row Mikko 2600; row Noora 2300; row Onni 2100; row Sanni 2000
  } >"$dir/score.dat"
  echo "$script" >"$dir/script.txt"
  language=""
  [ "$lang" = en ] && language=en
  (cd "$dir" && env -u DISPLAY HOME="$dir" XDG_DATA_HOME="$dir/data" LC_ALL=C \
    LANGUAGE="$language" timeout 300 bash "$root/scripts/with-display.sh" ./kelvaro \
    --fullscreen --no-sound --seed 2 --clock-step 100 --script script.txt \
    --messages-to-stderr --capture-at "315:pause-$lang.png" \
    --capture-at "1405:timeup-$lang.png" --capture-at "1450:table-$lang.png")
  mkdir -p "$out"
  cp "$dir/pause-$lang.png" "$dir/timeup-$lang.png" "$dir/table-$lang.png" "$out/"
done
ls -l "$out"
