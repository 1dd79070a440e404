#!/usr/bin/env bash
# Sets up, builds, prepares the database and starts Zarv.
# Arguments go to the program.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/setup.sh
source "$here/setup.sh"
cd "$ZARV_ROOT"

zarv_install
zarv_build

bin="$ZARV_ROOT/build/bin"

# Creates or upgrades the database named by the connection settings.
"$bin/zarvdb" init
# Demo data, into a database without vehicles only.
"$bin/zarvdb" demo

if ! "$bin/zarvdb" has-admin; then
  if [[ -z "${ZARV_ADMIN_PASSWORD:-}" && ! -t 0 ]]; then
    zarv_log "no terminal: set ZARV_ADMIN_PASSWORD for the first administrator"
  fi
  status=0
  "$bin/zarvdb" admin admin || status=$?
  # 3: an administrator exists already.
  if ((status != 0 && status != 3)); then
    exit "$status"
  fi
fi

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  zarv_log "no display: running Zarv under xvfb-run"
  exec xvfb-run -a "$bin/Zarv" "$@"
fi
exec "$bin/Zarv" "$@"
