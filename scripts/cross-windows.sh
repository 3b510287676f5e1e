#!/usr/bin/env bash
# Builds the screen reader library, its trial program and the stand-ins for the test under Wine for
# 32-bit Windows with mingw-w64, so that the Windows code keeps compiling. Takes the build folder
# (default build-windows/) and the processor (default i686; x86_64 where Wine runs only 64-bit).
set -euo pipefail
cd "$(dirname "$0")/.."
ordner=${1:-build-windows}
prozessor=${2:-i686}
cmake -S screenreader/windows -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/screenreader/windows/mingw-w64-$prozessor.cmake"
cmake --build "$ordner"
