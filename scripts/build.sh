#!/usr/bin/env bash
# Configures and builds Tamsell in ./build (or the folder TAMSELL_BUILD_DIR names): when it
# is first configured, as the CMake
# build type TAMSELL_BUILD_TYPE names (default Release) with the compile flags
# TAMSELL_CXX_FLAGS (Release's default "-Og -DNDEBUG", the flags of CI too, so that a
# developer's build fills the compiler cache CI reads); TAMSELL_JOBS
# limits the parallel compile jobs (default: every core). Arguments name targets to build
# instead of the default ones (`scripts/build.sh check-headers`). TAMSELL_UNITY=1 (CI's
# build, .ci/run) configures a unity build of the libraries and the test programs: their
# sources compiled up to TAMSELL_UNITY_BATCH (default 32) at a time, about half the
# compile work of one source at a time (a fresh clone's cold build: 834 CPU-seconds at 16
# a compile, 746 at 32, 729 at 64), but a one-file change rebuilds its whole batch
# (cmake/Tamsell.cmake); a developer's default build compiles one source at a time.
# Compiles through ccache when it is installed: paths are taken relative to the checkout
# and the precompiled headers' time stamps are not hashed, so a second clone at another
# path reuses the first one's objects (not a unity build's batches, which name their
# sources by their full paths).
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
  # every compile reads a precompiled header of 90-300 MB: its hash is kept by the file's
  # inode and times instead of read again (a warm header check: 80 CPU-seconds without, 4 with)
  export CCACHE_INODECACHE=1
  # the compiler's own list of the files it read (-MD) keys a compile, so a miss is not
  # preprocessed first (a fresh clone's cold build: about a sixth of a compile's work)
  export CCACHE_DEPEND=1
fi
# No debug information: the tests need none, and it is about a quarter of the compile and
# link work (test_reports: 1,110 CPU-seconds with it, 850 without). No fully optimised
# code either: -Og compiles in about a fifth less time (1,430 CPU-seconds for the whole
# build against 1,780 at -O3; -O2 -g, CMake's RelWithDebInfo, about twice -Og's time a
# source); assertions stay off, as in a release.
type="${TAMSELL_BUILD_TYPE:-Release}"
cxxflags="${TAMSELL_CXX_FLAGS:-}"
[ -z "$cxxflags" ] && [ "$type" = Release ] && cxxflags="-Og -DNDEBUG"
flags=()
[ -n "$cxxflags" ] && flags=(-DCMAKE_CXX_FLAGS_"${type^^}"="$cxxflags")
[ "${TAMSELL_UNITY:-0}" = 1 ] && flags+=(-DTAMSELL_UNITY=ON -DTAMSELL_UNITY_BATCH="${TAMSELL_UNITY_BATCH:-32}")
dir="${TAMSELL_BUILD_DIR:-build}"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" "${gen[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE="$type" "${flags[@]}"
fi
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
if ! cmake --build "$dir" -j"${TAMSELL_JOBS:-$(nproc)}" "${targets[@]}"; then
  # Moc output of a source file added since the last build can be missing (the
  # generator does not always rescan): clear the generated moc folders once and retry.
  echo "Build failed; regenerating moc output and retrying once." >&2
  find "$dir" -maxdepth 3 -type d -name '*_autogen' -prune -exec rm -rf {} +
  cmake --build "$dir" -j"${TAMSELL_JOBS:-$(nproc)}" "${targets[@]}"
fi
