#!/usr/bin/env bash
# Builds Zettelwerk for Windows with mingw-w64 against Qt from scripts/qt-windows.sh: the program,
# its program folder (the exe, every DLL it needs from Qt and the mingw runtime, Qt's plugins and
# German texts, History.txt, qt.conf, Qt's licence notices) and the German setup program (NSIS).
# Takes the build folder (default build-windows/), the processor (default i686; x86_64 for checking
# under Wine where the machine runs no 32-bit programs) and any further targets to build (tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build-windows}
prozessor=${2:-i686}
shift $(($# < 2 ? $# : 2))
triplet=$prozessor-w64-mingw32
qt=$(bash scripts/qt-windows.sh "$prozessor")

cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DZW_WINDOWS_PROZESSOR="$prozessor" \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build "$bau" --target zettelwerk "$@"

ordner=$bau/Zettelwerk
rm -rf "$ordner"
mkdir -p "$ordner/plugins/platforms" "$ordner/plugins/styles" "$ordner/translations" \
    "$ordner/Lizenzen"
cp "$bau/app/zettelwerk.exe" History.txt "$ordner/"
cp "$qt/plugins/platforms/qwindows.dll" "$ordner/plugins/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$ordner/plugins/styles/"
# TLS for the sync through Windows' own Schannel, where this Qt was built with it.
if [ -f "$qt/plugins/tls/qschannelbackend.dll" ]; then
    mkdir -p "$ordner/plugins/tls"
    cp "$qt/plugins/tls/qschannelbackend.dll" "$ordner/plugins/tls/"
fi
cp /usr/share/qt6/translations/qtbase_de.qm "$ordner/translations/"
printf '[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n' >"$ordner/qt.conf"
cp packaging/windows/Qt-Lizenz.txt "$ordner/Lizenzen/"
cp /usr/share/common-licenses/LGPL-3 "$ordner/Lizenzen/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$ordner/Lizenzen/GPL-3.txt"

# Every DLL that the exe and the plugins import, and those that these import, found in Qt and
# the mingw runtime; the rest belongs to Windows.
suchpfade=("$qt/bin" "/usr/lib/gcc/$triplet/12-posix" "/usr/$triplet/lib")
offen=("$ordner/zettelwerk.exe" "$ordner"/plugins/*/*.dll)
while [ ${#offen[@]} -gt 0 ]; do
    datei=${offen[0]}
    offen=("${offen[@]:1}")
    while read -r dll; do
        [ -e "$ordner/$dll" ] && continue
        for pfad in "${suchpfade[@]}"; do
            if [ -f "$pfad/$dll" ]; then
                cp "$pfad/$dll" "$ordner/"
                offen+=("$ordner/$dll")
                break
            fi
        done
    done < <("$triplet-objdump" -p "$datei" | sed -n 's/^\s*DLL Name: //p')
done
"$triplet-strip" --strip-unneeded "$ordner"/*.exe "$ordner"/*.dll "$ordner"/plugins/*/*.dll

version=$(sed -n 's/^project(Zettelwerk VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ "$prozessor" = x86_64 ] && programme='$PROGRAMFILES64' || programme='$PROGRAMFILES'
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DORDNER="$(realpath "$ordner")" \
    -DPROGRAMME="$programme" -DZIEL="$(realpath "$bau")/Zettelwerk-$version-Setup.exe" \
    packaging/windows/Zettelwerk.nsi
echo "$bau/Zettelwerk-$version-Setup.exe"
