#!/usr/bin/env bash
# check-layers.sh -- fails when a source file includes from a layer its own may not
# reach. The table below is the one place the allowed dependencies are written down
# (docs/architecture.md draws the same picture); a layer always reaches itself, and
# folders not in the table (tests, bench, fuzz) may include anything.
set -euo pipefail
cd "$(dirname "$0")/.."

# layer: the project folders it may include from.
layers='
platform/core:
platform/sdl: platform/core
util: platform/core
renderkit: util platform/core platform/sdl
world: renderkit util platform/core platform/sdl
engine: world renderkit util platform/core platform/sdl
game/rules: world renderkit util platform/core
audio: util platform/core
game/draw: game/rules engine world renderkit util platform/core platform/sdl
game/demo: game/rules engine world renderkit util platform/core platform/sdl
game/sound: audio game/draw game/rules engine world renderkit util platform/core platform/sdl
game/shell: game/sound audio game/draw game/demo game/rules engine world renderkit util platform/core platform/sdl
content: platform/core platform/sdl
tools: game/draw game/rules engine world renderkit util platform/core platform/sdl
'
# Outside libraries (a header's leading path) and the layers that may include them.
externals='
SDL: platform/sdl
ft2build fontconfig/: platform/sdl
png zlib: platform/core renderkit
jpeglib: platform/core renderkit
GL/: renderkit world engine game/draw game/shell tools
AL/: audio
sndfile: audio content
ogg/: content
'

git ls-files '*.cpp' '*.h' | xargs grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' |
  awk -v layers="$layers" -v externals="$externals" '
  BEGIN {
    n = split(layers, rows, "\n")
    for (i = 1; i <= n; i++) {
      if (split(rows[i], kv, ":") < 2) continue
      known[kv[1]] = 1
      reach[kv[1] SUBSEP kv[1]] = 1
      m = split(kv[2], deps, " ")
      for (j = 1; j <= m; j++) reach[kv[1] SUBSEP deps[j]] = 1
    }
    n = split(externals, rows, "\n")
    for (i = 1; i <= n; i++) {
      if (split(rows[i], kv, ":") < 2) continue
      m = split(kv[1], heads, " ")
      k = split(kv[2], users, " ")
      for (j = 1; j <= m; j++) {
        ext[heads[j]] = 1
        for (u = 1; u <= k; u++) extok[heads[j] SUBSEP users[u]] = 1
      }
    }
  }
  # The table entry that holds Path: the longest one that is a prefix of it.
  function layer_of(path,   l, best) {
    best = ""
    for (l in known)
      if (index(path, l "/") == 1 && length(l) > length(best)) best = l
    return best
  }
  {
    file = substr($0, 1, index($0, ":") - 1)
    layer = layer_of(file)
    if (layer == "") next
    match($0, /["<][^">]+[">]/)
    target = substr($0, RSTART + 1, RLENGTH - 2)
    if (substr($0, RSTART, 1) == "\"") {
      owner = layer_of(target)
      if (owner != "" && !((layer SUBSEP owner) in reach)) bad(file, layer, target)
    } else {
      for (h in ext)
        if (index(target, h) == 1 && !((h SUBSEP layer) in extok)) bad(file, layer, target)
    }
  }
  function bad(file, layer, target) {
    printf "%s: %s may not include %s\n", file, layer, target > "/dev/stderr"
    failures++
  }
  END {
    if (failures) {
      printf "check-layers: %d include(s) against the layer table\n", failures > "/dev/stderr"
      exit 1
    }
    print "check-layers: every include within its layer'"'"'s allowed set"
  }'
