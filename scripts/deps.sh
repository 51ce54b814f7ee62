#!/usr/bin/env bash
# Installs the Debian packages Kelvaro needs to build, run and test, skipping what is
# already there so a warm machine stays fast. Run as root (or with sudo available).
#   scripts/deps.sh          everything: build, play, test, benchmark, package
#   scripts/deps.sh --play   only what building and playing the game needs
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build pkg-config
  # game libraries
  libsdl2-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri libjpeg-dev libpng-dev zlib1g-dev
  libfreetype-dev libfontconfig-dev fonts-liberation
  # sound: OpenAL Soft plays it, libsndfile reads it (and, with libogg, the generator writes it)
  libopenal-dev libopenal-data libsndfile1-dev libogg-dev
  # text catalogues (gettext's xgettext, msgfmt, msgcmp and msggrep at build time;
  # libintl is part of the C library), and the manual pages, which every configured
  # tree makes
  gettext scdoc
)
if [ "${1:-}" != --play ]; then
  packages+=(
    git
    # tests, benchmarks, fuzzing, the format check
    clang-format libgtest-dev libgmock-dev libbenchmark-dev libtinyobjloader-dev clang
    libclang-rt-14-dev
    # a display for GL tests on machines without one (with the core fonts SDL's message
    # box needs, or no box opens there and the tests of its behaviour see none), and
    # install checks
    xvfb xauth xfonts-base desktop-file-utils appstream librsvg2-bin
    # the manual pages' reader, and the Debian package with its checks (built twice, the
    # second time mostly from ccache)
    man-db dpkg-dev file lintian ccache
  )
fi

missing=()
for p in "${packages[@]}"; do
  # "install ok triggers-pending" is installed too (another apt run has not yet run the
  # package's triggers): asking apt-get again would wait for that run's lock.
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -qE "^install ok (installed|triggers-pending)$"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
