#!/usr/bin/env bash
# Configures and builds Tamsell in ./build (Release with debug info); TAMSELL_JOBS
# limits the parallel compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if ! cmake --build build -j"${TAMSELL_JOBS:-$(nproc)}"; then
  # Moc output of a source file added since the last build can be missing (the
  # generator does not always rescan): clear the generated moc folders once and retry.
  echo "Build failed; regenerating moc output and retrying once." >&2
  find build -maxdepth 3 -type d -name '*_autogen' -prune -exec rm -rf {} +
  cmake --build build -j"${TAMSELL_JOBS:-$(nproc)}"
fi
