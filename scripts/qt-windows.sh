#!/usr/bin/env bash
# Provides Qt 6.4.2 for Windows (mingw-w64, posix threads, shared release libraries, only what a
# Widgets program needs, TLS through Windows' own Schannel) and prints the folder it lies in. Takes the processor (default i686;
# x86_64 for checking under Wine where the machine runs no 32-bit programs). In this order:
#   1. the cache folder (ZW_QT_CACHE, default /var/cache/zettelwerk), when it holds a finished build;
#   2. for i686, ../shared/windows/qt-6.4.2-mingw-i686.tar.zst beside the clone, when its SHA-256
#      matches that folder's SHA256SUMS;
#   3. built from Debian's source package qt6-base with Debian's patches (20-40 minutes);
#      with ZW_QT_NUR_VORHANDEN=1 it is not built, and the script fails instead.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
prozessor=${1:-i686}
cache=${ZW_QT_CACHE:-/var/cache/zettelwerk}
name=qt-6.4.2-mingw-$prozessor
ziel=$cache/$name
geteilt=$quelle/../shared/windows
[ -d "$geteilt" ] || geteilt=$quelle/../../shared/windows

fertig() {
    echo "$ziel"
    exit 0
}
# A build counts only once it has been completely installed; the marker is written last.
[ -f "$ziel/.fertig" ] && fertig
mkdir -p "$cache"

archiv=$geteilt/$name.tar.zst
if [ -f "$archiv" ] && [ -f "$geteilt/SHA256SUMS" ]; then
    if (cd "$geteilt" && grep " $name.tar.zst\$" SHA256SUMS | sha256sum --check --status -); then
        rm -rf "$ziel"
        tar -C "$cache" --zstd -xf "$archiv"
        touch "$ziel/.fertig"
        fertig
    fi
    echo "$archiv does not match SHA256SUMS: building Qt from source instead." >&2
fi

[ "${ZW_QT_NUR_VORHANDEN:-0}" = 1 ] && exit 1

# From Debian's source package. apt-get source needs a deb-src line.
werk=$cache/bau-$prozessor
rm -rf "$werk"
mkdir -p "$werk"
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "Adding a deb-src line for Debian's source packages." >&2
    als_root=()
    [ "$(id -u)" -eq 0 ] || als_root=(sudo)
    "${als_root[@]}" tee /etc/apt/sources.list.d/zettelwerk-quellen.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    "${als_root[@]}" apt-get update -q >&2
fi
(cd "$werk" && apt-get source -q qt6-base=6.4.2+dfsg-10 >&2)
qsrc=$(find "$werk" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
# dpkg-source has applied debian/patches/series, which holds Debian's security fixes; check that
# the four known ones are among them, so a changed source package cannot drop them unnoticed.
for cve in 2023-32762 2023-32763 2023-33285 2023-24607; do
    grep -qi "cve-$cve" "$qsrc/debian/patches/series" ||
        { echo "Debian's patch for CVE-$cve is missing from $qsrc." >&2; exit 1; }
done
# Qt 6.4.2 uses the DirectWrite font engine in two files without checking that direct2d is on,
# so it fails to link without direct2d: make those uses need direct2d too.
for datei in src/printsupport/platform/windows/qprintengine_win.cpp \
    src/plugins/platforms/windows/qwindowsintegration.cpp; do
    sed -i -E 's/^(#\s*if) QT_CONFIG\((directwrite3?)\)\s*$/\1 QT_CONFIG(\2) \&\& QT_CONFIG(direct2d)/' \
        "$qsrc/$datei"
done

bau=$werk/bau
mkdir -p "$bau"
(cd "$bau" && "$qsrc/configure" -prefix "$ziel" -release -shared -xplatform win32-g++ \
    -qt-host-path /usr -nomake tests -nomake examples -no-opengl -no-dbus -no-feature-sql \
    -no-feature-concurrent -no-feature-xml -no-openssl -schannel -no-vulkan -qt-zlib -qt-libpng \
    -qt-libjpeg -qt-pcre -qt-harfbuzz -no-freetype -no-fontconfig -no-icu -no-glib -no-zstd \
    -no-feature-tabletevent -no-feature-direct2d -- \
    -DCMAKE_TOOLCHAIN_FILE="$quelle/cmake/mingw-w64.cmake" -DZW_WINDOWS_PROZESSOR="$prozessor" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2)
cmake --build "$bau" --parallel "${ZW_QT_JOBS:-2}" >&2
rm -rf "$ziel"
cmake --install "$bau" >&2
find "$ziel" -name '*.dll' -exec "$prozessor-w64-mingw32-strip" --strip-debug {} + >&2
rm -rf "$werk"
touch "$ziel/.fertig"
fertig
