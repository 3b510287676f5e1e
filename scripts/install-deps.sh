#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Zettelwerk need, if missing.
set -euo pipefail

PAKETE=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
    g++-mingw-w64-i686-posix
    # The Windows program and its setup: Qt's cross build from Debian's source (Debian's own moc,
    # rcc and uic serve as host tools), the shared Qt tarball (zstd) and NSIS.
    g++-mingw-w64-x86-64-posix qt6-base-dev-tools perl python3 zstd nsis
    desktop-file-utils appstream shared-mime-info dpkg-dev lintian
    xvfb x11-utils dbus-daemon at-spi2-core python3-pyatspi matchbox-window-manager orca
    python3-vobject xdotool
    # CardDAV sync: the password store, and the servers (and a certificate) its tests start.
    qtkeychain-qt6-dev radicale xandikos openssl
)

# The tests under Wine: 32-bit Wine for the program as it ships, 64-bit Wine for machines that
# run no 32-bit programs. Those tests are skipped without them, so a
# failed install of these is reported and the rest goes on.
WINE_PAKETE=(wine wine32:i386 wine64)

fehlende() {
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
    done
}
mapfile -t fehlend < <(fehlende "${PAKETE[@]}")
mapfile -t wine_fehlend < <(fehlende "${WINE_PAKETE[@]}")
[ ${#fehlend[@]} -eq 0 ] && [ ${#wine_fehlend[@]} -eq 0 ] && exit 0

als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
if [ ${#wine_fehlend[@]} -gt 0 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${als_root[@]}" dpkg --add-architecture i386
fi
# Another apt run (an unattended upgrade) may hold the lock for a while: wait for it, bounded.
apt() {
    "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}
apt update -q
if [ ${#fehlend[@]} -gt 0 ]; then
    echo "Installing: ${fehlend[*]}"
    apt install -y -q --no-install-recommends "${fehlend[@]}"
fi
if [ ${#wine_fehlend[@]} -gt 0 ]; then
    echo "Installing: ${wine_fehlend[*]}"
    apt install -y -q --no-install-recommends "${wine_fehlend[@]}" || echo "Wine could not be installed: its test will be skipped."
fi
