#!/usr/bin/python3
"""A walk through Zettelwerk as a screen reader user takes it: everything is read from the
accessibility tree and everything is done with keys. Creates a book of three entries, saves it,
fills in a server account and cancels the search for its address books, searches the book, reads
the details of two entries, deletes one and brings it back, and quits.
Runs inside sitzung.sh, which provides the display, the buses and the program."""
import os
import re
import socket
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_werkzeug import (Fehlschlag, aktives_fenster, finde, fokus, hat_zustand, nachfahren,
                            programm, taste, text, tippe, warte_auf, warte_auf_fenster,
                            warte_auf_knopf)

HAUPTFENSTER = "KeinName - Zettelwerk V1.11"
FELDER = ["Vorname:", "Nachname:", "Straße/Hausnummer:", "Postleitzahl/Ort:", "Land:",
          "Telefon/Fax:", "E-Mail:", "Internet:", "Infos:"]
# Sorted by first name, the order in which the list shows them.
EINTRAEGE = [
    ["Anna", "Berg", "Am Markt 5", "20095 Hamburg", "", "040 123", "anna@example.org", "", ""],
    ["Bernd", "Öztürk", "Domplatz 2", "50667 Köln", "Deutschland", "0221 555", "",
     "www.example.org", "ruft abends an"],
    ["Carla", "Weiß", "", "50668 Köln", "", "", "", "", ""],
]
ALLE_NAMEN = [f"{e[0]} {e[1]}" for e in EINTRAEGE]
# The list's columns after the name, by their titles, in the order of an entry's fields.
SPALTEN = ["Straße/Hausnr.", "Plz/Ort", "Land", "Telefon/Fax", "E-Mail", "Internet"]


def zeile(eintrag, nr, gesamt):
    """What a row of the list is named: the entry's sentence, then its place in the list."""
    teile = [f"{eintrag[0]} {eintrag[1]}"]
    teile += [f"{titel} {wert}" for titel, wert in zip(SPALTEN, eintrag[2:8]) if wert]
    return ", ".join(teile + [f"{nr} von {gesamt}"])


def schritt(text_):
    print(f"ok: {text_}", flush=True)


def status_zeile(app):
    label = finde(app, "status bar")
    return next(l.name for l in (label.getChildAtIndex(i) for i in range(label.childCount))
                if l.name.startswith("Eintrag:"))


def warte_auf_status(app, erwartet):
    warte_auf(lambda: status_zeile(app) == erwartet,
              lambda: f"the status line {erwartet!r} (now {status_zeile(app)!r})")
    schritt(f"status line {erwartet!r}")


def namen_in_liste(app, erwartet):
    """Checks the rows of the entry list, each read as the sentence that begins with its name."""
    def gelesen():
        liste = finde(app, "list", "Einträge")
        return [liste.getChildAtIndex(r).name for r in range(liste.childCount)]

    def passt():
        saetze = gelesen()
        return len(saetze) == len(erwartet) and all(
            s.startswith(f"{e},") or s == e for s, e in zip(saetze, erwartet))

    warte_auf(passt, lambda: f"the rows {erwartet!r} (now {gelesen()!r})")
    schritt(f"the list reads {erwartet!r}")


def fokus_name(app):
    objekt = fokus(app)
    return objekt.name if objekt is not None else None


def fokus_zeile(app):
    """The focused item of the entry list while the list has the focus, else None."""
    liste = finde(aktives_fenster(app), "list", "Einträge")
    if liste is None or not hat_zustand(liste, pyatspi.STATE_FOCUSED):
        return None
    kinder = (liste.getChildAtIndex(i) for i in range(liste.childCount))
    return next((k for k in kinder if hat_zustand(k, pyatspi.STATE_FOCUSED)), None)


def warte_auf_fokuszeile(app, name, nach):
    """Waits until the focus is on the list item of this name: a row of a list, not a tree."""
    def passt():
        objekt = fokus_zeile(app)
        return objekt is not None and objekt.name == name and objekt.getRoleName() == "list item"

    def jetzt():
        objekt = fokus_zeile(app)
        return (objekt.getRoleName(), objekt.name) if objekt is not None else fokus_name(app)

    warte_auf(passt, lambda: f"the focus on the row {name!r} after {nach} (now on {jetzt()!r})")
    schritt(f"after {nach} the focus is on the row {name!r}")


def frage_beantworten(app, titel, erwarteter_text, taste_):
    """Reads the message box that is up, checks its text and answers it with a key."""
    box = warte_auf_fenster(app, titel)

    def gelesen():
        return [o.name for o in nachfahren(box) if o.getRoleName() == "label" and o.name]

    warte_auf(lambda: any(erwarteter_text in g for g in gelesen()),
              lambda: f"message box {titel!r} to say {erwarteter_text!r} (it says {gelesen()!r})")
    taste(taste_)
    schritt(f"message {erwarteter_text!r} answered with {taste_}")


def x_titel():
    """The titles of the windows on the X display, as the window manager shows them."""
    baum = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True,
                          check=True).stdout
    return re.findall(r'^\s*0x[0-9a-f]+ "(.*)":', baum, re.M)


def eintrag_tippen(app, werte):
    """Fills the entry dialog field by field with Tab, then checks what each field holds."""
    dialog = warte_auf_fenster(app, "Neuer Eintrag")
    # A dialog's title is its own text, with nothing of the program's title added.
    warte_auf(lambda: "Neuer Eintrag" in x_titel(),
              lambda: f"an X window titled 'Neuer Eintrag' (titles: {x_titel()!r})")
    for name, wert in zip(FELDER, werte):
        warte_auf(lambda: fokus_name(app) == name,
                  lambda: f"the focus in field {name!r} (now in {fokus_name(app)!r})")
        tippe(wert, fokus(app))
        taste("tab")
    warte_auf(lambda: fokus_name(app) == "OK", "the focus on OK after the notes")
    for name, wert in zip(FELDER, werte):
        feld = finde(dialog, "text", name)
        if feld is None:
            raise Fehlschlag(f"no text field named {name!r} in the entry dialog")
        warte_auf(lambda: text(feld) == wert,
                  lambda: f"field {name!r} to hold {wert!r} (holds {text(feld)!r})")
    # Enter in a one-line field presses OK; in the notes it would start a new line.
    taste("shift+tab")
    taste("shift+tab")
    warte_auf(lambda: fokus_name(app) == "Internet:", "the focus back in 'Internet:'")
    warte_auf_knopf(dialog, "OK")
    taste("enter")
    warte_auf_fenster(app, HAUPTFENSTER)
    schritt(f"entry {werte[0]} {werte[1]} typed and confirmed")


def buch_anlegen(app):
    frage_beantworten(app, "Bestätigen", "noch keinen Eintrag", "alt+j")
    eintrag_tippen(app, EINTRAEGE[0])
    warte_auf_status(app, "Eintrag: 1/1|1 markiert")
    warte_auf_fokuszeile(app, zeile(EINTRAEGE[0], 1, 1), "the first entry")
    for nr in (1, 2):
        taste("ctrl+n")
        eintrag_tippen(app, EINTRAEGE[nr])
        warte_auf_status(app, f"Eintrag: {nr + 1}/{nr + 1}|1 markiert")
        warte_auf_fokuszeile(app, zeile(EINTRAEGE[nr], nr + 1, nr + 1), f"entry {nr + 1}")
    namen_in_liste(app, ALLE_NAMEN)


def speichern(app, pfad):
    taste("ctrl+s")
    dialog = warte_auf(lambda: datei_dialog(app), "a file dialog")
    feld = warte_auf(lambda: fokus(app), "the focus in the file dialog")
    if feld.getRoleName() != "text":
        raise Fehlschlag(f"the file dialog opens with the focus on a {feld.getRoleName()}")
    schritt(f"save dialog {dialog.name!r} is up, the focus in the field {feld.name!r}")
    tippe(pfad)
    taste("enter")
    titel = f"{os.path.basename(pfad)} - Zettelwerk V1.11"
    warte_auf_fenster(app, titel)
    if not os.path.isfile(pfad):
        raise Fehlschlag(f"the title says {titel!r}, but there is no file {pfad}")
    schritt(f"saved as {pfad}; window title {titel!r}")
    return titel


def datei_dialog(app):
    f = aktives_fenster(app)
    return f if f is not None and f.getRoleName() in ("dialog", "file chooser") else None


def suchen(app, titel):
    taste("home")
    warte_auf_status(app, "Eintrag: 1/3|1 markiert")
    taste("ctrl+f")
    dialog = warte_auf_fenster(app, "Suchen")
    warte_auf(lambda: fokus_name(app) == "Suchtext:", "the focus in 'Suchtext:'")
    tippe("köln", fokus(app))
    warte_auf_knopf(dialog, "OK")
    taste("enter")
    warte_auf_fenster(app, titel)
    warte_auf_status(app, "Eintrag: 2/3|1 markiert")
    warte_auf_fokuszeile(app, zeile(EINTRAEGE[1], 2, 3), "the search")
    taste("f3")
    warte_auf_status(app, "Eintrag: 3/3|1 markiert")
    taste("f3")
    frage_beantworten(app, "Informationen", "Daten wurden bis zum Ende durchsucht!", "enter")
    warte_auf_fenster(app, titel)
    warte_auf_status(app, "Eintrag: 3/3|1 markiert")


def details_lesen(app, titel):
    taste("home")
    taste("shift+down")
    warte_auf_status(app, "Eintrag: 2/3|2 markiert")
    taste("ctrl+d")
    ansicht = warte_auf_fenster(app, "Details aller 2 markierten Einträge")
    feld = warte_auf(lambda: finde(ansicht, "text", "Details"), "the text field 'Details'")
    erwartet = []
    for nr, werte in enumerate(EINTRAEGE[:2], 1):
        # Each filled field on a line of its own, behind its name (the program's default).
        erwartet += [f"{nr}. markierter Eintrag:"]
        erwartet += [f"{name} {wert}" for name, wert in zip(FELDER, werte) if wert] + [""]

    def zeilen():
        gelesen = text(feld).replace("\r", "").split("\n")
        while gelesen and gelesen[-1] == "" and len(gelesen) > len(erwartet):
            gelesen.pop()
        return gelesen

    warte_auf(lambda: zeilen() == erwartet,
              lambda: f"the details {erwartet!r} (they read {zeilen()!r})")
    schritt(f"details of two entries read: {len(erwartet)} lines as expected")
    taste("esc")
    warte_auf_fenster(app, titel)


def markieren_hoeren(app):
    """Ctrl+Space unmarks and marks the focused row again; each time the row itself reports its
    changed state, as a screen reader hears it, and not only the status line changes."""
    taste("home")
    warte_auf_status(app, "Eintrag: 1/3|1 markiert")
    gehoert = []

    def hoeren(ereignis):
        gehoert.append((ereignis.detail1, ereignis.source))

    def gelesen():
        ergebnis = []
        for wert, quelle in gehoert:
            try:
                ergebnis.append((quelle.name, wert))
            except Exception:  # a row that went meanwhile
                pass
        return ergebnis

    def gemeldet(erwartet):
        # The events arrive while the accessibility library's main loop runs.
        while GLib.MainContext.default().iteration(False):
            pass
        return erwartet in gelesen()

    name = zeile(EINTRAEGE[0], 1, 3)
    pyatspi.Registry.registerEventListener(hoeren, "object:state-changed:selected")
    try:
        for markiert, status in ((0, "Eintrag: 1/3|0 markiert"), (1, "Eintrag: 1/3|1 markiert")):
            taste("ctrl+space")
            warte_auf_status(app, status)
            warte_auf(lambda: gemeldet((name, markiert)),
                      lambda: f"the row {name!r} to report selected={markiert} "
                              f"(heard {gelesen()!r})")
            schritt(f"Ctrl+Space: the row reports selected={markiert}")
    finally:
        pyatspi.Registry.deregisterEventListener(hoeren, "object:state-changed:selected")


def loeschen_und_zuruecknehmen(app, titel):
    taste("home")
    warte_auf_status(app, "Eintrag: 1/3|1 markiert")
    taste("del")
    frage_beantworten(app, "Bestätigen", "Soll der markierte Eintrag gelöscht werden?", "alt+j")
    warte_auf_fenster(app, titel)
    warte_auf_status(app, "Eintrag: 1/2|1 markiert")
    warte_auf_fokuszeile(app, zeile(EINTRAEGE[1], 1, 2), "the question to delete")
    namen_in_liste(app, ALLE_NAMEN[1:])
    taste("ctrl+z")
    frage_beantworten(app, "Bestätigen", "zurückgesetzt werden?", "alt+j")
    warte_auf_fenster(app, titel)
    warte_auf_status(app, "Eintrag: 1/3|1 markiert")
    namen_in_liste(app, ALLE_NAMEN)


def konto_abbrechen(app, titel):
    """Fills in the account dialog, starts the search for address books at a server that never
    answers, hears the progress and cancels it with Esc; the password is never read out."""
    stumm = socket.socket()
    stumm.bind(("127.0.0.1", 0))
    stumm.listen()
    try:
        taste("f5")
        dialog = warte_auf_fenster(app, "Adressbuch auf dem Server")
        server = f"http://127.0.0.1:{stumm.getsockname()[1]}"
        for name, wert in (("Server (z. B. posteo.de):", server), ("Benutzername:", "anna"),
                           ("Passwort:", "geheim")):
            warte_auf(lambda: fokus_name(app) == name,
                      lambda: f"the focus in field {name!r} (now in {fokus_name(app)!r})")
            tippe(wert, fokus(app))
            taste("tab")
        passwort = finde(dialog, "password text", "Passwort:")
        if passwort is None or "geheim" in text(passwort):
            raise Fehlschlag("the password field is missing or reads the password out")
        warte_auf(lambda: fokus_name(app) == "Adressbücher suchen",
                  lambda: f"the focus on 'Adressbücher suchen' (now on {fokus_name(app)!r})")
        warte_auf_knopf(dialog, "Adressbücher suchen")
        taste("space")
        fortschritt = warte_auf_fenster(app, "Synchronisieren")
        warte_auf(lambda: finde(fortschritt, "label", "Adressbücher werden gesucht …"),
                  "the progress text 'Adressbücher werden gesucht …'")
        warte_auf(lambda: fokus_name(app) == "Abbrechen",
                  lambda: f"the focus on 'Abbrechen' (now on {fokus_name(app)!r})")
        schritt("search for address books in progress, its text readable, the focus on Abbrechen")
        taste("esc")
        frage_beantworten(app, "Fehler", "abgebrochen", "enter")
        warte_auf_fenster(app, "Adressbuch auf dem Server")
        warte_auf(lambda: fokus_name(app) == "Adressbücher suchen",
                  "the focus back on 'Adressbücher suchen'")
        taste("esc")
        warte_auf_fenster(app, titel)
        schritt("account dialog cancelled with Esc")
    finally:
        stumm.close()


def beenden(app):
    # The book is as saved again, so the program ends without a question.
    taste("alt+f4")


def main():
    app = programm()
    buch_anlegen(app)
    titel = speichern(app, os.path.join(os.environ["ZW_ARBEIT"], "buch.zwd"))
    konto_abbrechen(app, titel)
    suchen(app, titel)
    details_lesen(app, titel)
    markieren_hoeren(app)
    loeschen_und_zuruecknehmen(app, titel)
    beenden(app)


if __name__ == "__main__":
    try:
        main()
    except Fehlschlag as fehler:
        sys.exit(f"FAIL: {fehler}")
