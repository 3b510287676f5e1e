#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Zettelwerk need, if missing.
set -euo pipefail

PAKETE=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
    g++-mingw-w64-i686-posix
    desktop-file-utils appstream shared-mime-info dpkg-dev lintian
    xvfb x11-utils dbus-daemon at-spi2-core python3-pyatspi matchbox-window-manager orca
)

fehlend=()
for p in "${PAKETE[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
echo "Installing: ${fehlend[*]}"
"${als_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -q --no-install-recommends "${fehlend[@]}"
