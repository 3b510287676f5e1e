#!/usr/bin/env bash
# Builds the screen reader library and its trial program for 32-bit Windows with mingw-w64, so
# that the Windows code keeps compiling. Takes the build folder (default build-windows/).
set -euo pipefail
cd "$(dirname "$0")/.."
ordner=${1:-build-windows}
cmake -S screenreader/windows -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/screenreader/windows/mingw-w64-i686.cmake"
cmake --build "$ordner"
