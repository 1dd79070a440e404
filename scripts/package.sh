#!/usr/bin/env bash
# Sets up, builds the program and zarvdb, makes the lookup files and packs
# them as a Debian package in build/ (cpack -G DEB, from the install rules),
# then starts the package's programs from its unpacked files on a fresh HOME.
# Prints the package's path last.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/setup.sh
source "$here/setup.sh"
cd "$ZARV_ROOT"

zarv_prepare_program

rm -f build/zarv_*.deb
(cd build && cpack -G DEB >cpack.log) || { cat build/cpack.log >&2; exit 1; }
deb="$(ls build/zarv_*.deb)"
# Built for a machine without the build's packages.
if dpkg-deb -f "$deb" Depends | tr ',' '\n' | grep -E -- '-dev( |$)'; then
  zarv_log "$deb depends on development packages"
  exit 1
fi
bash tests/install/check-install.sh --package "$deb" >&2
realpath "$deb"
