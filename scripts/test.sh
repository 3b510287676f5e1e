#!/usr/bin/env bash
# Sets everything up on Debian 12, builds Zettelwerk and runs all tests headless: once in a normal
# build, once more with AddressSanitizer and UndefinedBehaviorSanitizer (skip that with --quick).
# Between the two it builds the Debian package and checks it with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
schnell=0
[ "${1:-}" = --quick ] && schnell=1

bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

bash scripts/build.sh build
ctest --test-dir build --output-on-failure --timeout 600
bash scripts/cross-windows.sh build-windows
# The program for Windows and its setup program, as it ships.
bash scripts/windows.sh build-windows-programm
bash scripts/package.sh build-pkg

[ $schnell -eq 1 ] && exit 0
bash scripts/build.sh build-asan -DZW_SANITIZE=ON
# Any report fails the run: ASan aborts, UBSan is built without recovery. The one leak that is
# suppressed lies inside Qt (tests/lsan.supp says which and why).
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure --timeout 1200
