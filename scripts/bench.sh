#!/usr/bin/env bash
# Runs one benchmark program of the build several times, pinned to two cores,
# and prints the median of each run's times and ratio lines.
#   scripts/bench.sh PROGRAM [--pg] [program arguments...]
# PROGRAM names build/bin/zarv_bench_PROGRAM (e.g. fees). With --pg the
# program also runs its PostgreSQL side, on a throw-away server
# (scripts/pg-test.sh, port ZARV_PG_PORT, default 55490) pinned to two other
# cores, one process per query unless ZARV_BENCH_PG_PARALLEL gives the workers
# a query may take. Settings: ZARV_BENCH_RUNS (3), ZARV_BENCH_CPUS (2,3),
# ZARV_BENCH_PG_CPUS (4,5), ZARV_BUILD (build), ZARV_PG_SHARED_BUFFERS (the
# server's buffers; its default, 128MB, unless given).
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:?usage: scripts/bench.sh PROGRAM [--pg] [arguments...]}"
shift
pg=0
if [[ "${1:-}" == --pg ]]; then
  pg=1
  shift
fi
bin="$here/${ZARV_BUILD:-build}/bin/zarv_bench_$program"
[[ -x "$bin" ]] || { echo "bench: no $bin (build it first)" >&2; exit 1; }
runs="${ZARV_BENCH_RUNS:-3}"
cpus="${ZARV_BENCH_CPUS:-2,3}"

if (( pg )); then
  export ZARV_PG_PORT="${ZARV_PG_PORT:-55490}"
  export ZARV_PG_DIR="${ZARV_PG_DIR:-/tmp/zarv-pg-bench-$ZARV_PG_PORT}"
  eval "$(bash "$here/scripts/pg-test.sh" start)"
  trap 'bash "$here/scripts/pg-test.sh" stop >/dev/null 2>&1 || true' EXIT
  # The programs write a load's pages out before they time reads of it.
  bash "$here/scripts/pg-test.sh" grant-checkpoint
  # The server and every process it starts from here on run on their own cores.
  taskset -a -cp "${ZARV_BENCH_PG_CPUS:-4,5}" "$(head -n 1 "$ZARV_PG_DIR/postmaster.pid")" >/dev/null
  export ZARV_BENCH_PG_HOST="$ZARV_TEST_PG_HOST" ZARV_BENCH_PG_PORT="$ZARV_TEST_PG_PORT"
  export ZARV_BENCH_PG_USER="$ZARV_TEST_PG_USER" ZARV_BENCH_PG_PASSWORD="$ZARV_TEST_PG_PASSWORD"
  export ZARV_BENCH_PG_DB="$ZARV_TEST_PG_DB"
  export PGOPTIONS="-c max_parallel_workers_per_gather=${ZARV_BENCH_PG_PARALLEL:-0}"
else
  unset ZARV_BENCH_PG_HOST
fi

out="$(mktemp -d)"
echo "bench: $program, $runs runs on cores $cpus$( (( pg )) && echo ", PostgreSQL on ${ZARV_BENCH_PG_CPUS:-4,5} with ${ZARV_PG_SHARED_BUFFERS:-128MB} of buffers"), load $(cut -d' ' -f1-3 /proc/loadavg)"
for ((i = 1; i <= runs; ++i)); do
  taskset -c "$cpus" "$bin" "$@" >"$out/run-$i.txt" 2>"$out/err-$i.txt" || { cat "$out/err-$i.txt" >&2; exit 1; }
  echo "bench: run $i done, load $(cut -d' ' -f1-3 /proc/loadavg)"
done

# The median over the runs of each benchmark's median (or only) time (with the
# lines of each run where it reports counters of its own), then of each ratio
# line's real-time ratio.
awk '
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
    return v[int((n + 1) / 2)]
  }
  /^BM_/ && $1 !~ /_(mean|stddev|cv)$/ && !/ERROR OCCURRED/ {
    name = $1; sub(/_median$/, "", name)
    if ($1 ~ /_median$/ || !(name in hasMedian)) {
      if ($1 ~ /_median$/ && !(name in hasMedian)) { hasMedian[name] = 1; times[name] = "" }
      times[name] = times[name] " " $2; unit[name] = $3
      if (!(name in order)) { order[name] = ++count; names[count] = name }
    }
    if (NF > 5 && $0 !~ /\/s/) counters[name] = counters[name] "\n    " $0
  }
  /: [0-9.]+x real time/ && !/^BM_/ {
    label = $0; sub(/: [0-9.]+x real time.*/, "", label)
    match($0, /: [0-9.]+x real/); r = substr($0, RSTART + 2, RLENGTH - 8)
    ratios[label] = ratios[label] " " r
    if (!(label in rorder)) { rorder[label] = ++rcount; rnames[rcount] = label }
  }
  END {
    for (i = 1; i <= count; ++i) {
      n = names[i]; line = sprintf("%-60s %12s %s  (runs:%s)", n, median(times[n]), unit[n], times[n])
      if (n in counters) line = line counters[n]
      print line
    }
    for (i = 1; i <= rcount; ++i) { l = rnames[i]; printf "%s: %sx real time (runs:%s)\n", l, median(ratios[l]), ratios[l] }
  }' "$out"/run-*.txt
echo "bench: the runs' output is in $out"
