#!/usr/bin/env bash
# Sets up, builds, prepares the database and starts Zarv.
# Arguments go to the program.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/setup.sh
source "$here/setup.sh"
cd "$ZARV_ROOT"

# The program and the database tool only; scripts/test.sh builds the tests and benchmarks.
zarv_prepare_program

bin="$ZARV_ROOT/build/bin"

# A database that does not exist yet (or has no tables) is new: it gets the demo data.
new_db=0
# Without a terminal: its messages go unseen, so it must not ask for the database password.
version="$("$bin/zarvdb" version 2>/dev/null </dev/null)" || new_db=1
[[ "${version%% *}" == "0" ]] && new_db=1
# Creates or upgrades the database named by the connection settings.
"$bin/zarvdb" init
if [[ "$new_db" == 1 ]]; then
  "$bin/zarvdb" demo
fi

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
