#!/bin/bash
# Builds the Debian package of Lineview, Plexard and plexctl and prints its path:
#
#   bash scripts/package.sh [BUILD_DIR]      # default build-pkg/
#
# Its own build directory, configured for the prefix /usr: the programs compile in where their
# assets and library lie, so the package installs under the prefix they were built for. Tests and
# benchmarks are left out. Needs the packages of scripts/install-deps.sh (dpkg-dev, file).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$repo/build-pkg}
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DPLEX_TESTS=OFF -DPLEX_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" >&2
rm -f "$build"/package/*.deb
cpack --config "$build/CPackConfig.cmake" >&2
ls "$build"/package/*.deb
