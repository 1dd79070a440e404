#!/usr/bin/env bash
# Sets up, builds and runs every test, on SQLite and on a throw-away PostgreSQL.
# Extra arguments go to ctest.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/setup.sh
source "$here/setup.sh"
cd "$ZARV_ROOT"

zarv_install
zarv_build
zarv_lookup_files
# The test of the set-up's lookup files fails, rather than skips, without them.
export ZARV_LOOKUP_REQUIRED=1
# Under CI nobody looks at the pictures of printed pages the tests can keep.
if [[ -n "${CI:-}" ]]; then export ZARV_PAGE_PICTURES="${ZARV_PAGE_PICTURES:-0}"; fi

trap 'bash "$here/pg-test.sh" stop || true' EXIT
pg_env="$(bash "$here/pg-test.sh" start)"
eval "$pg_env"

status=0
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)" "$@" || status=$?
exit "$status"
