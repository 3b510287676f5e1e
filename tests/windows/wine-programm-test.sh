#!/usr/bin/env bash
# Builds the whole program for Windows and checks it under Wine on a private X display: first the
# test executables that need no Linux-only facility, on Windows' own platform plugin, then the
# installed program end to end (wine_ende_zu_ende.py). Takes the work folder. Exits 77 (skipped)
# where Wine, the cross compiler, the X tools or Qt for Windows are missing.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/../.." && pwd)
arbeit=$(mkdir -p "$1" && cd "$1" && pwd)
# It needs Qt for Windows built for the processor that Wine runs here, from the cache or the
# shared archive: building Qt here would take longer than every other test together, so without it
# the check is skipped (scripts/qt-windows.sh builds it).
# shellcheck source=../WineUmgebung.sh
source "$quelle/tests/WineUmgebung.sh"
ZW_QT_NUR_VORHANDEN=1 bash "$quelle/scripts/qt-windows.sh" "$prozessor" >/dev/null ||
    ueberspringen "Qt for Windows ($prozessor) is not at hand; scripts/qt-windows.sh $prozessor" \
        "builds it."
for werkzeug in Xvfb xdotool xmessage python3; do
    command -v "$werkzeug" >/dev/null || ueberspringen "$werkzeug is not installed."
done

TESTS=(tst_data tst_common tst_neu tst_suchen tst_reansicht tst_hintergrund tst_screenreader
    tst_main tst_verbindung)
bau=$arbeit/bau-$prozessor
bash "$quelle/scripts/windows.sh" "$bau" "$prozessor" "${TESTS[@]}"
# The NVDA stand-in and the program that opens NVDA's window and runs another program meanwhile.
leser=$arbeit/leser-$prozessor
bash "$quelle/scripts/cross-windows.sh" "$leser" "$prozessor"

# shellcheck source=../Warten.sh
source "$quelle/tests/Warten.sh"

# shellcheck source=../EigenesDisplay.sh
source "$quelle/tests/EigenesDisplay.sh"
xvfb=
tls_server=
aufraeumen() {
    timeout 60 wineserver -k 2>/dev/null || true
    [ -z "$tls_server" ] || kill "$tls_server" 2>/dev/null || true
    if [ -n "$xvfb" ]; then
        kill $xvfb 2>/dev/null || true
        wait $xvfb 2>/dev/null || true
    fi
}
trap aufraeumen EXIT
eigenes_display 1366x768x24 "$arbeit/xvfb.log" || { echo "FAILED: Xvfb"; exit 1; }
export WINEPREFIX=$arbeit/prefix-$prozessor
wine_prefix_anlegen
# One server for all runs, ended by the trap.
wineserver -p

fehler=0
# The test executables beside the program's DLLs, plugins and qt.conf, as the program finds them.
pruefung=$arbeit/pruefung
rm -rf "$pruefung"
cp -r "$bau/Zettelwerk" "$pruefung"
for t in "${TESTS[@]}"; do
    cp "$(find "$bau/tests" -name "$t.exe")" "$pruefung/"
done
cp "$(bash "$quelle/scripts/qt-windows.sh" "$prozessor")/bin/Qt6Test.dll" "$pruefung/"
export ZW_FIXTURES
ZW_FIXTURES=$(windows_pfad "$quelle/tests/fixtures")
# The TLS test's server: Linux's openssl on a certificate of its own, answering GET /antwort with
# that file. Wine starts a Linux program but does not wait for it, so it is started here.
tls=$arbeit/tls
rm -rf "$tls"
mkdir -p "$tls"
(cd "$tls" && openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 \
    -keyout key.pem -out cert.pem 2>/dev/null &&
    printf 'HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nok' >antwort)
tls_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
(cd "$tls" && exec openssl s_server -quiet -HTTP -accept "127.0.0.1:$tls_port" -cert cert.pem \
    -key key.pem >server.log 2>&1) &
tls_server=$!
warte_bis 60 bash -c "exec 3<>/dev/tcp/127.0.0.1/$tls_port" 2>/dev/null ||
    { echo "FAILED: openssl s_server"; exit 1; }
export ZW_TLS_ADRESSE="https://127.0.0.1:$tls_port/antwort"
export ZW_TLS_ZERTIFIKAT
ZW_TLS_ZERTIFIKAT=$(windows_pfad "$tls/cert.pem")
# An executable with several test classes writes one report for each (tst_x-TKlasse.txt).
for t in "${TESTS[@]}"; do
    rm -f "$arbeit/$t".txt "$arbeit/$t"-*.txt
    if (cd "$pruefung" && QTEST_FUNCTION_TIMEOUT=900000 timeout 1800 "$wine" "$t.exe" \
        -o "$(windows_pfad "$arbeit/$t.txt"),txt" >/dev/null 2>&1); then
        echo "ok: $t under Wine"
    else
        echo "FAILED: $t under Wine"
        grep -E '^(FAIL|XPASS|QFATAL|Totals)' -A2 "$arbeit/$t".txt "$arbeit/$t"-*.txt 2>/dev/null |
            sed 's/^/    /' || echo "    no report"
        fehler=1
    fi
done

python3 "$quelle/tests/windows/wine_ende_zu_ende.py" --arbeit "$arbeit" --wine "$wine" \
    --prozessor "$prozessor" --setup "$(ls "$bau"/Zettelwerk-*-Setup.exe)" \
    --programmordner "$bau/Zettelwerk" --leser "$leser" || fehler=1
exit $fehler
