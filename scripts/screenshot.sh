#!/usr/bin/env bash
# The look check: builds Zarv, makes a throw-away embedded database with an
# administrator, starts Zarv under Xvfb, logs in and writes pictures of the
# login window, the main window, an icon group and a page to a folder.
#   scripts/screenshot.sh [DIR]      (default: build/screenshots)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/setup.sh
source "$here/setup.sh"
cd "$ZARV_ROOT"

out="$(realpath -m "${1:-build/screenshots}")"
[[ -n "${ZARV_NO_BUILD:-}" ]] || zarv_install
[[ -n "${ZARV_NO_BUILD:-}" ]] || zarv_build
[[ -n "${ZARV_NO_BUILD:-}" ]] || zarv_lookup_files

bin="$ZARV_ROOT/build/bin"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" ZARV_SECRET_BACKEND=file
password="look-$RANDOM$RANDOM"

"$bin/zarvdb" init
"$bin/zarvdb" demo
ZARV_ADMIN_PASSWORD="$password" "$bin/zarvdb" admin admin

mkdir -p "$out"
ZARV_SCREENSHOT_USER=admin ZARV_SCREENSHOT_PASSWORD="$password" \
  xvfb-run -a -s "-screen 0 1400x900x24" "$bin/Zarv" --screenshot "$out"
ls -l "$out"
