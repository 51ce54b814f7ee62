#!/usr/bin/env bash
# Pixel comparison of a drawing change: records the benchmark's two-minute game
# (bench/two-minute-game.txt, as scripts/bench-game.sh does), replays it full screen on a
# private 1280x1024 display twice, once with OPTIONS (the development options that turn
# a drawing saving off, such as "--sky-first") and once without, capturing every EVERY-th
# frame, and prints how each captured pair differs (kelvaro-framediff).
#
#   bash scripts/compare-frames.sh "OPTIONS" [EVERY]
#
# KELVARO_BIN=FOLDER: the built game (default build/bin, which must hold kelvaro and
# kelvaro-framediff). KEEP=FOLDER keeps the captures there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
options="${1:?usage: compare-frames.sh OPTIONS [EVERY]}"
every="${2:-250}"
bin="${KELVARO_BIN:-$root/build/bin}"
for program in kelvaro kelvaro-framediff; do
  [ -x "$bin/$program" ] || { echo "no $program in $bin" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$bin" "$work/game"
printf '[Settings]\r\nInvMouse=0\r\nResolution=3\r\nFullScreen=1\r\nWindowWidth=422\r\nWindowHeight=348\r\n' \
  >"$work/game/peli.ini"

captures() { # prefix
  local frame
  for frame in $(seq "$every" "$every" 7700); do
    printf -- '--capture-at %s:%s%05d.png ' "$frame" "$1" "$frame"
  done
}

export work root options
# shellcheck disable=SC2046
DISPLAY= bash scripts/with-display.sh bash -c '
  set -euo pipefail
  cd "$work/game"
  ./kelvaro --windowed --script "$root/bench/two-minute-game.txt" --clock-step 16 --seed 7 \
    --messages-to-stderr --record game.kdm
  ./kelvaro --fullscreen --timedemo game.kdm $1 >/dev/null
  ./kelvaro --fullscreen $options --timedemo game.kdm $2 >/dev/null' \
  compare "$(captures "$work/new-")" "$(captures "$work/old-")"

pairs=()
for new in "$work"/new-*.png; do
  pairs+=("$new" "${new/new-/old-}")
done
"$bin/kelvaro-framediff" "${pairs[@]}"
if [ -n "${KEEP:-}" ]; then
  mkdir -p "$KEEP"
  cp "$work"/*.png "$KEEP/"
fi
