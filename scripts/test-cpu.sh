#!/usr/bin/env bash
# The CPU time of every test: what a test costs on a machine of few cores,
# which wall time on a shared machine does not tell.
#   scripts/test-cpu.sh [ctest arguments...]
# Runs each test of build/ (or ZARV_BUILD) by itself under /usr/bin/time: the
# PostgreSQL runs one after another, with the CPU that the test server
# (scripts/pg-test.sh, started and then stopped if it was not running) spent meanwhile; the others beside
# them, ZARV_JOBS lanes in all (default 4). Prints a line per test, the
# costliest first: its name, user and system seconds (with its children, such
# as pdftotext), the server's seconds, wall seconds and whether it passed;
# then the sums and what two cores take for them (half the sum, or the
# longest test where that is more). Extra arguments go to ctest when it lists
# the tests (e.g. -R _pg).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${ZARV_BUILD:-$here/../build}"
lanes="${ZARV_JOBS:-4}"
work="$(mktemp -d "${TMPDIR:-/tmp}/zarv-test-cpu.XXXXXX")"
started=0
if ! pg_isready -q -h 127.0.0.1 -p "${ZARV_PG_PORT:-55432}" 2>/dev/null; then started=1; fi
trap 'rm -rf "$work"; if ((started)); then bash "$here/pg-test.sh" stop || true; fi' EXIT

eval "$(bash "$here/pg-test.sh" start)"
pgdir="${ZARV_PG_DIR:-/tmp/zarv-pg-test}"
postmaster="$(head -n 1 "$pgdir/postmaster.pid")"
ticks="$(getconf CLK_TCK)"

# Clock ticks of the server so far: the postmaster, its ended children and those running.
server_ticks() {
  local t f c
  read -ra f <"/proc/$postmaster/stat"
  t=$((f[13] + f[14] + f[15] + f[16]))
  for c in $(cat /proc/"$postmaster"/task/*/children 2>/dev/null); do
    if read -ra f <"/proc/$c/stat" 2>/dev/null; then t=$((t + f[13] + f[14])); fi
  done
  echo "$t"
}

# run_one NAME WITH_SERVER: one line "name user sys server wall status".
run_one() {
  local name="$1" with_server="$2" before=0 after=0 status=passed
  [[ "$with_server" == 1 ]] && before="$(server_ticks)"
  /usr/bin/time -o "$work/$name.time" -f '%U %S %e' \
    ctest --test-dir "$build" -R "^${name//./\\.}\$" -j1 --output-on-failure >"$work/$name.log" 2>&1 || status=FAILED
  [[ "$with_server" == 1 ]] && after="$(server_ticks)"
  local user sys wall
  read -r user sys wall <"$work/$name.time"
  printf '%s %s %s %s %s %s\n' "$name" "$user" "$sys" \
    "$(awk -v d=$((after - before)) -v t="$ticks" 'BEGIN { printf "%.2f", d / t }')" "$wall" "$status"
}

ctest --test-dir "$build" -N "$@" | awk '/Test +#/ { print $3 }' >"$work/names"
grep -E '_pg(\.[0-9]+)?$' "$work/names" >"$work/server" || true
grep -vE '_pg(\.[0-9]+)?$' "$work/names" >"$work/alone" || true

: >"$work/lines"
(while read -r n; do run_one "$n" 1; done <"$work/server" >>"$work/lines") &
export -f run_one
export build work ticks
if ((lanes > 1)); then
  xargs -P "$((lanes - 1))" -I{} bash -c 'run_one "$1" 0' _ {} <"$work/alone" >>"$work/lines"
else
  while read -r n; do run_one "$n" 0; done <"$work/alone" >>"$work/lines"
fi
wait

printf '%-32s %8s %8s %8s %8s %s\n' test user sys server wall result
sort -k1,1 "$work/lines" | awk '{ print $2 + $3 + $4, $0 }' | sort -g -r | cut -d' ' -f2- |
  awk '{ printf "%-32s %8.2f %8.2f %8.2f %8.2f %s\n", $1, $2, $3, $4, $5, $6 }'
awk '{ cpu = $2 + $3 + $4; sum += cpu; if (cpu > top) { top = cpu; name = $1 }; if ($6 != "passed") bad++ }
  END { printf "%d tests, %d failed: %.0f s of CPU (tests %.0f s, server %.0f s); the costliest %s, %.0f s;\n",
               NR, bad, sum, sum - srv, srv, name, top;
        printf "on two cores about %.0f s\n", (sum / 2 > top ? sum / 2 : top) }
  { srv += $4 }' "$work/lines"
grep -q FAILED "$work/lines" && exit 1
exit 0
