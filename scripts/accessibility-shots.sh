#!/usr/bin/env bash
# Makes the screenshots of the readable look and the accessibility settings with the
# game's own capture, in English: scripts/accessibility-shots.sh [build-dir] (build by
# default, built already) writes docs/screenshots/menu-readable-en.png (the menu on its
# band, the selection marked), high-contrast-en.png (the settings panel at 150 % with high
# contrast), arrow-en.png (the arrow pointing back to the base) and captions-en.png (the
# last seconds with the laser drained, captions on). Each is one scripted run in an
# 800x600 window on a private display, on a fake clock with a fixed seed, so the pictures
# come out the same on every run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bin="${1:-build}/bin"
out="$root/docs/screenshots"
[ -x "$bin/kelvaro" ] || { echo "$bin/kelvaro: not built (cmake --build ${1:-build})" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shoot SETTINGS SCRIPT FRAME:NAME...: one run from a fresh copy with these settings
# lines and this input script (one "frame N ..." line each), capturing the frames named.
shoot() {
  local settings="$1" script="$2" capture=() last=0 shot frame
  shift 2
  rm -rf "$work/run"
  mkdir "$work/run"
  cp -r "$bin/kelvaro" "$bin/objects" "$bin/textures" "$bin"/intro*.txt "$work/run/"
  if [ -d "$bin/locale" ]; then cp -r "$bin/locale" "$work/run/"; fi
  printf '[Settings]\r\nLanguage=en\r\nWindowWidth=800\r\nWindowHeight=600\r\n%s' \
    "$settings" >"$work/run/peli.ini"
  printf '%s\n' "$script" >"$work/run/script.txt"
  for shot in "$@"; do
    frame="${shot%%:*}"
    capture+=(--capture-at "$frame:${shot#*:}")
    [ "$frame" -gt "$last" ] && last="$frame"
  done
  (cd "$work/run" && env -u DISPLAY HOME="$work/run" XDG_DATA_HOME="$work/run/data" LC_ALL=C \
    timeout 600 bash "$root/scripts/with-display.sh" ./kelvaro --windowed --no-sound --seed 2 \
    --clock-step 50 --script script.txt --messages-to-stderr --frames $((last + 1)) \
    "${capture[@]}")
  for shot in "$@"; do cp "$work/run/${shot#*:}" "$out/"; done
}

# Virtual keys: 9 Tab, 13 Enter, 27 Escape, 32 Space (fire), 40 Down.
# The menu, the selection moved down to the resolution entry.
shoot "" "$(printf 'frame %s\n' '5 key 27' '40 key 40' '41 key 40')" 60:menu-readable-en.png

# The settings panel at 150 % with high contrast, the text size row selected.
shoot $'TextSize=150\r\nHighContrast=1\r\n' \
  "$(printf 'frame %s\n' '5 key 27' '40 key 9' '42 key 40' '43 key 40' '44 key 40' '45 key 40')" \
  60:high-contrast-en.png

# Start a game and turn away from the building until it is out of view.
shoot "" "$(printf 'frame %s\n' '5 key 27' '30 key 13' '60 move 400 300' '61 move 700 300' \
  '62 move 700 300')" 110:arrow-en.png

# A whole game with captions: the laser held from shortly before the last ten seconds
# until it is drained, the seconds counting down.
shoot $'Captions=1\r\n' "$(printf 'frame %s\n' '5 key 27' '30 key 13' '2210 hold 32')" \
  2415:captions-en.png
ls -l "$out"
