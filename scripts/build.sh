#!/usr/bin/env bash
# Configures and builds into the folder given (default build/); further arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
ordner=${1:-build}
shift || true
cmake -S . -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$ordner"
