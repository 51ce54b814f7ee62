#!/usr/bin/env bash
# Builds the Debian package: scripts/package.sh [build-dir]  (build-package by default).
# A Release build hardened with Debian's own build flags, laid out as a Debian game (the
# game in /usr/games, its data in /usr/share/games/kelvaro), packed by `cpack -G DEB`
# into <build-dir>/kelvaro_<version>-<revision>_<arch>.deb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
dir="${1:-build-package}"

# What Debian's own packages are built with: optimisation, stack protection, fortified
# calls, read-only relocations bound at load time.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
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
ls "$dir"/kelvaro_*.deb
