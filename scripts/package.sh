#!/usr/bin/env bash
# Builds the Debian package from a Release build in the folder given (default build-pkg/) and
# checks it with lintian: an error fails the run, warnings are only shown.
set -euo pipefail
cd "$(dirname "$0")/.."
ordner=${1:-build-pkg}
# Debian's compiler and linker flags with all hardening on; they count when the folder is new.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
# Only the program and what the package holds are built, not the tests.
cmake -S . -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build "$ordner" --target zettelwerk zw_dokumente
rm -f "$ordner"/zettelwerk_*.deb
(cd "$ordner" && cpack -G DEB)
paket=$(echo "$ordner"/zettelwerk_*.deb)
lintian --fail-on error "$paket"
echo "Package: $paket"
