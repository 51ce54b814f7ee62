#!/usr/bin/env bash
# Makes the README's and the software centres' screenshots with the game's own capture:
# scripts/screenshots.sh [build-dir]  (build by default, built already) writes
# docs/screenshots/menu.png, play.png and stats.png. A copy of the game plays one
# scripted game full screen on a private 1280x1024 display, on a fake clock with a fixed
# seed, so the pictures come out the same on every run. The texts follow the locale it
# is run under (the original Finnish under C, the default). Then the menu in each
# language, menu-<lang>.png (menu-fi.png the original), in the smallest window the game
# opens, 422x348, where every line has to fit.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bin="${1:-build}/bin"
out="$root/docs/screenshots"
[ -x "$bin/kelvaro" ] || { echo "$bin/kelvaro: not built (cmake --build ${1:-build})" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A copy the game can write to keeps its files beside itself: the build tree stays as it is.
cp -r "$bin/kelvaro" "$bin/objects" "$bin/textures" "$bin"/intro*.txt "$work/"
if [ -d "$bin/locale" ]; then cp -r "$bin/locale" "$work/"; fi

# A high-score table of our own players, low enough at the bottom for the scripted score.
row() { # NAME SCORE: a 24-byte record, a short string of up to 16 characters and a score
  local name="$1" score="$2" byte
  printf "\\$(printf %03o "${#name}")%s" "$name"
  head -c $((19 - ${#name})) /dev/zero
  for byte in 0 8 16 24; do printf "\\$(printf %03o $(((score >> byte) & 255)))"; done
}
{
  row Aino 900; row Eero 750; row Helmi 600; row Ilmari 450; row Kaisa 300
  row Lauri 200; row Mikko 120; row Noora 60; row Onni 20; row Sanni 5
} >"$work/score.dat"

# Virtual keys: 8 Backspace, 13 Enter, 27 Escape, 32 Space (fire). Leave the intro, start
# a game, fire a short burst, drift down among the buildings with the laser charging,
# fire at the flies there, end the game with Escape, type "Kelvaro" over "Pelaaja", quit.
{
  printf 'frame %s\n' '65 key 27' '150 key 13' '197 hold 32' '240 release 32' \
    '1880 hold 32' '1900 release 32' '1901 key 27'
  for frame in $(seq 1990 1996); do echo "frame $frame key 8"; done
  printf 'frame %s\n' '1997 key 75 shift' '1998 key 69' '1999 key 76' '2000 key 86' \
    '2001 key 65' '2002 key 82' '2003 key 79' '2040 key 13' '2041 key 13' '2080 key 27' \
    '2081 key 27'
} >"$work/script.txt"

# The menu at a pulse's peak; the beam on a fly; the table with the new name in green.
(cd "$work" && env -u DISPLAY HOME="$work" XDG_DATA_HOME="$work/data" LC_ALL="${LC_ALL:-C}" \
  timeout 300 bash "$root/scripts/with-display.sh" ./kelvaro --fullscreen --no-sound --seed 2 \
  --clock-step 50 --script script.txt --messages-to-stderr \
  --capture-at 143:menu.png --capture-at 1888:play.png --capture-at 2030:stats.png)
mkdir -p "$out"
cp "$work/menu.png" "$work/play.png" "$work/stats.png" "$out/"

printf 'frame 65 key 27\n' >"$work/menu-script.txt"
for language in fi $(grep -v '^#' "$root/po/LINGUAS"); do
  printf '[Settings]\r\nWindowWidth=422\r\nWindowHeight=348\r\n' >"$work/peli.ini"
  (cd "$work" && env -u DISPLAY HOME="$work" XDG_DATA_HOME="$work/data" LC_ALL=C \
    LANGUAGE="$language" timeout 120 bash "$root/scripts/with-display.sh" ./kelvaro --windowed \
    --no-sound --seed 2 --clock-step 50 --frames 150 --script menu-script.txt \
    --messages-to-stderr --capture-at "143:menu-$language.png")
  cp "$work/menu-$language.png" "$out/"
done
ls -l "$out"

# The settings panel, in Finnish and in English: Tab on the menu, Right on the group's
# row to the Controls group, a step of the mouse's sensitivity; captured at 640x480 in a
# window, the smallest the game is played at.
panel() { # LANGUAGE FILE
  rm -f "$work/peli.ini" "$work/panel.png"
  printf '[Settings]\r\nResolution=0\r\nFullScreen=0\r\nWindowWidth=640\r\nWindowHeight=480\r\nLanguage=%s\r\n' \
    "$1" >"$work/peli.ini"
  printf 'frame %s\n' '65 key 27' '100 key 9' '110 key 39' '112 key 40' '113 key 40' \
    '114 key 39' '150 key 27' '151 key 27' '152 key 27' >"$work/panel.txt"
  (cd "$work" && env -u DISPLAY HOME="$work" XDG_DATA_HOME="$work/data" LC_ALL=C \
    timeout 300 bash "$root/scripts/with-display.sh" ./kelvaro --no-sound --seed 2 \
    --clock-step 50 --script panel.txt --messages-to-stderr --capture-at 143:panel.png)
  cp "$work/panel.png" "$out/$2"
}
panel fi settings-fi.png
panel en settings-en.png
ls -l "$out"/settings-*.png
