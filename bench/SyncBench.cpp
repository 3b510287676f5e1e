// The CardDAV sync against a Radicale on the loopback, run by hand:
//
//   zw_bench_sync [--size 5000] [--changes 10] [--upload 300]
//
// Prints a Markdown table: the first sync of an empty book from an address book of --size cards
// (written into Radicale's storage folder directly: Radicale takes each upload more slowly the
// fuller the address book is), a sync after --changes edits in that book, and the first sync of
// a book of --upload entries into an empty address book; time and HTTP requests of each.

#include "BuchGenerator.h"
#include "CardDavSync.h"
#include "DavTestServer.h"
#include "Messung.h"
#include "VCard.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct TLauf {
    TZeit Zeit;
    int Anfragen = 0;
    TSyncErgebnis Ergebnis;
};

// Makes a new connection for each run, so the request count covers that run alone. Runs that pass
// the same address book and AZustand build on each other, as the first two in main do.
TLauf Synchronisieren(const TDavTestServer &AServer, const QUrl &AAdressbuch,
                      const QString &AZustand, const TDaten &ABuch) {
    TLauf Lauf;
    TDavVerbindung V(AServer.Konto());
    // Ten minutes, which leaves room for a server that slows down as the address book fills.
    V.ZeitlimitMs = 600000;
    TCardDavSync Sync(V, AAdressbuch, AZustand);
    // Only the sync itself is timed; the connection and the sync object are already built.
    Lauf.Zeit = Stoppe([&] { Lauf.Ergebnis = Sync.Synchronisieren(ABuch); });
    Lauf.Anfragen = V.AnzahlAnfragen();
    Pruefe(Lauf.Ergebnis.Fehler.isEmpty(), qPrintable(Lauf.Ergebnis.Fehler));
    return Lauf;
}

// Text that is no number gives 0, as toInt does.
int Zahl(const QCommandLineParser &AParser, const char *AName) {
    return AParser.value(QLatin1String(AName)).toInt();
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication App(argc, argv);
    QCommandLineParser Parser;
    // The first element spells out std::pair so that the list's type can be deduced; the other
    // braces convert to it.
    for (const auto &[Name, Wert] :
         {std::pair{"size", "5000"}, {"changes", "10"}, {"upload", "300"}})
        Parser.addOption(
            {QLatin1String(Name), QLatin1String(Name), QStringLiteral("n"), QLatin1String(Wert)});
    Parser.process(App);
    const int Anzahl = Zahl(Parser, "size");
    const int Aenderungen = Zahl(Parser, "changes");
    const int Hochladen = Zahl(Parser, "upload");

    TDavTestServer Server(TDavServerSorte::Radicale);
    if (const QString Fehler = Server.Starten(); !Fehler.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(Fehler));
        return 1;
    }
    const QUrl Adressbuch = Server.NeuesAdressbuch(QStringLiteral("voll"));
    const QUrl Leer = Server.NeuesAdressbuch(QStringLiteral("leer"));
    Pruefe(Adressbuch.isValid() && Leer.isValid(), "address books made");
    QTemporaryDir Ordner;
    const TDaten Buch = ErzeugeBuch(Anzahl, 1124);
    // Radicale keeps a collection below collection-root under the same path as in its URL, so
    // files put there are served as its cards.
    const QDir Sammlung(Server.SpeicherOrdner() + QStringLiteral("/collection-root") +
                        Adressbuch.path());
    // Each QFile closes at the end of its pass, so the cards are written out before the first sync
    // asks for them. Entry 7 becomes k7.vcf.
    for (int i = 0; i < Buch.Count(); ++i) {
        QFile Karte(Sammlung.filePath(QStringLiteral("k%1.vcf").arg(i)));
        Pruefe(Karte.open(QIODevice::WriteOnly), "card written");
        Karte.write(VCardKarte(Buch.Liste[i], "bench-" + QByteArray::number(i)));
    }

    // Progress goes to stderr, so that redirected standard output holds just the table.
    std::fprintf(stderr, "first sync of an empty book from %d cards\n", Anzahl);
    const TLauf Herunter =
        Synchronisieren(Server, Adressbuch, Ordner.filePath(QStringLiteral("a.json")), TDaten());
    Pruefe(Herunter.Ergebnis.Buch.Count() == Buch.Count(), "every card fetched");

    std::fprintf(stderr, "%d changes in the book\n", Aenderungen);
    // Starts from the book the first sync returned, so that the edits below are the only
    // difference.
    TDaten Geaendert = Herunter.Ergebnis.Buch;
    for (int i = 0; i < Aenderungen; ++i) {
        // Steps of 37 spread the edits over the book: passes 0, 1 and 2 take entries 0, 37 and 74;
        // with 5000 entries, pass 136 wraps to 5032 % 5000 = 32.
        const int Nr = i * 37 % Geaendert.Count();
        TDatenRec R = Geaendert.Liste[Nr];
        // R was copied before this, so the removed entry comes back with just its telephone number
        // changed.
        Geaendert.Delete(Nr);
        R.Tel = QStringLiteral("0221 %1").arg(i);
        Geaendert.Add(R);
    }
    const TLauf Klein =
        Synchronisieren(Server, Adressbuch, Ordner.filePath(QStringLiteral("a.json")), Geaendert);
    Pruefe(Klein.Ergebnis.Bilanz.ServerGeaendert == Aenderungen, "every change uploaded");

    std::fprintf(stderr, "first sync of %d entries into an empty address book\n", Hochladen);
    const TDaten ZumHochladen = ErzeugeBuch(Hochladen, 1125);
    // A state file and an address book of its own keep this run apart from the two before, so each
    // entry has to count as new on the server.
    const TLauf Hoch =
        Synchronisieren(Server, Leer, Ordner.filePath(QStringLiteral("b.json")), ZumHochladen);
    Pruefe(Hoch.Ergebnis.Bilanz.ServerNeu == ZumHochladen.Count(), "every entry uploaded");

    std::printf("Radicale on the loopback; wall-clock time (CPU time of the program's thread) "
                "and HTTP requests.\n\n| Sync | Time | Requests |\n|---|---:|---:|\n");
    const auto Zeile = [](const QString &AWas, const TLauf &L) {
        std::printf("| %s | %s | %d |\n", qPrintable(AWas), qPrintable(Zelle(L.Zeit)), L.Anfragen);
    };
    Zeile(QStringLiteral("empty book from %1 cards").arg(Tausender(Anzahl)), Herunter);
    Zeile(QStringLiteral("%1 entries changed in that book").arg(Aenderungen), Klein);
    Zeile(QStringLiteral("book of %1 entries into an empty address book").arg(Tausender(Hochladen)),
          Hoch);
    return 0;
}
