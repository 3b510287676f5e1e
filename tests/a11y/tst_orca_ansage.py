#!/usr/bin/python3
"""Orca, the screen reader, speaks the label of every field of the entry dialog and of the search
dialog when the focus enters it. Orca talks to a stand-in speech server that writes down what it
is asked to say; the test tabs through both dialogs and checks what was said after each key.
Runs inside sitzung.sh, which provides the display, the buses and the program."""
import os
import shutil
import subprocess
import sys

from atspi_werkzeug import (Fehlschlag, programm, taste, tippe, warte_auf, warte_auf_fenster,
                            warte_auf_knopf)

UEBERSPRINGEN = 77  # the exit code by which CTest marks a test as skipped
# Generous: a loaded machine slows Orca down, and a wait that succeeds returns at once.
ORCA_START_FRIST = 120  # seconds Orca may take to say its first words
ANSAGE_FRIST = 60  # seconds Orca may take to speak after a key

# What Orca must say on entering each field, in tab order: the field's visible label.
NEU_LABELS = ["Vorname*:", "Nachname*:", "Straße/Hausnr.:", "Plz/Ort:", "Land:", "Telefon/Fax:",
              "E-Mail:", "Internet:", "Infos:"]
SUCHEN_LABEL = "Suchtext:"
# The new entry's row, as the list names it: its sentence and its place.
NEUE_ZEILE = "Anna Berg, 1 von 1"
# Around the search dialog from the search text: what Orca names at each Tab.
SUCHEN_RUNDE = ["Groß-/Kleinschreibung", "Richtung:", "OK", "Abbrechen", SUCHEN_LABEL]


class Mitschrift:
    """What the speech server has written down, read from a point on."""

    def __init__(self, datei):
        self.datei = datei
        self.gelesen = 0  # lines already matched
        self.alles = []

    def zeilen(self):
        try:
            with open(self.datei, encoding="utf-8") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def erwarte(self, text, nach):
        """Waits until a line said after the last match contains text; nach names the key."""
        self.erwarte_eins((text,), nach)

    def erwarte_eins(self, texte, nach):
        """Waits until a line said after the last match contains one of texte."""
        text = " or ".join(repr(t) for t in texte)

        def gefunden():
            zeilen = self.zeilen()
            for nr in range(self.gelesen, len(zeilen)):
                if any(t in zeilen[nr] for t in texte):
                    self.gelesen = nr + 1
                    return zeilen[nr]
            return None

        try:
            zeile = warte_auf(gefunden, f"Orca to say {text}", ANSAGE_FRIST)
        except Fehlschlag:
            neu = self.zeilen()[self.gelesen:]
            raise Fehlschlag(f"after {nach} Orca said {neu!r}, without {text}") from None
        print(f"ok: after {nach} Orca said {zeile!r}", flush=True)


def eigener_prozessraum():
    """The command prefix that runs Orca in a process namespace of its own, or [] where none can be
    made. Orca refuses to start while any other Orca of the same user runs anywhere on the machine
    (a second test run, a developer's own screen reader); in its own namespace it sees only itself."""
    praefix = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    try:
        subprocess.run(praefix + ["true"], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=30)
    except (OSError, subprocess.SubprocessError):
        return []
    return praefix


def orca_starten(arbeit):
    """Starts the speech server and Orca; returns both processes and the transcript. On failure
    neither is left running."""
    sockel = os.path.join(arbeit, "ssip.sock")
    mitschrift = Mitschrift(os.path.join(arbeit, "gesprochen.txt"))
    hier = os.path.dirname(os.path.abspath(__file__))
    server = subprocess.Popen([sys.executable, os.path.join(hier, "ssip_attrappe.py"), sockel,
                               mitschrift.datei])
    orca = None
    try:
        warte_auf(lambda: os.path.exists(sockel), "the speech server's socket")
        umgebung = dict(os.environ, SPEECHD_ADDRESS=f"unix_socket:{sockel}")
        with open(os.path.join(arbeit, "orca.log"), "w") as log:
            orca = subprocess.Popen(eigener_prozessraum() + [
                "orca", "-e", "braille-monitor", "-u", os.path.join(arbeit, "orca-einstellungen")],
                env=umgebung, stdout=log, stderr=subprocess.STDOUT)
        warte_auf(lambda: mitschrift.zeilen() or orca.poll() is not None,
                  "Orca's first words", ORCA_START_FRIST)
        if orca.poll() is not None:
            with open(os.path.join(arbeit, "orca.log")) as log:
                raise Fehlschlag(f"Orca ended at start with {orca.returncode}:\n{log.read()}")
    except BaseException:
        if orca is not None:
            beenden(orca)
        beenden(server)
        raise
    print(f"ok: Orca started and said {mitschrift.zeilen()[0]!r}", flush=True)
    return server, orca, mitschrift


def beenden(prozess):
    prozess.terminate()
    try:
        prozess.wait(5)
    except subprocess.TimeoutExpired:
        prozess.kill()
        prozess.wait()


def eintragsdialog(app, mitschrift):
    """Opens the entry dialog through the start question and tabs through its fields; the first
    two get a name, so that the book has an entry to search afterwards."""
    warte_auf_fenster(app, "Bestätigen")
    taste("alt+j")
    dialog = warte_auf_fenster(app, "Neuer Eintrag")
    mitschrift.erwarte(NEU_LABELS[0], "opening the entry dialog")
    for label, eingabe in zip(NEU_LABELS[1:], ["Anna", "Berg"] + [""] * 7):
        tippe(eingabe)
        taste("tab")
        mitschrift.erwarte(label, f"Tab to {label!r}")
    taste("tab")
    mitschrift.erwarte("OK", "Tab from the notes")
    warte_auf_knopf(dialog, "OK")
    geschlossen = len(mitschrift.zeilen())
    taste("enter")
    warte_auf_fenster(app, "KeinName - Zettelwerk V1.11")
    mitschrift.erwarte(NEUE_ZEILE, "closing the entry dialog with OK")
    return geschlossen


def zeile_einmal(mitschrift, ab):
    """What Orca said from line ab until the search dialog: the new row once, with its place,
    none of its cells again, and no tree."""
    zeilen = mitschrift.zeilen()[ab:]
    gesagt = zeilen[:next(i for i, z in enumerate(zeilen) if SUCHEN_LABEL in z)]
    zeilen_des_eintrags = [z for z in gesagt if "Anna" in z or "Berg" in z]
    if len(zeilen_des_eintrags) != 1 or NEUE_ZEILE not in zeilen_des_eintrags[0]:
        raise Fehlschlag(f"Orca did not speak the row once as {NEUE_ZEILE!r}: {gesagt!r}")
    if any("tree" in z.lower() or "baum" in z.lower() for z in gesagt):
        raise Fehlschlag(f"Orca calls the list a tree: {gesagt!r}")
    print(f"ok: Orca spoke the new row once: {zeilen_des_eintrags[0]!r}", flush=True)


def suchdialog(app, mitschrift):
    """Opens the search dialog and tabs once around it, back into the search text."""
    taste("ctrl+f")
    warte_auf_fenster(app, "Suchen")
    mitschrift.erwarte(SUCHEN_LABEL, "opening the search dialog")
    tippe("Anna")
    for ziel in SUCHEN_RUNDE:
        taste("tab")
        mitschrift.erwarte(ziel, f"Tab to {ziel!r}")
    taste("esc")


def markieren(app, mitschrift):
    """Back in the list after the search dialog, Ctrl+Space unmarks the focused row and marks it
    again: Orca says each change."""
    warte_auf_fenster(app, "KeinName - Zettelwerk V1.11")
    mitschrift.erwarte(NEUE_ZEILE, "closing the search dialog")
    # In the words of Orca's language: English unless the session has Orca's German installed.
    for englisch, deutsch in (("unselected", "nicht ausgewählt"), ("selected", "ausgewählt")):
        taste("ctrl+space")
        mitschrift.erwarte_eins((englisch, deutsch), "Ctrl+Space")


def main():
    if shutil.which("orca") is None:
        print("SKIP: Orca is not installed and could not be installed (Debian package orca); "
              "the screen reader test did not run")
        return UEBERSPRINGEN
    arbeit = os.environ["ZW_ARBEIT"]
    server, orca, mitschrift = orca_starten(arbeit)
    try:
        app = programm()
        geschlossen = eintragsdialog(app, mitschrift)
        suchdialog(app, mitschrift)
        zeile_einmal(mitschrift, geschlossen)
        markieren(app, mitschrift)
    except Fehlschlag:
        with open(os.path.join(arbeit, "orca.log")) as log:
            print("Orca's own output:\n" + log.read()[-4000:], flush=True)
        raise
    finally:
        beenden(orca)
        beenden(server)
        print("Orca said:\n  " + "\n  ".join(mitschrift.zeilen()), flush=True)
    warte_auf_fenster(app, "KeinName - Zettelwerk V1.11")
    taste("alt+f4")
    warte_auf_fenster(app, "Bestätigen")
    taste("alt+n")  # the new entry is not saved
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Fehlschlag as fehler:
        sys.exit(f"FAIL: {fehler}")
