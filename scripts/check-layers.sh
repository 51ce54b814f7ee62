#!/usr/bin/env bash
# check-layers.sh [ROOT] -- fails when a source file includes from a layer its own may
# not reach. The table below is the one place the allowed dependencies are written down
# (docs/architecture.md draws the same picture); a layer always reaches itself, and
# folders not in the table (tests, bench, fuzz) may include anything. The build enforces
# the same through each library's links; this check names the file and line at once.
#
# Every C and C++ file under ROOT (the repository by default) is read, whether git knows
# it or not; build trees (any folder holding a CMakeCache.txt) and hidden folders are
# left out. An include is taken as the compiler takes it: a quoted name first beside
# the including file ("../draw/DrawScreens.h" and "Local.h" resolve there), then from
# the root; a name that is no project folder is an outside library's header, quoted or
# not ("GL/gl.h" is OpenGL either way). Exit status 0: every include allowed; 1: some
# are not (each one named); 2: nothing to check or a bad argument.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
if [[ $# -gt 1 || ! -d $root ]]; then
  echo "usage: check-layers.sh [ROOT]  (ROOT: a source tree, the repository by default)" >&2
  exit 2
fi
cd "$root"

# layer: the project folders it may include from.
layers='
platform/core:
platform/sdl: platform/core
util: platform/core
renderkit: util platform/core platform/sdl
world: util platform/core
world/gl: world renderkit util platform/core platform/sdl
engine: world/gl world renderkit util platform/core platform/sdl
game/rules: world util platform/core
audio: util platform/core
game/draw: game/rules engine world/gl world renderkit util platform/core platform/sdl
game/demo: game/rules engine world renderkit util platform/core platform/sdl
game/sound: audio game/draw game/rules engine world renderkit util platform/core platform/sdl
game/shell: game/sound audio game/draw game/demo game/rules engine world renderkit util platform/core platform/sdl
content: platform/core platform/sdl
tools: game/draw game/rules engine world/gl world renderkit util platform/core platform/sdl
'
# Outside libraries (a header's leading path) and the layers that may include them.
externals='
SDL: platform/sdl
ft2build fontconfig/: platform/sdl
png zlib: platform/core renderkit
jpeglib: platform/core renderkit
GL/: renderkit world/gl engine game/draw game/shell tools
AL/: audio
sndfile: audio content
ogg/: content
'

# The files, NUL-separated, as ./path so that awk never takes one for an assignment.
files=()
while IFS= read -r -d '' f; do files+=("$f"); done < <(
  find . \( -type d \( -name '.?*' -o -exec test -e '{}/CMakeCache.txt' \; \) -prune \) -o \
    -type f \( -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.cxx' -o -name '*.h' \
    -o -name '*.hh' -o -name '*.hpp' -o -name '*.hxx' -o -name '*.inl' \) -print0 | sort -z)
if [[ ${#files[@]} -eq 0 ]]; then
  echo "check-layers: no C or C++ source files under $(pwd)" >&2
  exit 2
fi

status=0
awk -v layers="$layers" -v externals="$externals" '
  BEGIN {
    # The files of the tree, for resolving quoted names beside the including file.
    for (i = 1; i < ARGC; i++) have[substr(ARGV[i], 3)] = 1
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
  # Path with "." and ".." steps taken; a path that climbs out of the root keeps a
  # leading "../", which no layer matches.
  function normal(path,   parts, n, i, out, k) {
    n = split(path, parts, "/")
    k = 0
    for (i = 1; i <= n; i++) {
      if (parts[i] == "" || parts[i] == ".") continue
      if (parts[i] == ".." && k > 0 && out[k] != "..") { k--; continue }
      out[++k] = parts[i]
    }
    path = ""
    for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
    return path
  }
  function bad(target) {
    printf "%s:%d: %s may not include %s\n", file, FNR, layer, target > "/dev/stderr"
    failures++
  }
  FNR == 1 {
    file = substr(FILENAME, 3)
    layer = layer_of(file)
    dir = file; sub(/\/?[^\/]*$/, "", dir)
  }
  layer != "" && /^[ \t]*#[ \t]*include[ \t]*["<]/ {
    if (!match($0, /["<][^">]+[">]/)) next
    quoted = substr($0, RSTART, 1) == "\""
    target = substr($0, RSTART + 1, RLENGTH - 2)
    path = target
    # A quoted name is looked for beside the including file first.
    if (quoted) {
      beside = normal((dir == "" ? "" : dir "/") target)
      if (target ~ /^\.\.?\// || (beside in have)) path = beside
    }
    path = normal(path)
    if (path ~ /^\.\.\//) { bad(target " (outside the tree)"); next }
    owner = layer_of(path)
    if (owner != "") {
      if (!((layer SUBSEP owner) in reach)) bad(target)
      next
    }
    for (h in ext)
      if (index(target, h) == 1 && !((h SUBSEP layer) in extok)) bad(target)
  }
  END {
    if (failures) {
      printf "check-layers: %d include(s) against the layer table\n", failures > "/dev/stderr"
      exit 1
    }
    printf "check-layers: every include of %d files within its layer'"'"'s allowed set\n", ARGC - 1
  }' "${files[@]}" || status=$?
exit "$status"
