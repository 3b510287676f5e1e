#!/usr/bin/python3
"""A stand-in speech server: answers the SSIP protocol on a unix socket and writes every text it
is asked to speak, as plain text, one line each, to a file. Nothing is ever spoken aloud.

usage: ssip_attrappe.py SOCKET RECORD_FILE
"""
import html
import os
import re
import socketserver
import sys

ZEILENENDE = b"\r\n"


def klartext(ssml):
    """The words of an SSML message: tags dropped, entities resolved, blanks collapsed."""
    return " ".join(html.unescape(re.sub(r"<[^>]*>", " ", ssml)).split())


class Sitzung(socketserver.StreamRequestHandler):
    nachricht_nr = 0

    def antwort(self, code, text, daten=()):
        zeilen = [f"{code}-{d}" for d in daten] + [f"{code} {text}"]
        self.wfile.write("".join(z + "\r\n" for z in zeilen).encode())
        self.wfile.flush()

    def eingereiht(self):
        Sitzung.nachricht_nr += 1
        self.antwort(225, "OK MESSAGE QUEUED", [Sitzung.nachricht_nr])

    def daten_lesen(self):
        """The lines of a message up to the line that holds a single dot; None if cut off."""
        zeilen = []
        for zeile in self.rfile:
            zeile = zeile.rstrip(ZEILENENDE).decode("utf-8", "replace")
            if zeile == ".":
                return "\n".join(zeilen)
            zeilen.append(zeile[1:] if zeile.startswith("..") else zeile)
        return None

    def handle(self):
        antworten = {
            ("HISTORY", "GET"): (240, "OK CLIENT ID SENT", ["1"]),
            ("LIST", "OUTPUT_MODULES"): (250, "OK MODULE LIST SENT", ["attrappe"]),
            ("LIST", "SYNTHESIS_VOICES"): (249, "OK VOICE LIST SENT", ["stumm\tde\tnone"]),
            ("GET", "RATE"): (251, "OK GET RETURNED", ["0"]),
            ("GET", "PITCH"): (251, "OK GET RETURNED", ["0"]),
            ("GET", "VOLUME"): (251, "OK GET RETURNED", ["0"]),
            ("GET", "LANGUAGE"): (251, "OK GET RETURNED", ["de"]),
            ("GET", "OUTPUT_MODULE"): (251, "OK GET RETURNED", ["attrappe"]),
        }
        for roh in self.rfile:
            teile = roh.rstrip(ZEILENENDE).decode("utf-8", "replace").split(" ")
            befehl = teile[0].upper()
            if befehl == "SPEAK":
                self.antwort(230, "OK RECEIVING DATA")
                text = self.daten_lesen()
                if text is None:
                    return
                gesprochen = klartext(text)
                if gesprochen:
                    with open(self.server.protokoll, "a", encoding="utf-8") as datei:
                        datei.write(gesprochen + "\n")
                self.eingereiht()
            elif befehl in ("CHAR", "KEY", "SOUND_ICON"):
                self.eingereiht()
            elif befehl == "QUIT":
                self.antwort(231, "HAPPY HACKING")
                return
            else:
                schluessel = (befehl, teile[1].upper() if len(teile) > 1 else "")
                self.antwort(*antworten.get(schluessel, (200, "OK")))


class Server(socketserver.ThreadingUnixStreamServer):
    daemon_threads = True


def main():
    sockel, protokoll = sys.argv[1], sys.argv[2]
    if os.path.exists(sockel):
        os.unlink(sockel)
    with Server(sockel, Sitzung) as server:
        server.protokoll = protokoll
        server.serve_forever()


if __name__ == "__main__":
    main()
