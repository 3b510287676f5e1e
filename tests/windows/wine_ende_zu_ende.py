#!/usr/bin/env python3
"""The installed Windows program under Wine, end to end, driven by keys on an X display (started
by wine-programm-test.sh, which sets DISPLAY, WINEPREFIX and the Wine server up):

1. installed as a user installs it (the setup program, silently),
2. first start beside a stand-in for NVDA: "Ja" to the start question, the entry dialog tabbed
   through (NVDA must be handed each field's label in order), OK, saved under a typed path; the
   file's bytes and the settings in the Wine registry,
3. a second start brings the first to the front and ends,
4. a change, then closing with "Ja" to the save question: the program saves and ends.

Every wait is bounded; each step prints ok or raises."""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import time

FENSTER_FRIST = 180  # seconds a window may take to appear under Wine on a loaded machine
ENDE_FRIST = 120  # seconds a program may take to end
# What the entry dialog hands to the screen reader for each field, in tab order.
NEU_LABELS = ["Vorname:", "Nachname:", "Straße/Hausnummer:", "Postleitzahl/Ort:", "Land:",
              "Telefon/Fax:", "E-Mail:", "Internet:", "Infos:"]
HAUPTFENSTER = "Zettelwerk V1.11"


class Fehlschlag(Exception):
    pass


def warte_auf(bedingung, was, frist):
    ende = time.monotonic() + frist
    while time.monotonic() < ende:
        ergebnis = bedingung()
        if ergebnis:
            return ergebnis
        time.sleep(0.2)
    raise Fehlschlag(f"waited {frist} s in vain for {was}")


def xdotool(*argumente):
    lauf = subprocess.run(["xdotool", *argumente], capture_output=True, text=True, timeout=60)
    return lauf.stdout.strip() if lauf.returncode == 0 else ""


def fenster(titel):
    """The visible window whose whole title is titel, or None."""
    ids = xdotool("search", "--onlyvisible", "--name", f"^{titel}$").split()
    return ids[-1] if ids else None


def aktiver_titel():
    return xdotool("getwindowfocus", "getwindowname")


def warte_auf_fenster(titel):
    """Waits until a window of that title is shown and Wine has handed it the keyboard. Wine does
    so only once the program has made it the active window: keys sent earlier would go to the
    window active before, so the keyboard is never forced onto it from outside."""
    def bereit():
        kennung = fenster(titel)
        return kennung and aktiver_titel() == titel and kennung
    return warte_auf(bereit, f"the window {titel!r} (focus on: {aktiver_titel()!r})",
                     FENSTER_FRIST)


def warte_bis_weg(titel):
    """Waits until no window of that title is shown any more, so that the keys go to the one
    below."""
    warte_auf(lambda: fenster(titel) is None, f"the window {titel!r} to close", FENSTER_FRIST)


def taste(*tasten):
    xdotool("key", "--clearmodifiers", *tasten)


def tippe(text):
    if text:
        xdotool("type", "--delay", "60", text)


def text_feld(text):
    daten = text.encode("latin-1")
    return struct.pack(">H", len(daten)) + daten


def buch_bytes(eintraege):
    """A book file as the program writes it: its mark, the sender's name, the count (low byte
    first, then the high three bytes from the top) and each entry's nine texts."""
    anzahl = struct.pack("<I", len(eintraege))
    zahl = bytes([anzahl[0], anzahl[3], anzahl[2], anzahl[1]])
    inhalt = text_feld("ZWV01") + text_feld("") + zahl
    for eintrag in eintraege:
        for feld in eintrag + [""] * (9 - len(eintrag)):
            inhalt += text_feld(feld)
    return inhalt


class Sitzung:
    def __init__(self, a):
        self.a = a
        self.protokoll = os.path.join(a.arbeit, "nvda-protokoll.txt")
        self.umgebung = dict(os.environ, ZW_PROTOKOLL=self.windows_pfad(self.protokoll))

    @staticmethod
    def windows_pfad(pfad):
        return "Z:" + pfad.replace("/", "\\")

    def wine(self, *argumente, **optionen):
        return subprocess.Popen([self.a.wine, *argumente], env=self.umgebung,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **optionen)

    def warte_ende(self, prozess, was):
        try:
            return prozess.wait(ENDE_FRIST)
        except subprocess.TimeoutExpired:
            prozess.kill()
            prozess.wait()
            raise Fehlschlag(f"{was} did not end within {ENDE_FRIST} s")

    def gesagt(self):
        try:
            with open(self.protokoll, encoding="utf-8") as datei:
                return [z[len("NVDA speakText "):].rstrip("\n") for z in datei
                        if z.startswith("NVDA speakText ")]
        except FileNotFoundError:
            return []

    def erwarte_gesagt(self, text, nach):
        warte_auf(lambda: self.gesagt() and self.gesagt()[-1] == text,
                  f"NVDA to be handed {text!r} after {nach} (got {self.gesagt()[-3:]!r})",
                  FENSTER_FRIST)

    def installieren(self):
        """Installs with the setup program, as a user does, where this Wine runs it (NSIS here
        makes 32-bit setup programs); elsewhere the program folder goes where the setup puts it."""
        ziel = os.path.join(os.environ["WINEPREFIX"], "drive_c", "Program Files", "Zettelwerk")
        if self.a.prozessor == "i686":
            setup = self.wine(self.a.setup, "/S")
            if self.warte_ende(setup, "the setup program") != 0:
                raise Fehlschlag("the setup program failed")
            print("ok: installed by the setup program", flush=True)
        else:
            shutil.rmtree(ziel, ignore_errors=True)
            shutil.copytree(self.a.programmordner, ziel)
            print("ok: 64-bit program folder copied where the setup installs it (this machine "
                  "runs no 32-bit setup program)", flush=True)
        if not os.path.isfile(os.path.join(ziel, "zettelwerk.exe")):
            raise Fehlschlag(f"no zettelwerk.exe in {ziel}")
        shutil.copy(os.path.join(self.a.leser, "wine", "nvdaControllerClient32.dll"), ziel)
        self.exe = "C:\\Program Files\\Zettelwerk\\zettelwerk.exe"

    def erster_start(self, buch):
        """First start beside NVDA's window: the start question, the entry dialog, save as."""
        if os.path.exists(self.protokoll):
            os.remove(self.protokoll)
        self.nvda = self.wine(os.path.join(self.a.leser, "wine", "zw_screenreader_pruefprogramm.exe"),
                              "fenster:NVDA", f"lauf:{self.exe}")
        warte_auf_fenster("Bestätigen")
        taste("alt+j")
        warte_auf_fenster("Neuer Eintrag")
        self.erwarte_gesagt(NEU_LABELS[0], "opening the entry dialog")
        for label, eingabe in zip(NEU_LABELS[1:], ["Anna", "Berg"] + [""] * 7):
            tippe(eingabe)
            taste("Tab")
            self.erwarte_gesagt(label, f"Tab to {label!r}")
        gesagt = [t for t in self.gesagt() if t in NEU_LABELS]
        if gesagt != NEU_LABELS:
            raise Fehlschlag(f"NVDA was handed {gesagt!r}, expected {NEU_LABELS!r}")
        print(f"ok: NVDA was handed each field's label in order: {gesagt!r}", flush=True)
        # Return in the notes would start a new line: OK comes next in the tab order.
        taste("Tab")
        taste("Return")
        warte_bis_weg("Neuer Eintrag")
        warte_auf_fenster(f"KeinName - {HAUPTFENSTER}")
        taste("ctrl+s")
        warte_auf_fenster("Zettelwerkdatei speichern unter")
        # Typed without its extension, as users do: the dialog adds that of the file type.
        # (Wine's dialog compares a typed extension case-sensitively with the type's "ZWD" and
        # would make "buch.zwd" into "buch.zwd.ZWD".)
        tippe(self.windows_pfad(os.path.splitext(buch)[0]))
        taste("Return")
        warte_bis_weg("Zettelwerkdatei speichern unter")
        warte_auf_fenster(f"{os.path.basename(buch)} - {HAUPTFENSTER}")
        self.pruefe_buch(buch, [["Anna", "Berg"]])
        print("ok: saved under a typed path, the file holds the entry", flush=True)

    def pruefe_buch(self, buch, eintraege):
        erwartet = buch_bytes(eintraege)
        warte_auf(lambda: os.path.isfile(buch) and open(buch, "rb").read() == erwartet,
                  f"{buch} to hold {erwartet!r}", ENDE_FRIST)

    def zweiter_start(self, buch):
        """A second start hands over to the first, which comes to the front, and ends."""
        titel = f"{os.path.basename(buch)} - {HAUPTFENSTER}"
        anderes = subprocess.Popen(["xmessage", "-name", "vorne", "Ein anderes Programm"],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            warte_auf(lambda: xdotool("search", "--onlyvisible", "--classname", "vorne"),
                      "another program's window", FENSTER_FRIST)
            xdotool("windowfocus", "--sync",
                    xdotool("search", "--onlyvisible", "--classname", "vorne").split()[0])
            warte_auf(lambda: aktiver_titel() != titel, "the other window in front", FENSTER_FRIST)
            zweiter = self.wine(self.exe)
            status = self.warte_ende(zweiter, "the second start")
            if status != 0:
                raise Fehlschlag(f"the second start ended with {status}")
            # Nobody but the first instance moves the keyboard back to it.
            warte_auf(lambda: aktiver_titel() == titel,
                      f"the first instance to come to the front (focus on: {aktiver_titel()!r})",
                      FENSTER_FRIST)
        finally:
            anderes.kill()
            anderes.wait()
        print("ok: a second start brought the first to the front and ended", flush=True)

    def schliessen_mit_speichern(self, buch):
        titel = f"{os.path.basename(buch)} - {HAUPTFENSTER}"
        taste("ctrl+n")
        warte_auf_fenster("Neuer Eintrag")
        tippe("Carl")
        taste("Tab")
        tippe("Dorn")
        taste("Return")
        warte_bis_weg("Neuer Eintrag")
        warte_auf_fenster(titel)
        taste("alt+F4")
        warte_auf_fenster("Bestätigen")
        taste("alt+j")
        status = self.warte_ende(self.nvda, "the program after the save question")
        if status != 0:
            raise Fehlschlag(f"the program and NVDA's stand-in ended with {status}")
        with open(self.protokoll, encoding="utf-8") as datei:
            if "beendet mit 0\n" not in datei.read():
                raise Fehlschlag("the program did not end with 0 after saving")
        self.pruefe_buch(buch, [["Anna", "Berg"], ["Carl", "Dorn"]])
        print("ok: closing with the save question saved the book and ended the program",
              flush=True)

    def einstellungen(self):
        lauf = subprocess.run([self.a.wine, "reg", "query", "HKCU\\Software\\Zettelwerk", "/s"],
                              capture_output=True, text=True, timeout=ENDE_FRIST,
                              env=self.umgebung)
        if lauf.returncode != 0 or "Zettelwerk" not in lauf.stdout:
            raise Fehlschlag(f"no settings under HKCU\\Software\\Zettelwerk: {lauf.stdout!r}")
        print("ok: the settings lie in the registry under HKCU\\Software\\Zettelwerk", flush=True)

    def bildschirmfoto(self, name):
        ziel = os.environ.get("ZW_WINE_BILDER")
        if ziel:
            subprocess.run(["import", "-window", "root", os.path.join(ziel, name)], timeout=60)


def main():
    p = argparse.ArgumentParser()
    for option in ("arbeit", "wine", "prozessor", "setup", "programmordner", "leser"):
        p.add_argument("--" + option, required=True)
    a = p.parse_args()
    sitzung = Sitzung(a)
    buch = os.path.join(a.arbeit, "buch.ZWD")
    if os.path.exists(buch):
        os.remove(buch)
    try:
        sitzung.installieren()
        sitzung.erster_start(buch)
        sitzung.bildschirmfoto("wine-hauptfenster.png")
        sitzung.zweiter_start(buch)
        sitzung.schliessen_mit_speichern(buch)
        sitzung.einstellungen()
    except Fehlschlag as f:
        print(f"FAILED: {f}", flush=True)
        sitzung.bildschirmfoto("wine-fehlschlag.png")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
