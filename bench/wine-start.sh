#!/usr/bin/env bash
# Start-up to the shown main window, the Windows program under Wine against the Linux program, with
# the same book on the same private X display; and the size of the setup program. Run by hand:
#   bash bench/wine-start.sh LINUX_PROGRAM WINDOWS_BUILD_FOLDER [ENTRIES] [RUNS]
# LINUX_PROGRAM is a Release build's app/zettelwerk; WINDOWS_BUILD_FOLDER is what scripts/windows.sh
# built (the program folder Zettelwerk/ and the setup program lie in it). Prints one table row each.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
linux=$(realpath "$1")
windows=$(realpath "$2")
anzahl=${3:-100000}
laeufe=${4:-5}
arbeit=$(mktemp -d)
source "$quelle/tests/WineUmgebung.sh"

# A book of that many entries, written as the program writes one: German names with repeats.
buch=$arbeit/buch.zwd
python3 - "$buch" "$anzahl" <<'PY'
import random, struct, sys
pfad, anzahl = sys.argv[1], int(sys.argv[2])
zufall = random.Random(7)
vornamen = ["Anna", "Bernd", "Jürgen", "Käthe", "Ömer", "Sophie", "Lukas", "Marie", "Paul", "Lea"]
nachnamen = ["Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker"]
orte = ["10115 Berlin", "20095 Hamburg", "80331 München", "50667 Köln", "04109 Leipzig"]
def text(t):
    b = t.encode("latin-1")
    return struct.pack(">H", len(b)) + b
zahl = struct.pack("<I", anzahl)
inhalt = [text("ZWV01"), text(""), bytes([zahl[0], zahl[3], zahl[2], zahl[1]])]
for i in range(anzahl):
    felder = [zufall.choice(vornamen), zufall.choice(nachnamen) + str(i % 997),
              f"Hauptstraße {i % 200 + 1}", zufall.choice(orte), "Deutschland",
              f"030 {zufall.randrange(10**6, 10**7)}", f"p{i}@example.org", "", ""]
    inhalt += [text(f) for f in felder]
open(pfad, "wb").write(b"".join(inhalt))
PY

source "$quelle/tests/Warten.sh"
source "$quelle/tests/EigenesDisplay.sh"
xvfb=
trap 'timeout 60 wineserver -k 2>/dev/null || true; [ -z "$xvfb" ] || kill $xvfb; rm -rf "$arbeit"' EXIT
eigenes_display 1366x768x24 "$arbeit/xvfb.log"
export WINEPREFIX=$arbeit/prefix XDG_CONFIG_HOME=$arbeit/config XDG_RUNTIME_DIR=$arbeit/laufzeit
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
wine_prefix_anlegen
wineserver -p

# Milliseconds from the start until the window titled with the book's name is shown; the program
# is ended afterwards, so that the next start is a first instance again.
starten_bis_fenster() { # PROGRAM...
    local beginn ende
    beginn=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    local prozess=$!
    until xdotool search --onlyvisible --name "^buch.zwd - Zettelwerk" >/dev/null 2>&1; do
        sleep 0.01
    done
    ende=$(date +%s%N)
    kill $prozess 2>/dev/null || true
    wait $prozess 2>/dev/null || true
    echo $(((ende - beginn) / 1000000))
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# Each series after one start that is not counted, so that both read the book from the disk cache.
serie() { # PROGRAM...
    starten_bis_fenster "$@" >/dev/null
    for _ in $(seq "$laeufe"); do starten_bis_fenster "$@"; done | median
}
linux_ms=$(serie "$linux" "$buch")
windows_ms=$(serie "$wine" "$windows/Zettelwerk/zettelwerk.exe" "$(windows_pfad "$buch")")
setup=$(ls "$windows"/Zettelwerk-*-Setup.exe)
echo "| Start to the shown window, $anzahl entries (median of $laeufe) | Linux $linux_ms ms |" \
    "Wine $windows_ms ms | × $(awk -v w="$windows_ms" -v l="$linux_ms" 'BEGIN { printf "%.1f", w / l }') |"
echo "| Size of the setup program | $(du -k "$setup" | cut -f1) KiB | | |"
