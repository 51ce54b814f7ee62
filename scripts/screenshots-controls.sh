#!/usr/bin/env bash
# Makes the controls screen's screenshots with the game's own capture, as screenshots.sh
# makes the others: scripts/screenshots-controls.sh [build-dir]  (build by default,
# built already) writes docs/screenshots/controls-en.png, controls-fi.png and
# hints-en.png (the first game's strip of the essential controls). A copy of
# the game opens the controls screen from the menu (F1), swaps a key and waits for the
# next one, on a private 1280x1024 display on a fake clock, once in English and once in
# the original Finnish.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bin="${1:-build}/bin"
out="$root/docs/screenshots"
[ -x "$bin/kelvaro" ] || { echo "$bin/kelvaro: not built (cmake --build ${1:-build})" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$bin/kelvaro" "$bin/objects" "$bin/textures" "$bin"/intro*.txt "$work/"
if [ -d "$bin/locale" ]; then cp -r "$bin/locale" "$work/"; fi

# Virtual keys: 27 Escape, 112 F1, 40 Down, 39 Right, 13 Enter, 69 E. Leave the intro,
# open the controls screen, put E on thrust's second slot (swapped with Up, told under
# the rows), then down to roll left's second slot and wait for a key there.
printf 'frame %s\n' '65 key 27' '100 key 112' '104 key 39' '106 key 13' '108 key 69' \
  '118 key 40' '119 key 40' '121 key 13' '150 key 27' '151 key 27' '152 key 27' '153 key 27' \
  >"$work/script.txt"

for lang in en fi; do
  rm -f "$work/peli.ini"
  (cd "$work" && env -u DISPLAY HOME="$work" XDG_DATA_HOME="$work/data" \
    XDG_CONFIG_HOME="$work/config" LANGUAGE="$lang" LC_ALL=C.UTF-8 \
    timeout 300 bash "$root/scripts/with-display.sh" ./kelvaro --fullscreen --no-sound --seed 2 \
    --clock-step 50 --script script.txt --messages-to-stderr --frames 160 \
    --capture-at "114:controls-swap-$lang.png" --capture-at "130:controls-$lang.png")
done
# A first game in English: leave the intro, start, and the strip shows at the bottom.
printf 'frame %s\n' '65 key 27' '100 key 13' '200 key 27' '240 key 13' '280 key 27' '281 key 27' \
  >"$work/play.txt"
rm -f "$work/peli.ini"
(cd "$work" && env -u DISPLAY HOME="$work" XDG_DATA_HOME="$work/data" \
  XDG_CONFIG_HOME="$work/config" LANGUAGE=en LC_ALL=C.UTF-8 \
  timeout 300 bash "$root/scripts/with-display.sh" ./kelvaro --fullscreen --no-sound --seed 2 \
  --clock-step 50 --script play.txt --messages-to-stderr --frames 300 \
  --capture-at "160:hints-en.png")
mkdir -p "$out"
cp "$work/controls-en.png" "$work/controls-fi.png" "$work/hints-en.png" "$out/"
ls -l "$out"/controls-*.png "$out"/hints-en.png
