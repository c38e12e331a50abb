#!/usr/bin/env bash
# Builds Tamsell and starts it on the embedded demo database (./demo-run).
# Demo logins: ADMIN / admin123 (every right), CLERK / clerk123.
# ./run.sh --head-office starts the head-office installation of the same demo.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
scripts/build.sh
admin=build/src/setup/tamsell-admin
if [ ! -d demo-run/data ]; then
  "$admin" demo demo-run
fi
# A new month since the demo was made: create its database.
month="RWK$(LC_ALL=C date +%b%y | tr '[:lower:]' '[:upper:]')"
[ -f "demo-run/data/$month.sqlite" ] || "$admin" --server "sqlite:$PWD/demo-run/data" init-month "$month"
settings=demo-run/settings-branch
if [ "${1:-}" = "--head-office" ]; then settings=demo-run/settings-headoffice; shift; fi
# The counter's scale: a fake one on a pseudo-terminal, weighing 1.250 kg (the demo's
# port 1 names its link); it answers the booking screens' requests and sends unasked to
# the HOTC weighing-scale manifest, which asks nothing. The scale and the program are stopped with this script, however
# it ends (the program's own end, Ctrl+C, SIGTERM or SIGHUP): nothing is left running.
children=()
stop_children() {
  [ ${#children[@]} -eq 0 ] && return 0
  kill "${children[@]}" 2>/dev/null || true
  wait "${children[@]}" 2>/dev/null || true
}
trap stop_children EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP
build/tools/tamsell-fakescale demo-run/scale-port "${TAMSELL_SCALE_WEIGHT:-1.250}" --both &
children+=($!)
build/src/app/tamsell --settings "$settings" "$@" &
children+=($!)
rc=0
wait "${children[1]}" || rc=$?
exit "$rc"
