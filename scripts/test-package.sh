#!/usr/bin/env bash
# The Debian package as a player gets it: scripts/test-package.sh [build-dir]
# Builds it (scripts/package.sh) twice, in two build folders with another time zone,
# locale and umask the second time, and fails unless both are the same bytes, naming the
# first member that differs. Then checks its control data and layout, lints it, installs
# it for real with apt-get, checks the installed manual page, desktop entry and metainfo,
# plays a short scripted game with /usr/games/kelvaro on a private display with a
# temporary HOME (the saves must land in $HOME/.local/share/kelvaro/), then removes and
# purges it and checks that nothing of it is left. Installing needs root (or sudo).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
dir="${1:-build-package}"
app=io.github.kelvaro.Kelvaro

fail() {
  echo "test-package: FAILED: $*" >&2
  exit 1
}
step() { echo "== $*"; }
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

work="$(mktemp -d)"
installed=""
cleanup() {
  if [ -n "$installed" ]; then $sudo dpkg --purge kelvaro >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The only package in a build folder, as an absolute path.
package_in() {
  local found=("$1"/kelvaro_*.deb)
  [ ${#found[@]} -eq 1 ] && [ -f "${found[0]}" ] || fail "expected one package in $1, found: ${found[*]}"
  echo "$(cd "$(dirname "${found[0]}")" && pwd)/$(basename "${found[0]}")"
}

# Prints what first differs between two packages: an ar member's header or bytes, then
# inside a differing archive the first entry whose listing (name, mode, owner, size,
# time) or contents differ; failing all that, the first differing byte.
first_difference() {
  local a="$1" b="$2" member
  # The first line where two listings differ, as "< first > second".
  first_line() { paste -d '\n' "$1" "$2" | awk 'NR % 2 { x = $0; next } x != $0 { print "<", x, ">", $0; exit }'; }
  for side in a b; do mkdir -p "$work/diff/$side"; done
  # Names, modes, owners and dates of the members; a size follows from the contents.
  headers() { ar tv "$1" | awk '{ $3 = ""; print }'; }
  cmp -s <(headers "$a") <(headers "$b") || {
    echo "the ar members' headers: $(first_line <(headers "$a") <(headers "$b"))"
    return
  }
  for member in $(ar t "$a"); do
    (cd "$work/diff/a" && ar x "$a" "$member")
    (cd "$work/diff/b" && ar x "$b" "$member")
    cmp -s "$work/diff/a/$member" "$work/diff/b/$member" && continue
    case "$member" in
      *.tar*)
        local la="$work/diff/a/$member.list" lb="$work/diff/b/$member.list"
        TZ=UTC tar -tvf "$work/diff/a/$member" --full-time --numeric-owner >"$la"
        TZ=UTC tar -tvf "$work/diff/b/$member" --full-time --numeric-owner >"$lb"
        if ! cmp -s "$la" "$lb"; then
          echo "$member, entry: $(first_line "$la" "$lb")"
          return
        fi
        mkdir -p "$work/diff/a/x" "$work/diff/b/x"
        tar -xf "$work/diff/a/$member" -C "$work/diff/a/x"
        tar -xf "$work/diff/b/$member" -C "$work/diff/b/x"
        echo "$member, the contents of: $(diff -rq "$work/diff/a/x" "$work/diff/b/x" | head -1)"
        return
        ;;
      *) echo "$member"; return ;;
    esac
  done
  echo "the ar headers, same members: $(cmp "$a" "$b" | sed 's/.*differ: //')"
}

step "build: scripts/package.sh $dir, and again in $dir-again (another time zone, locale, umask)"
# Two builds under clearly different surroundings; the package may depend on none of them.
# ccache would take the other locale for another compiler (its messages' language) and
# compile everything again; the objects do not depend on it, and every step after the
# compiler (content, texts, pages, archives) runs anew in the second folder anyway.
export CCACHE_SLOPPINESS=locale
(umask 022 && TZ=UTC LC_ALL=POSIX LANG=POSIX bash scripts/package.sh "$dir")
(umask 077 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=fi \
  bash scripts/package.sh "$dir-again")
deb="$(package_in "$dir")"
again="$(package_in "$dir-again")"
sha256sum "$deb" "$again"
if ! cmp -s "$deb" "$again"; then
  echo "test-package: the two builds differ first in: $(first_difference "$deb" "$again")" >&2
  # diffoscope explains every difference; installed only when it is needed and missing.
  if ! command -v diffoscope >/dev/null; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
      diffoscope-minimal >/dev/null 2>&1 || true
  fi
  if command -v diffoscope >/dev/null; then
    timeout 300 diffoscope --text "$work/diffoscope.txt" "$deb" "$again" >/dev/null 2>&1 || true
    head -n 60 "$work/diffoscope.txt" >&2
  fi
  fail "the package is not reproducible: $deb and $again differ"
fi
echo "reproducible: both builds are $(sha256sum <"$deb" | cut -d' ' -f1)"
rm -rf "$dir-again"

step "control: dpkg-deb --info"
dpkg-deb --info "$deb"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = kelvaro ] || fail "Package is $(field Package)"
# The version is dist/changelog's newest entry, which the build checked against CMake's.
version="$(dpkg-parsechangelog -l dist/changelog -S Version)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), the changelog's $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
for dependency in fonts-liberation libgl1 libsdl2-2.0-0 libfontconfig1 libpng16-16 libopenal1 \
  libsndfile1; do
  field Depends | grep -qw -- "$dependency" || fail "Depends lacks $dependency: $(field Depends)"
done

step "layout: dpkg-deb --contents"
dpkg-deb --contents "$deb" | tee "$work/contents.txt" | awk '{print $1, $2, $6}'
languages=($(grep -v '^#' po/LINGUAS))
expected=(
  ./usr/games/kelvaro
  ./usr/share/games/kelvaro/intro.txt
  ./usr/share/games/kelvaro/objects/kelvaro.w3d
  ./usr/share/games/kelvaro/textures/laser.jpg
  ./usr/share/games/kelvaro/sounds/music_menu.ogg
  ./usr/share/games/kelvaro/screenshots/menu.png
  ./usr/share/games/kelvaro/screenshots/play.png
  ./usr/share/games/kelvaro/screenshots/stats.png
  "./usr/share/applications/$app.desktop"
  "./usr/share/metainfo/$app.metainfo.xml"
  "./usr/share/icons/hicolor/48x48/apps/$app.png"
  "./usr/share/icons/hicolor/64x64/apps/$app.png"
  "./usr/share/icons/hicolor/128x128/apps/$app.png"
  "./usr/share/icons/hicolor/256x256/apps/$app.png"
  "./usr/share/icons/hicolor/scalable/apps/$app.svg"
  ./usr/share/man/man6/kelvaro.6.gz
  ./usr/share/doc/kelvaro/copyright
  ./usr/share/doc/kelvaro/changelog.Debian.gz
)
for language in "${languages[@]}"; do
  expected+=("./usr/share/games/kelvaro/intro.$language.txt"
    "./usr/share/locale/$language/LC_MESSAGES/kelvaro.mo")
done
for file in "${expected[@]}"; do
  grep -q " $file\$" "$work/contents.txt" || fail "the package lacks $file"
done
# Owned by root, directories 0755, files 0644 but the game 0755; nothing outside /usr.
awk '$2 != "root/root" { print "owner:", $0 }
     $6 != "./" && $6 !~ /^\.\/usr\// { print "place:", $0 }
     $1 ~ /^d/ && $1 != "drwxr-xr-x" { print "mode:", $0 }
     $1 ~ /^-/ && $1 != ($6 == "./usr/games/kelvaro" ? "-rwxr-xr-x" : "-rw-r--r--") { print "mode:", $0 }' \
  "$work/contents.txt" >"$work/bad.txt"
[ ! -s "$work/bad.txt" ] || fail "$(cat "$work/bad.txt")"
dpkg-deb -x "$deb" "$work/root"
file "$work/root/usr/games/kelvaro" | grep -q ", stripped" || fail "the game is not stripped"
# gzip -9n: no file name (flag 0x08) and no time stamp in the header.
for gz in usr/share/man/man6/kelvaro.6.gz usr/share/doc/kelvaro/changelog.Debian.gz; do
  header="$(od -An -tx1 -N8 "$work/root/$gz" | tr -d ' \n')"
  [ "${header:0:6}" = 1f8b08 ] && [ "${header:6:2}" = 00 ] && [ "${header:8:8}" = 00000000 ] ||
    fail "$gz is not compressed with gzip -n (header $header)"
done
cmp <(zcat "$work/root/usr/share/doc/kelvaro/changelog.Debian.gz") dist/changelog ||
  fail "changelog.Debian.gz is not dist/changelog"

step "lintian"
# Root gets a warning about itself on stderr; the package's tags go to stdout.
lintian --fail-on error,warning --info --pedantic "$deb" >"$work/lintian.txt" 2>"$work/lintian-stderr.txt" ||
  fail "lintian: $(cat "$work/lintian.txt" "$work/lintian-stderr.txt")"
cat "$work/lintian.txt"
[ ! -s "$work/lintian.txt" ] || fail "lintian has something to say"
echo "lintian: no tags"

step "install: apt-get install $deb"
if dpkg-query -W -f='${Status}' kelvaro 2>/dev/null | grep -q "installed\|config-files"; then
  echo "kelvaro was installed before this test: purging it first"
  $sudo dpkg --purge kelvaro
fi
installed=yes
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$deb"
dpkg-query -L kelvaro >"$work/files.txt"
# What each path was, so removal can be checked against files and folders alike.
while read -r path; do
  if [ -d "$path" ]; then echo "d $path"; else echo "f $path"; fi
done <"$work/files.txt" >"$work/kinds.txt"
[ -x /usr/games/kelvaro ] || fail "/usr/games/kelvaro is not installed"

step "installed: manual page, desktop entry, metainfo"
[ "$(MANPATH=/usr/share/man man -w kelvaro)" = /usr/share/man/man6/kelvaro.6.gz ] ||
  fail "man does not find kelvaro(6)"
(MANWIDTH=80 man --warnings -l /usr/share/man/man6/kelvaro.6.gz >"$work/man.txt") 2>"$work/man-warnings.txt"
[ ! -s "$work/man-warnings.txt" ] || fail "man: $(cat "$work/man-warnings.txt")"
grep -q "peli.ini" "$work/man.txt" || fail "the manual page does not render"
# Every page it points to is installed with it.
for ref in $(awk '/^SEE ALSO$/ { f = 1; next } f && /^$/ { exit } f' "$work/man.txt" |
  grep -o '[a-z0-9-]*([0-9])'); do
  name=${ref%(*}
  section=${ref#*(}
  section=${section%)}
  [ -e "/usr/share/man/man$section/$name.$section.gz" ] || fail "the manual page points to $ref, not installed"
done
desktop-file-validate "/usr/share/applications/$app.desktop" >"$work/desktop.txt" 2>&1 ||
  fail "desktop-file-validate: $(cat "$work/desktop.txt")"
[ ! -s "$work/desktop.txt" ] || fail "desktop-file-validate: $(cat "$work/desktop.txt")"
appstreamcli validate --no-net --strict "/usr/share/metainfo/$app.metainfo.xml" ||
  fail "appstreamcli validate"
# Both carry every language's translation.
for language in "${languages[@]}"; do
  grep -q "^Comment\[$language\]=" "/usr/share/applications/$app.desktop" ||
    fail "the desktop entry has no Comment[$language]"
  grep -q "<summary xml:lang=\"$language\">" "/usr/share/metainfo/$app.metainfo.xml" ||
    fail "the metainfo has no summary in $language"
done

step "play: /usr/games/kelvaro, saves in \$HOME/.local/share/kelvaro/ and \$HOME/.config/kelvaro/"
home="$work/home"
mkdir -p "$home"
# Leave the intro, start a game, fire a while, end it with Escape; the run ends after
# frame 420 (on the high-score screen), writing the settings and the table as it closes.
# Its sound goes to OpenAL Soft's null output (a test machine may have no sound card).
printf 'frame %s\n' '65 key 27' '150 key 13' '197 hold 32' '300 release 32' '330 key 27' \
  >"$work/script.txt"
printf 'frame 5 key 27\n' >"$work/leave-intro.txt"
(cd "$work" && env -u DISPLAY -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" ALSOFT_DRIVERS=null \
  PATH="/usr/games:/usr/bin:/bin" timeout 300 bash "$root/scripts/with-display.sh" \
  kelvaro --windowed --seed 1 --clock-step 50 --frames 420 --script "$work/script.txt" \
  --capture-at 250:play.png --messages-to-stderr 2>"$work/game-stderr.txt") ||
  fail "the game failed: $(cat "$work/game-stderr.txt")"
[ ! -s "$work/game-stderr.txt" ] || fail "the game said: $(cat "$work/game-stderr.txt")"
saves="$home/.local/share/kelvaro"
[ "$(stat -c %s "$saves/score.dat" 2>/dev/null)" = 240 ] || fail "no 240-byte score.dat in $saves"
grep -q "^InvMouse=" "$home/.config/kelvaro/peli.ini" ||
  fail "no peli.ini with the settings in $home/.config/kelvaro"
[ -s "$work/play.png" ] || fail "no frame captured"
ls -l "$saves"

step "languages: the installed game finds each catalogue in /usr/share/locale"
# The same menu frame under the C locale and under LANGUAGE=<lang> for every language:
# the texts differ from the original's and from each other's.
for language in C "${languages[@]}"; do
  (cd "$work" && env -u DISPLAY -u LC_ALL -u LC_MESSAGES HOME="$home" LANG=C ALSOFT_DRIVERS=null \
    LANGUAGE="$([ "$language" != C ] && echo "$language")" PATH="/usr/games:/usr/bin:/bin" \
    timeout 120 bash "$root/scripts/with-display.sh" kelvaro --windowed --clock-step 50 \
    --no-sound --frames 81 --script "$work/leave-intro.txt" --capture-at "80:menu-$language.png") \
    2>/dev/null || true
  [ -s "$work/menu-$language.png" ] || fail "no menu frame captured under LANGUAGE=$language"
done
[ "$(for language in C "${languages[@]}"; do md5sum <"$work/menu-$language.png"; done |
  sort -u | wc -l)" = $((${#languages[@]} + 1)) ] || fail "two languages show the same menu"

step "remove and purge"
DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq kelvaro
# apt forgets a package from a file once it is removed; dpkg purges what is left of it.
$sudo dpkg --purge kelvaro
installed=""
if dpkg-query -W -f='${Status}' kelvaro 2>/dev/null | grep -qv "not-installed"; then
  fail "dpkg still knows kelvaro: $(dpkg-query -W -f='${Status}' kelvaro)"
fi
# Every file is gone; a folder may stay only while another package owns it too.
while read -r kind path; do
  [ "$path" != /. ] && [ -e "$path" ] || continue
  [ "$kind" = d ] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
  echo "left behind: $path"
done <"$work/kinds.txt" >"$work/left.txt"
[ ! -s "$work/left.txt" ] || fail "$(cat "$work/left.txt")"
echo "removed: none of the $(wc -l <"$work/files.txt") paths the package installed is left"

echo "test-package: every check passed"
