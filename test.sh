#!/usr/bin/env bash
# Builds Tamsell and runs every test on SQLite and on a throw-away PostgreSQL
# server (a private socket folder), with a private CUPS server whose queue writes
# PDF files; both are stopped on every exit path. The server's data and the tests'
# temporary files are kept in memory (/dev/shm) when it has 2 GB free: the tests write
# and remove thousands of small databases and files, and a disk's journal and syncs
# cost them more than the tests themselves. TAMSELL_TEST_JOBS sets how many tests run
# at once (default: two a core, as the tests wait on the database server and on the
# screens' timers about half of their time).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
# (TAMSELL_BUILT=1: the caller built already, .ci/run, and builds the header check meanwhile)
[ "${TAMSELL_BUILT:-0}" = 1 ] || scripts/build.sh

scratch=/tmp
if [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -ge 2097152 ]; then
  scratch=/dev/shm
fi
pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$pgbin/initdb" ] || { echo "PostgreSQL server binaries not found" >&2; exit 1; }
pgdir=$(mktemp -d "$scratch/tamsell-pg.XXXXXX")
testtmp=$(mktemp -d "$scratch/tamsell-tmp.XXXXXX")
as_pg=()
if [ "$(id -u)" -eq 0 ]; then
  chown postgres: "$pgdir"
  # the tests' private servers run as postgres in folders below the temporary one
  chmod 1777 "$testtmp"
  as_pg=(runuser -u postgres --)
fi
cupsdir=$(mktemp -d /tmp/tamsell-cups.XXXXXX)
cupspid=""
stop_servers() {
  "${as_pg[@]}" "$pgbin/pg_ctl" -D "$pgdir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$pgdir"
  if [ -n "$cupspid" ]; then
    kill "$cupspid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$cupspid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$cupsdir" "$testtmp"
}
trap stop_servers EXIT INT TERM
port=54329
jobs="${TAMSELL_TEST_JOBS:-$(( 2 * $(nproc) ))}"
# Room for every test's connections at once: a test of counters side by side holds a few
# dozen while the others hold theirs (about six a test running, seen at 30 at once)
connections=$(( 12 * jobs > 200 ? 12 * jobs : 200 ))
"${as_pg[@]}" "$pgbin/initdb" -D "$pgdir/data" -A trust -U postgres --no-sync -E UTF8 >"$pgdir/initdb.log" 2>&1 \
  || { cat "$pgdir/initdb.log"; exit 1; }
"${as_pg[@]}" "$pgbin/pg_ctl" -D "$pgdir/data" -l "$pgdir/server.log" -w start \
  -o "-k $pgdir -p $port -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=$connections" \
  >/dev/null || { cat "$pgdir/server.log"; exit 1; }

cupspid=$(scripts/cups/start-cups.sh "$cupsdir") || { echo "The test print server did not start" >&2; exit 1; }
export CUPS_SERVER="$cupsdir/cups.sock"
export TAMSELL_TEST_CUPS_QUEUE=tamsell-pdf
export TAMSELL_TEST_CUPS_OUT="$cupsdir/out"

export TAMSELL_TEST_PG="pg:host=$pgdir port=$port user=postgres dbname=postgres"
export TAMSELL_REQUIRE_PG=1
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/tamsell-xdg.XXXXXX)}"
export TMPDIR="$testtmp"
# The longest tests start first: ctest orders by the times of the last run in this build
# folder; a fresh one starts from the times kept in tests/ctest-costs.txt (the acceptance
# tables are ordered by their number of cases, tests/CMakeLists.txt).
costs=build/Testing/Temporary/CTestCostData.txt
if [ ! -f "$costs" ]; then
  mkdir -p "$(dirname "$costs")"
  cp tests/ctest-costs.txt "$costs"
fi
# TAMSELL_TEST_READY_STALL_MS=N holds every test process N ms each time it reads a worker's
# "ready" (tests/readystall/readystall.cpp, loaded with LD_PRELOAD), as a loaded machine may:
# the tests that kill or race their workers must pass with it.
if [ -n "${TAMSELL_TEST_READY_STALL_MS:-}" ]; then
  export TAMSELL_TEST_READY_STALL_MS
  export LD_PRELOAD="$PWD/build/tests/libtamsell_readystall.so${LD_PRELOAD:+:$LD_PRELOAD}"
fi
ctest --test-dir build -j"$jobs" --output-on-failure "$@"
