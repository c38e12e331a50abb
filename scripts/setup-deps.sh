#!/usr/bin/env bash
# Installs the Debian packages Tamsell needs, only those that are missing.
# Runs as root, or through sudo when available.
set -euo pipefail

PKGS=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql
  qt6-serialport-dev libgl-dev
  libqrencode-dev libxlsxwriter-dev libfreexl-dev libsodium-dev libsqlite3-dev libpq-dev zlib1g-dev
  postgresql postgresql-client
  fonts-liberation fonts-liberation2 fonts-dejavu-core
  poppler-utils unzip xvfb xauth openbox x11-utils
  cups-daemon cups-client libcups2-dev
)
[ "${1:-}" = "--with-screens" ] && PKGS+=(imagemagick x11-apps)

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then SUDO="sudo"; else
    echo "These packages are missing and this user cannot install them: ${missing[*]}" >&2
    exit 1
  fi
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
