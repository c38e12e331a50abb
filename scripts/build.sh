#!/usr/bin/env bash
# Configures and builds Tamsell in ./build (Release with debug info, or the CMake build
# type TAMSELL_BUILD_TYPE names when ./build is first configured, with the compile flags
# of TAMSELL_CXX_FLAGS when they are set); TAMSELL_JOBS
# limits the parallel compile jobs (default: every core). Arguments name targets to build
# instead of the default ones (`scripts/build.sh check-headers`). Compiles through ccache when
# it is installed: paths are taken relative to the checkout and the precompiled
# headers' time stamps are not hashed, so a second clone at another path reuses the
# first one's objects.
set -euo pipefail
cd "$(dirname "$0")/.."
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$PWD"
  export CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
fi
type="${TAMSELL_BUILD_TYPE:-RelWithDebInfo}"
flags=()
[ -n "${TAMSELL_CXX_FLAGS:-}" ] && flags=(-DCMAKE_CXX_FLAGS_"${type^^}"="$TAMSELL_CXX_FLAGS")
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build "${gen[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE="$type" "${flags[@]}"
fi
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
if ! cmake --build build -j"${TAMSELL_JOBS:-$(nproc)}" "${targets[@]}"; then
  # Moc output of a source file added since the last build can be missing (the
  # generator does not always rescan): clear the generated moc folders once and retry.
  echo "Build failed; regenerating moc output and retrying once." >&2
  find build -maxdepth 3 -type d -name '*_autogen' -prune -exec rm -rf {} +
  cmake --build build -j"${TAMSELL_JOBS:-$(nproc)}" "${targets[@]}"
fi
