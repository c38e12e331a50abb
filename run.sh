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
# port 1 names its link).
build/tools/tamsell-fakescale demo-run/scale-port "${TAMSELL_SCALE_WEIGHT:-1.250}" &
scale=$!
trap 'kill "$scale" 2>/dev/null || true' EXIT
build/src/app/tamsell --settings "$settings" "$@"
