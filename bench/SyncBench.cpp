// The CardDAV sync against a Radicale on the loopback, run by hand:
//
//   zw_bench_sync [--size 5000] [--changes 10]
//
// Prints a Markdown table: the first sync of a full book into an empty address book, the first
// sync of an empty book from that address book, and a sync after a few changes in the book;
// time and the number of HTTP requests of each.

#include "BuchGenerator.h"
#include "CardDavSync.h"
#include "DavTestServer.h"
#include "Messung.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct TLauf {
    TZeit Zeit;
    int Anfragen = 0;
    TSyncErgebnis Ergebnis;
};

TLauf Synchronisieren(const TDavTestServer &AServer, const QUrl &AAdressbuch,
                      const QString &AZustand, const TDaten &ABuch) {
    TLauf Lauf;
    TDavVerbindung V(AServer.Konto());
    V.ZeitlimitMs = 600000;
    TCardDavSync Sync(V, AAdressbuch, AZustand);
    Lauf.Zeit = Stoppe([&] { Lauf.Ergebnis = Sync.Synchronisieren(ABuch); });
    Lauf.Anfragen = V.AnzahlAnfragen();
    Pruefe(Lauf.Ergebnis.Fehler.isEmpty(), qPrintable(Lauf.Ergebnis.Fehler));
    return Lauf;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication App(argc, argv);
    QCommandLineParser Parser;
    Parser.addOption({QStringLiteral("size"), QStringLiteral("Einträge"), QStringLiteral("n"),
                      QStringLiteral("5000")});
    Parser.addOption({QStringLiteral("changes"), QStringLiteral("Änderungen"), QStringLiteral("n"),
                      QStringLiteral("10")});
    Parser.process(App);
    const int Anzahl = Parser.value(QStringLiteral("size")).toInt();
    const int Aenderungen = Parser.value(QStringLiteral("changes")).toInt();

    TDavTestServer Server(TDavServerSorte::Radicale);
    if (const QString Fehler = Server.Starten(); !Fehler.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(Fehler));
        return 1;
    }
    const QUrl Adressbuch = Server.NeuesAdressbuch(QStringLiteral("bench"));
    QTemporaryDir Ordner;
    TDaten Buch = ErzeugeBuch(Anzahl, 1124);

    std::fprintf(stderr, "first sync of %d entries into an empty address book\n", Anzahl);
    const TLauf Hoch =
        Synchronisieren(Server, Adressbuch, Ordner.filePath(QStringLiteral("a.json")), Buch);
    Pruefe(Hoch.Ergebnis.Bilanz.ServerNeu == Buch.Count(), "every entry uploaded");

    std::fprintf(stderr, "first sync of an empty book from it\n");
    const TLauf Herunter =
        Synchronisieren(Server, Adressbuch, Ordner.filePath(QStringLiteral("b.json")), TDaten());
    Pruefe(Herunter.Ergebnis.Buch.Count() == Buch.Count(), "every card fetched");

    std::fprintf(stderr, "%d changes in the book\n", Aenderungen);
    TDaten Geaendert = Hoch.Ergebnis.Buch;
    for (int i = 0; i < Aenderungen; ++i) {
        TDatenRec R = Geaendert.Liste[i * 37 % Geaendert.Count()];
        Geaendert.Delete(i * 37 % Geaendert.Count());
        R.Tel = QStringLiteral("0221 %1").arg(i);
        Geaendert.Add(R);
    }
    const TLauf Klein =
        Synchronisieren(Server, Adressbuch, Ordner.filePath(QStringLiteral("a.json")), Geaendert);
    Pruefe(Klein.Ergebnis.Bilanz.ServerGeaendert == Aenderungen, "every change uploaded");

    std::printf(
        "Radicale on the loopback, %s entries; wall-clock time (CPU time of the "
        "program's thread) and HTTP requests.\n\n| Sync | Time | Requests |\n|---|---:|---:|\n",
        qPrintable(Tausender(Anzahl)));
    const auto Zeile = [](const char *AWas, const TLauf &L) {
        std::printf("| %s | %s | %d |\n", AWas, qPrintable(Zelle(L.Zeit)), L.Anfragen);
    };
    Zeile("full book into an empty address book", Hoch);
    Zeile("empty book from the full address book", Herunter);
    Zeile(qPrintable(QStringLiteral("%1 entries changed in the book").arg(Aenderungen)), Klein);
    return 0;
}
