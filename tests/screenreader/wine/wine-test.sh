#!/usr/bin/env bash
# Runs the screen reader layer for Windows under Wine against stand-ins for JAWS and NVDA that
# write every call to a transcript, and compares each run's transcript with the expected one.
# Takes the work folder (cross build, private Wine prefix, transcripts). Exits 77 (skipped) where
# Wine or the cross compiler is missing.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/../../.." && pwd)
arbeit=$(mkdir -p "$1" && cd "$1" && pwd)

# shellcheck source=../../WineUmgebung.sh
source "$quelle/tests/WineUmgebung.sh"

bau=$arbeit/windows-$prozessor
bash "$quelle/scripts/cross-windows.sh" "$bau" "$prozessor"

export WINEPREFIX=$arbeit/prefix-$prozessor
# No X server ever.
unset DISPLAY WAYLAND_DISPLAY
trap 'timeout 60 wineserver -k 2>/dev/null || true' EXIT
wine_prefix_anlegen

# Windows without graphics. The desktop reads the graphics driver from the registry once, when the
# first program of a server needs it, and keeps it until that server ends: a desktop made before
# the null driver was chosen refuses every window. So the choice is made in a server of its own,
# which writes it to the prefix when it ends, and every later server starts with it.
null_treiber_gewaehlt() {
    awk '/^\[/ { drivers = ($0 ~ /^\[Software\\\\Wine\\\\Drivers\]/) }
         drivers && $0 == "\"Graphics\"=\"null\"" { found = 1 }
         END { exit !found }' "$WINEPREFIX/user.reg"
}
if ! null_treiber_gewaehlt; then
    timeout 300 "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1 ||
        true
    timeout 300 wineserver -w || true
    if ! null_treiber_gewaehlt; then
        echo "FAILED: Wine did not keep the null graphics driver in $WINEPREFIX/user.reg."
        exit 1
    fi
fi
# One server for all runs, ended by the trap.
wineserver -p

# The JAWS stand-in as the automation object's in-process server. Wine reads COM classes from the
# machine's part of the registry only.
registrierung=$arbeit/registrierung.reg
jaws_dll=$(windows_pfad "$bau/wine/JawsAttrappe.dll")
cat >"$registrierung" <<REG
REGEDIT4

[HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\{CCE5B1E5-B2ED-45D5-B09F-8EC54B75ABF4}\\InprocServer32]
@="${jaws_dll//\\/\\\\}"
"ThreadingModel"="Apartment"
REG
timeout 300 "$wine" regedit /S "$(windows_pfad "$registrierung")"

# programm: the test program and the trial program with the NVDA stand-in beside them;
# ohne-nvda: the test program alone; fremd: only a library planted where it must not be loaded.
rm -rf "$arbeit/programm" "$arbeit/ohne-nvda" "$arbeit/fremd"
mkdir -p "$arbeit/programm" "$arbeit/ohne-nvda" "$arbeit/fremd"
cp "$bau/wine/zw_screenreader_pruefprogramm.exe" "$bau/zw_screenreader_probelauf.exe" \
    "$bau/wine/nvdaControllerClient32.dll" "$arbeit/programm/"
cp "$bau/wine/zw_screenreader_pruefprogramm.exe" "$arbeit/ohne-nvda/"
cp "$bau/wine/nvdaControllerClient32.dll" "$arbeit/fremd/"

protokoll=$arbeit/protokoll.txt
export ZW_PROTOKOLL
ZW_PROTOKOLL=$(windows_pfad "$protokoll")
fehler=0

# fall NAME [VARIABLE=VALUE...] -- STEP...: runs the test program with these steps (see
# Pruefprogramm.cpp) and the stand-ins' settings, and compares the transcript with standard input.
# programmordner and arbeitsordner choose where the program lies and where it runs.
fall() {
    local name=$1 umgebung=()
    shift
    while [ "$1" != -- ]; do
        umgebung+=("$1")
        shift
    done
    shift
    local erwartet
    erwartet=$(cat)
    rm -f "$protokoll"
    local status=0
    (cd "$arbeit/${arbeitsordner:-programm}" &&
        env "${umgebung[@]}" timeout 300 "$wine" \
            "$arbeit/${programmordner:-programm}/zw_screenreader_pruefprogramm.exe" "$@") ||
        status=$?
    # COM asks objects for interfaces of its own, differently from system to system.
    local erhalten
    erhalten=$(grep -v '^JAWS QueryInterface' "$protokoll" 2>/dev/null || true)
    if [ $status -eq 0 ] && [ "$erhalten" = "$erwartet" ]; then
        echo "ok: $name"
    else
        echo "FAILED: $name (exit status $status)"
        diff -u <(echo "$erwartet") <(echo "$erhalten") | sed 's/^/    /' || true
        fehler=1
    fi
}

fall "no screen reader: the JAWS object made at load is released at the first check" -- \
    laden erkennen ausgabe:Vorname: <<'T'
> laden
JAWS erzeugt
> erkennen
JAWS freigegeben
erkannt: (keiner)
> ausgabe:Vorname:
ergebnis: falsch
> ende
T

fall "before load nothing is asked" -- fenster:NVDA fenster:JAWS erkennen ausgabe:Ort: <<'T'
> fenster:NVDA
> fenster:JAWS
> erkennen
erkannt: (keiner)
> ausgabe:Ort:
ergebnis: falsch
> ende
T

fall "NVDA running: UTF-16 text, cancel before interrupting speech" -- \
    fenster:NVDA laden erkennen ausgabe:Straße: sprechen:Ort: stille <<'T'
> fenster:NVDA
> laden
JAWS erzeugt
> erkennen
JAWS freigegeben
NVDA testIfRunning
NVDA testIfRunning
erkannt: NVDA
> ausgabe:Straße:
NVDA testIfRunning
NVDA testIfRunning
NVDA speakText Straße:
NVDA brailleMessage Straße:
ergebnis: wahr
> sprechen:Ort:
NVDA testIfRunning
NVDA testIfRunning
NVDA cancelSpeech
NVDA speakText Ort:
ergebnis: wahr
> stille
NVDA testIfRunning
NVDA testIfRunning
NVDA cancelSpeech
ergebnis: wahr
> ende
T

fall "NVDA: speech fails, braille still counts" ZW_NVDA_speakText=1 -- \
    fenster:NVDA laden ausgabe:Tel: <<'T'
> fenster:NVDA
> laden
JAWS erzeugt
> ausgabe:Tel:
JAWS freigegeben
NVDA testIfRunning
NVDA testIfRunning
NVDA speakText Tel:
NVDA brailleMessage Tel:
ergebnis: wahr
> ende
T

fall "NVDA: both fail, cancelling fails" ZW_NVDA_speakText=5 ZW_NVDA_brailleMessage=1 \
    ZW_NVDA_cancelSpeech=1 -- fenster:NVDA laden ausgabe:Tel: sprechen:Tel: <<'T'
> fenster:NVDA
> laden
JAWS erzeugt
> ausgabe:Tel:
JAWS freigegeben
NVDA testIfRunning
NVDA testIfRunning
NVDA speakText Tel:
NVDA brailleMessage Tel:
ergebnis: falsch
> sprechen:Tel:
NVDA testIfRunning
NVDA testIfRunning
NVDA cancelSpeech
ergebnis: falsch
> ende
T

fall "NVDA's window without NVDA answering" ZW_NVDA_testIfRunning=1 -- \
    fenster:NVDA laden ausgabe:Tel: <<'T'
> fenster:NVDA
> laden
JAWS erzeugt
> ausgabe:Tel:
JAWS freigegeben
NVDA testIfRunning
ergebnis: falsch
> ende
T

fall "JAWS running: speech with and without flushing, braille as a function call" -- \
    fenster:JAWS laden erkennen 'ausgabe:Sag "hallo" '"'"'du'"'"'' sprechen:Straße: stille <<'T'
> fenster:JAWS
> laden
JAWS erzeugt
> erkennen
erkannt: JAWS
> ausgabe:Sag "hallo" 'du'
JAWS SayString 0 Sag "hallo" 'du'
JAWS RunFunction BrailleString("Sag 'hallo' 'du'")
ergebnis: wahr
> sprechen:Straße:
JAWS SayString -1 Straße:
ergebnis: wahr
> stille
JAWS StopSpeech
ergebnis: wahr
> ende
JAWS freigegeben
T

fall "JAWS: speech not done, braille still counts" 'ZW_JAWS_SayString=0 0' -- \
    fenster:JAWS laden ausgabe:Land: <<'T'
> fenster:JAWS
> laden
JAWS erzeugt
> ausgabe:Land:
JAWS SayString 0 Land:
JAWS RunFunction BrailleString("Land:")
ergebnis: wahr
> ende
JAWS freigegeben
T

fall "JAWS: failure statuses" 'ZW_JAWS_SayString=-2147467259 -1' \
    'ZW_JAWS_RunFunction=-2147467259 -1' ZW_JAWS_StopSpeech=-2147467259 -- \
    fenster:JAWS laden ausgabe:Land: stille <<'T'
> fenster:JAWS
> laden
JAWS erzeugt
> ausgabe:Land:
JAWS SayString 0 Land:
JAWS RunFunction BrailleString("Land:")
ergebnis: falsch
> stille
JAWS StopSpeech
ergebnis: falsch
> ende
JAWS freigegeben
T

fall "both running: JAWS only" -- fenster:NVDA fenster:JAWS laden ausgabe:Web: <<'T'
> fenster:NVDA
> fenster:JAWS
> laden
JAWS erzeugt
> ausgabe:Web:
JAWS SayString 0 Web:
JAWS RunFunction BrailleString("Web:")
ergebnis: wahr
> ende
JAWS freigegeben
T

fall "JAWS's window without its object: NVDA is used" ZW_JAWS_FEHLT=1 -- \
    fenster:NVDA fenster:JAWS laden ausgabe:Web: <<'T'
> fenster:NVDA
> fenster:JAWS
> laden
JAWS fehlt
> ausgabe:Web:
JAWS fehlt
NVDA testIfRunning
NVDA testIfRunning
NVDA speakText Web:
NVDA brailleMessage Web:
ergebnis: wahr
> ende
T

fall "JAWS closed and started again; NVDA takes over meanwhile" -- \
    fenster:JAWS fenster:NVDA laden ausgabe:A zu:JAWS ausgabe:B zu:NVDA ausgabe:C \
    fenster:JAWS ausgabe:D <<'T'
> fenster:JAWS
> fenster:NVDA
> laden
JAWS erzeugt
> ausgabe:A
JAWS SayString 0 A
JAWS RunFunction BrailleString("A")
ergebnis: wahr
> zu:JAWS
> ausgabe:B
JAWS freigegeben
NVDA testIfRunning
NVDA testIfRunning
NVDA speakText B
NVDA brailleMessage B
ergebnis: wahr
> zu:NVDA
> ausgabe:C
ergebnis: falsch
> fenster:JAWS
> ausgabe:D
JAWS erzeugt
JAWS SayString 0 D
JAWS RunFunction BrailleString("D")
ergebnis: wahr
> ende
JAWS freigegeben
T

fall "NVDA closed and started again" -- \
    fenster:NVDA laden ausgabe:A zu:NVDA ausgabe:B fenster:NVDA ausgabe:C <<'T'
> fenster:NVDA
> laden
JAWS erzeugt
> ausgabe:A
JAWS freigegeben
NVDA testIfRunning
NVDA testIfRunning
NVDA speakText A
NVDA brailleMessage A
ergebnis: wahr
> zu:NVDA
> ausgabe:B
ergebnis: falsch
> fenster:NVDA
> ausgabe:C
NVDA testIfRunning
NVDA testIfRunning
NVDA speakText C
NVDA brailleMessage C
ergebnis: wahr
> ende
T

programmordner=ohne-nvda arbeitsordner=fremd \
    fall "NVDA's library only in the current folder and on the path is not loaded" \
    WINEPATH="$(windows_pfad "$arbeit/fremd")" -- \
    fenster:NVDA laden ausgabe:Tel: <<'T'
> fenster:NVDA
> laden
JAWS erzeugt
> ausgabe:Tel:
JAWS freigegeben
ergebnis: falsch
> ende
T

fall "the trial program reaches JAWS's object in its apartment" -- \
    fenster:JAWS lauf:zw_screenreader_probelauf.exe <<'T'
> fenster:JAWS
> lauf:zw_screenreader_probelauf.exe
JAWS erzeugt
JAWS SayString 0 Zettelwerk Probelauf
JAWS RunFunction BrailleString("Zettelwerk Probelauf")
JAWS freigegeben
beendet mit 0
> ende
T

exit $fehler
