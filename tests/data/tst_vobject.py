#!/usr/bin/python3
"""Checks the program's vCard against an independent implementation, Python's vobject: what the
program exports, vobject reads field by field; what vobject writes, the program imports.
Argument: the austausch_werkzeug program. Exit 77 (skipped) when vobject is missing."""

import json
import os
import random
import subprocess
import sys
import tempfile

try:
    import vobject
except ImportError:
    print("SKIP: Python's vobject is missing (Debian: python3-vobject)")
    sys.exit(77)

WERKZEUG = sys.argv[1]
ARTEN = [("CELL", "mobil"), ("FAX", "Fax"), ("PAGER", "Pager"), ("HOME", "privat"),
         ("WORK", "geschäftlich")]
fehler = []


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)


def zufallsbuch(z, anzahl):
    namen = ["", "Müller", "Weiß", "Ärger-Öztürk", "O'Neil", "Anna Maria", "Komma, Semi;kolon",
             "Straße", "Élodie"]
    orte = ["", "50667 Köln", "München", "A-1010 Wien"]
    nummern = ["0221 123456", "+49 170 1234", "030/555", "1,5"]
    arten = ["", " (mobil)", " (Fax)", " (geschäftlich)", " (Fax, geschäftlich)", " (privat)"]
    zeilen = ["Eine Zeile", "ßüöäÄÖÜ", "Komma, Semikolon; Ende",
              "Lang: " + "äöü " * 30, ""]
    buch = []
    for _ in range(anzahl):
        tel = ", ".join(z.choice(nummern) + z.choice(arten) for _ in range(z.randrange(4)))
        mail = ", ".join(z.choice(["a@example.de", "bä@exämple.de"]) for _ in range(z.randrange(3)))
        infos = "\r\n".join(z.choice(zeilen) for _ in range(z.randrange(4)))
        buch.append([z.choice(namen), z.choice(namen), z.choice(["", "Hauptstraße 1", "Weg 2"]),
                     z.choice(orte), z.choice(["", "Deutschland"]), tel, mail,
                     z.choice(["", "www.example.de"]), infos])
    return buch


def telefon_text(tel):
    typen = [t.upper() for t in tel.params.get("TYPE", [])]
    namen = ", ".join(name for typ, name in ARTEN if typ in typen)
    return tel.value + (" (" + namen + ")" if namen else "")


def werkzeug(*argumente):
    subprocess.run([WERKZEUG, *argumente], check=True)


def export_lesen(ordner):
    buch = zufallsbuch(random.Random(7), 200)
    quelle = os.path.join(ordner, "buch.json")
    ziel = os.path.join(ordner, "buch.vcf")
    with open(quelle, "w", encoding="utf-8") as datei:
        json.dump(buch, datei)
    werkzeug("export", quelle, ziel)
    with open(ziel, encoding="utf-8", newline="") as datei:
        karten = list(vobject.readComponents(datei.read()))
    pruefe(len(karten) == len(buch), "cards: %d, entries: %d" % (len(karten), len(buch)))
    for nr, (karte, e) in enumerate(zip(karten, buch)):
        vorname, nachname, strasse, ort, land, tel, mail, web, infos = e
        wo = "entry %d: " % nr
        pruefe(karte.n.value.family == nachname, wo + "N family %r" % karte.n.value.family)
        pruefe(karte.n.value.given == vorname, wo + "N given %r" % karte.n.value.given)
        pruefe(karte.fn.value == " ".join(t for t in (vorname, nachname) if t),
               wo + "FN %r" % karte.fn.value)
        if strasse or ort or land:
            adr = karte.adr.value
            pruefe(adr.street == strasse, wo + "street %r" % adr.street)
            pruefe(" ".join(t for t in (adr.code, adr.city) if t) == ort,
                   wo + "code/city %r %r" % (adr.code, adr.city))
            pruefe(adr.country == land, wo + "country %r" % adr.country)
        else:
            pruefe("adr" not in karte.contents, wo + "ADR without an address")
        pruefe(", ".join(telefon_text(t) for t in karte.contents.get("tel", [])) == tel,
               wo + "TEL")
        pruefe(", ".join(m.value for m in karte.contents.get("email", [])) == mail, wo + "EMAIL")
        pruefe(", ".join(u.value for u in karte.contents.get("url", [])) == web, wo + "URL")
        notiz = karte.note.value if "note" in karte.contents else ""
        pruefe(notiz == infos.replace("\r\n", "\n"), wo + "NOTE %r" % notiz)
        pruefe("uid" in karte.contents, wo + "UID")


def vobject_importieren(ordner):
    karte = vobject.vCard()
    karte.add("n").value = vobject.vcard.Name(family="Dvořák", given="Antonín")
    karte.add("fn").value = "Antonín Dvořák"
    adr = karte.add("adr")
    adr.value = vobject.vcard.Address(street="Hauptstraße 5, Hof", city="Köln", code="50667",
                                      country="Deutschland")
    adr.type_param = "HOME"
    for nummer, typ in (("0221 1", "CELL"), ("0221 2", "WORK")):
        tel = karte.add("tel")
        tel.value = nummer
        tel.type_param = typ
    karte.add("email").value = "a@example.de"
    karte.add("org").value = ["Verlag; mit Semikolon"]
    karte.add("note").value = "Zwei\nZeilen, mit Komma"
    zweite = vobject.vCard()
    zweite.add("fn").value = "Ohne Strukturnamen"
    quelle = os.path.join(ordner, "vobject.vcf")
    with open(quelle, "w", encoding="utf-8", newline="") as datei:
        datei.write(karte.serialize() + zweite.serialize())
    ziel = os.path.join(ordner, "gelesen.json")
    werkzeug("import", quelle, ziel)
    with open(ziel, encoding="utf-8") as datei:
        gelesen = json.load(datei)
    erwartet = [
        ["Antonín", "Dvorák", "Hauptstraße 5, Hof", "50667 Köln", "Deutschland",
         "0221 1 (mobil), 0221 2 (geschäftlich)", "a@example.de", "",
         "Zwei\r\nZeilen, mit Komma\r\nFirma: Verlag; mit Semikolon"],
        ["Ohne", "Strukturnamen", "", "", "", "", "", "", ""],
    ]
    pruefe(gelesen == erwartet, "vobject's file imported as %r" % gelesen)


bestanden = 0
with tempfile.TemporaryDirectory() as ordner:
    for teil in (export_lesen, vobject_importieren):
        vorher = len(fehler)
        teil(ordner)
        bestanden += len(fehler) == vorher
        print("%s: %s" % ("PASS" if len(fehler) == vorher else "FAIL", teil.__name__))

for zeile in fehler[:20]:
    print("FAIL:", zeile)
print("%d passed, %d failed" % (bestanden, 2 - bestanden))
sys.exit(1 if fehler else 0)
