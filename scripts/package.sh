#!/usr/bin/env bash
# Builds the Debian package: scripts/package.sh [build-dir]  (build-package by default).
# A Release build hardened with Debian's own build flags, laid out as a Debian game (the
# game in /usr/games, its data in /usr/share/games/kelvaro), staged by `cpack -G DEB` and
# packed by dpkg-deb into <build-dir>/kelvaro_<version>-<revision>_<arch>.deb.
#
# The package is the same bytes on every build of the same source, whatever the build
# folder, the clock, the time zone, the locale or the umask: every time stamp in it is
# the newest dist/changelog entry's (SOURCE_DATE_EPOCH), its archives are sorted and
# owned by root, and nothing of the build folder's path reaches the binary.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
dir="${1:-build-package}"
umask 022

# The one date of a release, for every tool that stamps one (scdoc, dpkg-deb, gzip).
SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l dist/changelog -S Timestamp)"
export SOURCE_DATE_EPOCH

# What Debian's own packages are built with: optimisation, stack protection, fortified
# calls, read-only relocations bound at load time, source paths mapped to ".". Without
# debugging information, though: the package ships none, and the compiler's record of
# the build folder would reach the binary through its build ID.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_CFLAGS_MAINT_STRIP=-g DEB_CXXFLAGS_MAINT_STRIP=-g
cppflags="$(dpkg-buildflags --get CPPFLAGS)"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

bash scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $cppflags" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_INSTALL_PREFIX=/usr -DKELVARO_INSTALL_GAMEDIR=games \
  -DKELVARO_INSTALL_GAMEDATADIR=share/games/kelvaro \
  -DKELVARO_DEBIAN_PACKAGE=ON -DKELVARO_TESTS=OFF -DKELVARO_BENCH=OFF -DKELVARO_FUZZ=OFF

rm -f "$dir"/kelvaro_*.deb
(cd "$dir" && cpack -G DEB)
debs=("$dir"/kelvaro_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "package.sh: expected one package, found: ${debs[*]}" >&2; exit 1; }

# CPack stamps its archives with the time of the build and each file with the time it
# was made. dpkg-deb packs the same tree again: every file dated at the release, entries
# sorted, owned by root, and the ar members dated by SOURCE_DATE_EPOCH.
stage="$dir/deb-root"
rm -rf "$stage"
dpkg-deb --raw-extract "${debs[0]}" "$stage"
find "$stage" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
# The compressor, its level and its threads are named here, not left to the DPKG_DEB_*
# variables or the number of cores.
dpkg-deb --root-owner-group -Zxz -z6 --threads-max=1 --build "$stage" "${debs[0]}" >/dev/null
rm -rf "$stage"
ls "${debs[0]}"
