#!/usr/bin/env bash
# A throw-away PostgreSQL server on 127.0.0.1 for the tests.
#   pg-test.sh start   start it (if needed) and print its export lines
#   pg-test.sh env     print the export lines
#   pg-test.sh stop    stop it and remove its data
#   pg-test.sh grant-checkpoint   let the test role run CHECKPOINT (the benchmarks)
set -euo pipefail

PGDIR="${ZARV_PG_DIR:-/tmp/zarv-pg-test}"
PGPORT_="${ZARV_PG_PORT:-55432}"
TEST_ROLE=zarvtest
TEST_PASSWORD=zarvtest   # throw-away test server password
TEST_DB=zarvtest
# A login with no right of its own beyond what it owns (no CREATEDB); the test
# role is a member of it, so the tests may make databases it owns.
PLAIN_ROLE=zarvtest_plain
PLAIN_PASSWORD=zarvtest_plain   # throw-away test server password
# The set-up of docs/administration.md over ::1 (clients on 127.0.0.1 come from
# 127.0.0.1 whatever address they call): pg_hba.conf lines that name their
# databases, none for postgres. Each login owns its database and may create
# databases; the site's lines also let it into the restore's check database
# and one new name, the desk's into its own database only.
SITE_HOST=::1
SITE_ROLE=zarvtest_site
SITE_PASSWORD=zarvtest_site   # throw-away test server password
DESK_ROLE=zarvtest_desk
DESK_PASSWORD=zarvtest_desk   # throw-away test server password

log() { printf 'pg-test: %s\n' "$*" >&2; }
die() { log "$*"; exit 1; }

find_bindir() {
  if [[ -x /usr/lib/postgresql/15/bin/pg_ctl ]]; then
    echo /usr/lib/postgresql/15/bin
    return
  fi
  local dir
  dir="$(find /usr/lib/postgresql -mindepth 1 -maxdepth 1 -type d -printf '%f\n' 2>/dev/null \
    | sort -V | tail -n 1)"
  [[ -n "$dir" && -x "/usr/lib/postgresql/$dir/bin/pg_ctl" ]] \
    || die "no PostgreSQL server binaries under /usr/lib/postgresql"
  echo "/usr/lib/postgresql/$dir/bin"
}

# Runs a PostgreSQL tool as the server's owner, from a directory it can read.
as_owner() {
  if [[ "$(id -u)" == 0 ]]; then
    (cd / && runuser -u postgres -- "$@")
  else
    (cd / && "$@")
  fi
}

print_env() {
  cat <<EOF
export ZARV_TEST_PG_HOST=127.0.0.1
export ZARV_TEST_PG_PORT=$PGPORT_
export ZARV_TEST_PG_USER=$TEST_ROLE
export ZARV_TEST_PG_PASSWORD=$TEST_PASSWORD
export ZARV_TEST_PG_DB=$TEST_DB
export ZARV_TEST_PG_PLAIN_USER=$PLAIN_ROLE
export ZARV_TEST_PG_PLAIN_PASSWORD=$PLAIN_PASSWORD
EOF
  # Not on a server started before the set-up's lines were added, nor without IPv6.
  if grep -q "$SITE_ROLE" "$PGDIR/pg_hba.conf" 2>/dev/null && "$BIN/pg_isready" -q -h "$SITE_HOST" -p "$PGPORT_"; then
    cat <<EOF
export ZARV_TEST_PG_SITE_HOST=$SITE_HOST
export ZARV_TEST_PG_SITE_USER=$SITE_ROLE
export ZARV_TEST_PG_SITE_PASSWORD=$SITE_PASSWORD
export ZARV_TEST_PG_DESK_USER=$DESK_ROLE
export ZARV_TEST_PG_DESK_PASSWORD=$DESK_PASSWORD
EOF
  fi
}

# A server counts as running only if it also answers on its port.
is_running() {
  [[ -f "$PGDIR/PG_VERSION" ]] \
    && as_owner "$BIN/pg_ctl" -D "$PGDIR" status >/dev/null 2>&1 \
    && "$BIN/pg_isready" -q -h 127.0.0.1 -p "$PGPORT_"
}

psql_super() {
  local db="$1"
  shift
  as_owner env PGOPTIONS='-c client_min_messages=warning' "$BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$PGDIR" -p "$PGPORT_" -U postgres -d "$db" "$@"
}

make_dir() {
  rm -rf "$PGDIR"
  mkdir -p "$(dirname "$PGDIR")"
  mkdir -m 700 "$PGDIR"
  if [[ "$(id -u)" == 0 ]]; then
    chown postgres:postgres "$PGDIR"
  fi
}

start() {
  if is_running; then
    print_env
    return
  fi
  if [[ -e "$PGDIR" ]]; then
    log "removing stale $PGDIR"
  fi
  make_dir
  as_owner "$BIN/initdb" -D "$PGDIR" -U postgres --auth-local=trust --auth-host=scram-sha-256 \
    -E UTF8 --locale=C.UTF-8 --no-sync >"$PGDIR.initdb.log" 2>&1 \
    || { cat "$PGDIR.initdb.log" >&2; rm -f "$PGDIR.initdb.log"; die "initdb failed"; }
  rm -f "$PGDIR.initdb.log"
  as_owner tee -a "$PGDIR/postgresql.conf" >/dev/null <<EOF

# throw-away test server
listen_addresses = '127.0.0.1,$SITE_HOST'
port = $PGPORT_
unix_socket_directories = '$PGDIR'
max_connections = 200
fsync = off
synchronous_commit = off
full_page_writes = off
EOF
  # In place of initdb's line for every login and database over ::1.
  as_owner sh -c "{ cat; grep -v '^host *all *all *::1/128' '$PGDIR/pg_hba.conf'; } >'$PGDIR/pg_hba.new' && mv '$PGDIR/pg_hba.new' '$PGDIR/pg_hba.conf'" <<EOF
# The documented set-up (docs/administration.md) over $SITE_HOST.
host  ${SITE_ROLE},zarv_check_${SITE_ROLE},${SITE_ROLE}_new  $SITE_ROLE  $SITE_HOST/128  scram-sha-256
host  $DESK_ROLE  $DESK_ROLE  $SITE_HOST/128  scram-sha-256
EOF
  # The benchmarks may size the server's buffers for their data (e.g. 1GB).
  if [[ -n "${ZARV_PG_SHARED_BUFFERS:-}" ]]; then
    [[ "$ZARV_PG_SHARED_BUFFERS" =~ ^[0-9]+(kB|MB|GB)$ ]] || die "ZARV_PG_SHARED_BUFFERS: a size such as 1GB"
    echo "shared_buffers = '$ZARV_PG_SHARED_BUFFERS'" | as_owner tee -a "$PGDIR/postgresql.conf" >/dev/null
  fi
  if ! as_owner "$BIN/pg_ctl" -D "$PGDIR" -l "$PGDIR/server.log" -w -t 60 start >/dev/null; then
    cat "$PGDIR/server.log" >&2 || true
    die "server did not start"
  fi
  local i
  for ((i = 0; i < 60; i++)); do
    if "$BIN/pg_isready" -q -h 127.0.0.1 -p "$PGPORT_"; then
      break
    fi
    sleep 0.5
  done
  "$BIN/pg_isready" -q -h 127.0.0.1 -p "$PGPORT_" || die "server is not ready"

  # CREATEROLE: the set-up tests make logins of their own (with and without CREATEDB).
  psql_super postgres <<EOF
DO \$\$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '$TEST_ROLE') THEN
    CREATE ROLE $TEST_ROLE LOGIN CREATEDB CREATEROLE PASSWORD '$TEST_PASSWORD';
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '$PLAIN_ROLE') THEN
    CREATE ROLE $PLAIN_ROLE LOGIN NOCREATEDB PASSWORD '$PLAIN_PASSWORD';
    GRANT $PLAIN_ROLE TO $TEST_ROLE;
  END IF;
  ALTER ROLE $TEST_ROLE CREATEDB CREATEROLE;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '$SITE_ROLE') THEN
    CREATE ROLE $SITE_ROLE LOGIN CREATEDB PASSWORD '$SITE_PASSWORD';
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '$DESK_ROLE') THEN
    CREATE ROLE $DESK_ROLE LOGIN CREATEDB PASSWORD '$DESK_PASSWORD';
  END IF;
END
\$\$;
EOF
  psql_super template1 -c 'CREATE EXTENSION IF NOT EXISTS citext'
  psql_super postgres <<EOF
SELECT 'CREATE DATABASE $TEST_DB OWNER $TEST_ROLE'
WHERE NOT EXISTS (SELECT FROM pg_database WHERE datname = '$TEST_DB')
\gexec
EOF
  psql_super "$TEST_DB" -c 'CREATE EXTENSION IF NOT EXISTS citext'
  local role
  for role in "$SITE_ROLE" "$DESK_ROLE"; do
    psql_super postgres <<EOF
SELECT 'CREATE DATABASE $role OWNER $role ENCODING ''UTF8'' TEMPLATE template0'
WHERE NOT EXISTS (SELECT FROM pg_database WHERE datname = '$role')
\gexec
EOF
  done
  log "PostgreSQL running on 127.0.0.1:$PGPORT_ ($PGDIR)"
  print_env
}

# Lets the test role run CHECKPOINT (PostgreSQL 15 and later; older servers skip it).
grant_checkpoint() {
  psql_super postgres <<EOF
DO \$\$
BEGIN
  IF EXISTS (SELECT FROM pg_roles WHERE rolname = 'pg_checkpoint') THEN
    GRANT pg_checkpoint TO $TEST_ROLE;
  END IF;
END
\$\$;
EOF
}

stop() {
  if is_running; then
    as_owner "$BIN/pg_ctl" -D "$PGDIR" -m fast -w stop >/dev/null
  fi
  rm -rf "$PGDIR"
}

BIN="$(find_bindir)"
case "${1:-}" in
  start) start ;;
  stop) stop ;;
  env) print_env ;;
  grant-checkpoint) grant_checkpoint ;;
  *)
    echo "usage: $0 start|stop|env|grant-checkpoint" >&2
    exit 2
    ;;
esac
