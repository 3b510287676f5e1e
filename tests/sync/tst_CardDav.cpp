// Sync against real servers started by the test: Radicale for every case, Xandikos for the main
// ones. Each data row uses an address book and a state of its own.

#include "CardDavSuche.h"
#include "CardDavSync.h"
#include "DavTestServer.h"
#include "KarteFortschreiben.h"
#include "TestRegister.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

namespace {

// "Vorname|Nachname|Tel" of every entry, sorted: short enough to read in a failure.
QStringList Kurz(const QList<QStringList> &AEintraege) {
    QStringList Liste;
    for (const QStringList &E : AEintraege)
        Liste << E[0] + QLatin1Char('|') + E[1] + QLatin1Char('|') + E[5];
    // Sorting makes the comparison independent of the order on either side. Duplicates stay in the
    // list, so a contact that a sync doubled still fails the test. Expected lists have to be
    // written in this order as well: "Anna|Alt|0221 98" comes before "Anna|Alt|030 97".
    Liste.sort();
    return Liste;
}

QString Name(TDavServerSorte ASorte) {
    return ASorte == TDavServerSorte::Radicale ? QStringLiteral("Radicale")
                                               : QStringLiteral("Xandikos");
}

// Index of the first entry with this first name, or -1. The tests use the result directly as an
// index, so the name must be in the book at that moment.
int FindeVorname(const TDaten &ABuch, const QString &AVorname) {
    for (int i = 0; i < ABuch.Count(); ++i)
        if (ABuch.Liste[i].Vorname == AVorname)
            return i;
    return -1;
}

// Reads all cards from the server on each call, so the path fits what is there now. Cards that do
// not parse are passed over; the result is empty when no card has the name.
QString KartePfad(TFremdGeraet &AGeraet, const QString &AVorname) {
    const QMap<QString, QByteArray> Karten = AGeraet.Karten();
    for (auto It = Karten.cbegin(); It != Karten.cend(); ++It)
        if (const auto R = KarteZuEintrag(It.value()); R && R->Vorname == AVorname)
            return It.key();
    return {};
}

} // namespace

// Lets the data tables carry the server kind as a column and QFETCH read it back.
Q_DECLARE_METATYPE(TDavServerSorte)

class TCardDavTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TDavTestServer> FRadicale;
    std::unique_ptr<TDavTestServer> FXandikos;
    // Why Xandikos did not start, empty when it did. init() restarts Xandikos only while this is
    // empty, so a server that could not start in the first place is not tried again for each row.
    QString FXandikosFehler;
    // Holds the state files of all sessions; it goes away with the test object.
    QTemporaryDir FOrdner;

    // One address book of a server, the state beside it and the book that syncs with it.
    struct TSitzung {
        // Not owned: it points to one of the two shared servers or, in zertifikat, to a server
        // local to that test.
        TDavTestServer *Server = nullptr;
        QUrl Adressbuch;
        // Path of the sync's state file. The file need not exist: without it the sync treats both
        // sides as meeting for the first time.
        QString Zustand;
        // The Sync helper replaces it with the book from the result, so several syncs in a row
        // build on each other.
        TDaten Buch;
        // Passed on to each sync made by the helper. Only verschwunden sets it; elsewhere it is an
        // empty function.
        std::function<bool(const QStringList &)> LoeschenBestaetigen;
    };

    TSitzung Sitzung(TDavServerSorte ASorte) {
        TSitzung S;
        S.Server = ASorte == TDavServerSorte::Radicale ? FRadicale.get() : FXandikos.get();
        // The same random name serves the address book and the state file. The servers live
        // through all rows, so a fixed name would let one row find the cards or the state of
        // another.
        const QString Name = QUuid::createUuid().toString(QUuid::Id128);
        S.Adressbuch = S.Server->NeuesAdressbuch(Name);
        S.Zustand = FOrdner.filePath(Name + QStringLiteral(".json"));
        return S;
    }

    // Makes a new connection and a new sync object for each call, so that nothing but the book and
    // the state file carries over from one sync to the next, as between two runs of a program.
    // Tests that count requests or need another password build these objects themselves.
    TSyncErgebnis Sync(TSitzung &S, const std::function<void(const QString &)> &AFortschritt = {},
                       bool ASyncCollection = true, int AStapel = 100) {
        TDavVerbindung V(S.Server->Konto());
        V.ZeitlimitMs = 20000;
        TCardDavSync Sync(V, S.Adressbuch, S.Zustand);
        Sync.Fortschritt = AFortschritt;
        Sync.SyncCollectionNutzen = ASyncCollection;
        Sync.Stapel = AStapel;
        Sync.LoeschenBestaetigen = S.LoeschenBestaetigen;
        TSyncErgebnis E = Sync.Synchronisieren(S.Buch);
        // The book is taken over after a failed sync too. unterbrechung depends on this: its
        // second sync continues with whatever book the interrupted one returned.
        S.Buch = E.Buch;
        return E;
    }

    // Adds one row per server with the server kind as the only value, so it fits tests whose
    // single column is "sorte".
    void ServerZeilen(const char *AName, bool AuchXandikos = true) {
        QTest::newRow(qPrintable(QStringLiteral("Radicale: ") + QLatin1String(AName)))
            << TDavServerSorte::Radicale;
        if (AuchXandikos)
            QTest::newRow(qPrintable(QStringLiteral("Xandikos: ") + QLatin1String(AName)))
                << TDavServerSorte::Xandikos;
    }

    void ServerPruefen(TDavServerSorte ASorte) {
        if (ASorte == TDavServerSorte::Xandikos && !FXandikosFehler.isEmpty())
            QSKIP(qPrintable(FXandikosFehler));
    }

private slots:
    void initTestCase() {
        FRadicale = std::make_unique<TDavTestServer>(TDavServerSorte::Radicale);
        // A skip in initTestCase leaves out all tests of the class, since every server test needs
        // Radicale or is paired with it.
        if (const QString Fehler = FRadicale->Starten(); !Fehler.isEmpty())
            QSKIP(qPrintable(Fehler));
        FXandikos = std::make_unique<TDavTestServer>(TDavServerSorte::Xandikos);
        // The reason is only kept here, not reported, so that a missing Xandikos does not cost the
        // Radicale rows.
        FXandikosFehler = FXandikos->Starten();
    }

    // A row that stopped a server and failed before starting it again leaves it stopped.
    void init() {
        // init runs before each row. unterbrechung stops servers on purpose, and a check that
        // fails there returns before the restart; without this the rows after it would fail for no
        // reason of their own.
        if (!FRadicale->Laeuft())
            QCOMPARE(FRadicale->Starten(), QString());
        if (FXandikosFehler.isEmpty() && !FXandikos->Laeuft())
            QCOMPARE(FXandikos->Starten(), QString());
    }

    void cleanupTestCase() {
        // Destroying the objects stops the servers. FXandikos is still null when initTestCase
        // skipped because of Radicale, and reset() on a null pointer does nothing.
        FRadicale.reset();
        FXandikos.reset();
    }

    // A bare host name becomes an https address with a closing slash; spaces around the input are
    // dropped, and an http address on the loopback stays http.
    void transportRegeln() {
        QCOMPARE(ServerAdresse(QStringLiteral("posteo.de")),
                 QUrl(QStringLiteral("https://posteo.de/")));
        QCOMPARE(ServerAdresse(QStringLiteral(" http://127.0.0.1:5232 ")),
                 QUrl(QStringLiteral("http://127.0.0.1:5232/")));
        TDavVerbindung V({QUrl(QStringLiteral("http://example.org/")), QStringLiteral("a"),
                          QStringLiteral("b")});
        const THttpAntwort A = V.Senden("PROPFIND", QUrl(QStringLiteral("http://example.org/")));
        QCOMPARE(A.Fehler, DavMeldung::NurHttps);
        // The plain http address is turned down before anything goes out. The count of 0 proves
        // that no request, and with it no password, was sent.
        QCOMPARE(V.AnzahlAnfragen(), 0);
    }

    // Answers of a scripted server on the loopback: none at all, a redirect, a full disk.
    void transportAntworten_data() {
        QTest::addColumn<QByteArrayList>("antworten");
        QTest::addColumn<QString>("fehler");
        QTest::addColumn<int>("anfragen");
        // The scripted server takes the request and writes zero bytes. The connection stays open
        // and silent, so only the time limit can end the call.
        QTest::newRow("keine Antwort")
            << QByteArrayList{QByteArray()} << DavMeldung::Zeitlimit << 1;
        // The count of 1 shows that the redirect was reported and not followed to the other host.
        QTest::newRow("Umleitung auf einen anderen Rechner")
            << QByteArrayList{"HTTP/1.1 301 Moved\r\nLocation: http://127.0.0.2:1/x\r\n"
                              "Content-Length: 0\r\n\r\n"}
            << DavMeldung::Umleitung << 1;
        // The relative target stays on the same host and is followed: the 301 answers the first
        // request, the 507 the second, which makes 2.
        QTest::newRow("Umleitung im selben Rechner, dann voll")
            << QByteArrayList{"HTTP/1.1 301 Moved\r\nLocation: /neu/\r\nContent-Length: 0\r\n\r\n",
                              "HTTP/1.1 507 Insufficient Storage\r\nContent-Length: 0\r\n\r\n"}
            << DavMeldung::Voll << 2;
        const QByteArray Abgelehnt = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic "
                                     "realm=\"x\"\r\nContent-Length: 0\r\n\r\n";
        // The second 401 stands ready for a repeat of the request with the password. Such a repeat
        // does not count as a request of its own, so the row expects 1.
        QTest::newRow("Anmeldung abgelehnt, auch mit Passwort")
            << QByteArrayList{Abgelehnt, Abgelehnt} << DavMeldung::Anmeldung << 1;
    }
    void transportAntworten() {
        QFETCH(QByteArrayList, antworten);
        QFETCH(QString, fehler);
        QFETCH(int, anfragen);
        QTcpServer Server;
        QVERIFY(Server.listen(QHostAddress::LocalHost));
        QList<QTcpSocket *> Verbindungen;
        // The server lives in the same thread as the client, so these handlers run only because
        // Senden processes events while it waits for the answer.
        QObject::connect(&Server, &QTcpServer::newConnection, &Server, [&] {
            // The socket is a child of Server and is deleted with it; the list owns nothing.
            QTcpSocket *Socket = Server.nextPendingConnection();
            Verbindungen << Socket;
            // Socket is captured by value because it is a local of the outer handler, which has
            // returned by the time data arrives.
            QObject::connect(Socket, &QTcpSocket::readyRead, Socket, [&, Socket] {
                Socket->readAll();
                // Each arrival of data takes the next answer from the script. When the script is
                // used up the server stays silent, and a request too many would end in the time
                // limit.
                if (!antworten.isEmpty())
                    Socket->write(antworten.takeFirst());
            });
        });
        TDavVerbindung V({QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(Server.serverPort())),
                          QStringLiteral("a"), QStringLiteral("b")});
        // Short, because the row without an answer always waits for the whole limit.
        V.ZeitlimitMs = 500;
        const THttpAntwort A = V.Senden(
            "PROPFIND", QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(Server.serverPort())));
        // FehlerText also gives a message for an answer that arrived complete but with an error
        // status, such as the 507.
        QCOMPARE(FehlerText(A), fehler);
        QCOMPARE(V.AnzahlAnfragen(), anfragen);
    }

    void suche_data() {
        QTest::addColumn<TDavServerSorte>("sorte");
        ServerZeilen("vom Server zum Adressbuch");
    }
    void suche() {
        QFETCH(TDavServerSorte, sorte);
        ServerPruefen(sorte);
        const TSitzung S = Sitzung(sorte);
        QVERIFY(S.Adressbuch.isValid());
        TDavVerbindung V(S.Server->Konto());
        const TAdressbuchSuche Suche = AdressbuecherSuchen(V);
        QCOMPARE(Suche.Fehler, QString());
        QStringList Gefunden;
        for (const TAdressbuch &A : Suche.Adressbuecher)
            Gefunden << A.Adresse.path();
        // The server is shared, so the search may also list address books of earlier rows; the
        // test asks only that its own is among them.
        QVERIFY2(Gefunden.contains(S.Adressbuch.path()), qPrintable(Gefunden.join(u' ')));
    }

    void ersteSync_data() {
        QTest::addColumn<TDavServerSorte>("sorte");
        QTest::addColumn<bool>("buchVoll");
        QTest::addColumn<bool>("serverVoll");
        QTest::addColumn<QStringList>("erwartet");
        for (const TDavServerSorte Sorte : {TDavServerSorte::Radicale, TDavServerSorte::Xandikos}) {
            const QString N = Name(Sorte) + QStringLiteral(": ");
            // Expected values follow from the two flags: a full book holds Anna and Bernd, a full
            // server Bernd and Carla. With both full, 2 and 2 entries have to give 3, since Bernd
            // must be joined and not doubled.
            QTest::newRow(qPrintable(N + QStringLiteral("leeres Buch")))
                << Sorte << false << true
                << QStringList{"Bernd|Beide|0221 2", "Carla|Server|030 3"};
            QTest::newRow(qPrintable(N + QStringLiteral("leerer Server")))
                << Sorte << true << false << QStringList{"Anna|Alt|0221 1", "Bernd|Beide|0221 2"};
            QTest::newRow(qPrintable(N + QStringLiteral("beide gefüllt, ein Kontakt auf beiden")))
                << Sorte << true << true
                << QStringList{"Anna|Alt|0221 1", "Bernd|Beide|0221 2", "Carla|Server|030 3"};
        }
    }
    void ersteSync() {
        QFETCH(TDavServerSorte, sorte);
        QFETCH(bool, buchVoll);
        QFETCH(bool, serverVoll);
        QFETCH(QStringList, erwartet);
        ServerPruefen(sorte);
        TSitzung S = Sitzung(sorte);
        TFremdGeraet Geraet(S.Server->Konto(), S.Adressbuch);
        if (buchVoll) {
            S.Buch.Add(
                Eintrag(QStringLiteral("Anna"), QStringLiteral("Alt"), QStringLiteral("0221 1")));
            S.Buch.Add(Eintrag(QStringLiteral("Bernd"), QStringLiteral("Beide"),
                               QStringLiteral("0221 2")));
        }
        if (serverVoll) {
            // Nothing links this card to Bernd in the book yet, as there is no state file. The
            // first sync can match the two only by what they contain.
            QVERIFY(Geraet.Schreiben(QStringLiteral("b.vcf"),
                                     FremdeKarte(QStringLiteral("Bernd"), QStringLiteral("Beide"),
                                                 QStringLiteral("0221 2"))));
            QVERIFY(Geraet.Schreiben(QStringLiteral("c.vcf"),
                                     FremdeKarte(QStringLiteral("Carla"), QStringLiteral("Server"),
                                                 QStringLiteral("030 3"))));
        }
        const TSyncErgebnis E = Sync(S);
        QCOMPARE(E.Fehler, QString());
        QCOMPARE(Kurz(Eintraege(S.Buch)), erwartet);
        QCOMPARE(Kurz(Geraet.Eintraege()), erwartet);

        // Nothing left to do: the second sync only asks what changed.
        TDavVerbindung V(S.Server->Konto());
        // Built by hand and not through the helper, because the test needs the connection
        // afterwards to read its request count.
        TCardDavSync Zweite(V, S.Adressbuch, S.Zustand);
        const TSyncErgebnis Z = Zweite.Synchronisieren(S.Buch);
        QCOMPARE(Z.Fehler, QString());
        // The text of an empty balance is what a sync reports when it changed nothing on either
        // side.
        QCOMPARE(Z.Bilanz.Text(), TSyncBilanz().Text());
        // With the state of the first sync a single request is enough to learn that nothing
        // changed. A second one would mean that cards are listed or fetched again without need.
        QCOMPARE(V.AnzahlAnfragen(), 1);
        QCOMPARE(Kurz(Eintraege(Z.Buch)), erwartet);
    }

    void aenderung_data() {
        QTest::addColumn<TDavServerSorte>("sorte");
        QTest::addColumn<bool>("syncCollection");
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QStringList>("erwartet");
        // Fall and Erwartet belong together by index. aenderung compares these texts literally and
        // treats any text it does not know as the last case, so a new case needs its own branch
        // there.
        const QStringList Fall = {
            "im Buch geändert",    "auf dem Server geändert",
            "im Buch gelöscht",    "auf dem Server gelöscht",
            "auf beiden geändert", "im Buch gelöscht, auf dem Server geändert"};
        // The last two lists hold the rules for collisions. Changed on both sides, Anna is kept
        // twice, with 0221 98 and with 030 97. Deleted in the book but changed on the server,
        // Carla comes back with the server's 030 96: the change wins over the deletion.
        const QList<QStringList> Erwartet = {
            {"Anna|Alt|0221 99", "Bernd|Beide|0221 2", "Carla|Christ|0221 3"},
            {"Anna|Alt|0221 1", "Bernd|Beide|030 77", "Carla|Christ|0221 3"},
            {"Anna|Alt|0221 1", "Bernd|Beide|0221 2"},
            {"Anna|Alt|0221 1", "Bernd|Beide|0221 2"},
            {"Anna|Alt|0221 98", "Anna|Alt|030 97", "Bernd|Beide|0221 2", "Carla|Christ|0221 3"},
            {"Anna|Alt|0221 1", "Bernd|Beide|0221 2", "Carla|Christ|030 96"}};
        // The way without sync-collection is tried on Radicale only, so 3 combinations of 6 cases
        // make 18 rows.
        for (const auto &[Sorte, SyncCollection] : {std::pair{TDavServerSorte::Radicale, true},
                                                    {TDavServerSorte::Radicale, false},
                                                    {TDavServerSorte::Xandikos, true}})
            for (qsizetype i = 0; i < Fall.size(); ++i)
                QTest::newRow(qPrintable(Name(Sorte) +
                                         (SyncCollection ? QStringLiteral(", sync-collection: ")
                                                         : QStringLiteral(", ETags: ")) +
                                         Fall[i]))
                    << Sorte << SyncCollection << Fall[i] << Erwartet[i];
    }
    void aenderung() {
        QFETCH(TDavServerSorte, sorte);
        QFETCH(bool, syncCollection);
        QFETCH(QString, fall);
        QFETCH(QStringList, erwartet);
        ServerPruefen(sorte);
        TSitzung S = Sitzung(sorte);
        TFremdGeraet Geraet(S.Server->Konto(), S.Adressbuch);
        S.Buch.Add(
            Eintrag(QStringLiteral("Anna"), QStringLiteral("Alt"), QStringLiteral("0221 1")));
        S.Buch.Add(
            Eintrag(QStringLiteral("Bernd"), QStringLiteral("Beide"), QStringLiteral("0221 2")));
        S.Buch.Add(
            Eintrag(QStringLiteral("Carla"), QStringLiteral("Christ"), QStringLiteral("0221 3")));
        // Brings the three contacts to the server and writes the state. What follows is judged
        // against this common starting point.
        QCOMPARE(Sync(S, {}, syncCollection).Fehler, QString());

        // Edits by taking the entry out and adding the changed copy, so it moves to another place
        // in the book; the sync has to recognize it as an edit all the same. An empty number only
        // deletes.
        const auto ImBuch = [&](const QString &AVorname, const QString &ATel) {
            TDatenRec R = S.Buch.Liste[FindeVorname(S.Buch, AVorname)];
            S.Buch.Delete(FindeVorname(S.Buch, AVorname));
            if (!ATel.isEmpty()) {
                R.Tel = ATel;
                S.Buch.Add(R);
            }
        };
        const auto AufDemServer = [&](const QString &AVorname, const QString &ANachname,
                                      const QString &ATel) {
            // The path is looked up by first name, since the sync and not the test named the card.
            // An empty number deletes the card; the last name then plays no part.
            const QString Pfad = KartePfad(Geraet, AVorname);
            QVERIFY(ATel.isEmpty() ? Geraet.Loeschen(Pfad)
                                   : Geraet.Aendern(Pfad, AVorname, ANachname, ATel));
        };
        // Stays empty except when both sides changed the same contact. The later check therefore
        // also proves that the other five cases, deletion against change included, report no
        // conflict.
        QString Konflikt;
        if (fall == "im Buch geändert") {
            ImBuch(QStringLiteral("Anna"), QStringLiteral("0221 99"));
        } else if (fall == "auf dem Server geändert") {
            AufDemServer(QStringLiteral("Bernd"), QStringLiteral("Beide"),
                         QStringLiteral("030 77"));
        } else if (fall == "im Buch gelöscht") {
            ImBuch(QStringLiteral("Carla"), {});
        } else if (fall == "auf dem Server gelöscht") {
            AufDemServer(QStringLiteral("Carla"), {}, {});
        } else if (fall == "auf beiden geändert") {
            ImBuch(QStringLiteral("Anna"), QStringLiteral("0221 98"));
            AufDemServer(QStringLiteral("Anna"), QStringLiteral("Alt"), QStringLiteral("030 97"));
            Konflikt = QStringLiteral("Anna Alt");
        } else {
            ImBuch(QStringLiteral("Carla"), {});
            AufDemServer(QStringLiteral("Carla"), QStringLiteral("Christ"),
                         QStringLiteral("030 96"));
        }
        const TSyncErgebnis E = Sync(S, {}, syncCollection);
        QCOMPARE(E.Fehler, QString());
        QCOMPARE(Kurz(Eintraege(S.Buch)), erwartet);
        QCOMPARE(Kurz(Geraet.Eintraege()), erwartet);
        QCOMPARE(E.Bilanz.Konflikte, Konflikt.isEmpty() ? QStringList() : QStringList{Konflikt});
        if (!Konflikt.isEmpty())
            QVERIFY(E.Bilanz.Text().contains(Konflikt));
        // Both sides agree: the next sync changes nothing.
        const TSyncErgebnis Z = Sync(S, {}, syncCollection);
        // An empty balance here shows that the state written by the previous sync matches both
        // sides, also after a conflict that added an entry.
        QCOMPARE(Z.Bilanz.Text(), TSyncBilanz().Text());
    }

    // Entries that left the book since the last sync, as after an undone sync or an older copy of
    // the book: the user decides whether the server loses them too.
    void verschwunden_data() {
        QTest::addColumn<bool>("loeschen");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Nein: zurück ins Buch")
            << false << QStringList{"Anna|Alt|0221 1", "Bernd|Beide|0221 2", "Carla|Christ|0221 3"};
        QTest::newRow("Ja: auf dem Server gelöscht") << true << QStringList{"Carla|Christ|0221 3"};
    }
    void verschwunden() {
        QFETCH(bool, loeschen);
        QFETCH(QStringList, erwartet);
        TSitzung S = Sitzung(TDavServerSorte::Radicale);
        TFremdGeraet Geraet(S.Server->Konto(), S.Adressbuch);
        S.Buch.Add(
            Eintrag(QStringLiteral("Anna"), QStringLiteral("Alt"), QStringLiteral("0221 1")));
        S.Buch.Add(
            Eintrag(QStringLiteral("Bernd"), QStringLiteral("Beide"), QStringLiteral("0221 2")));
        S.Buch.Add(
            Eintrag(QStringLiteral("Carla"), QStringLiteral("Christ"), QStringLiteral("0221 3")));
        QStringList Gefragt;
        // Collects the names from all calls. If the sync asked twice about the same entry, the
        // name would appear twice and the comparison would fail.
        S.LoeschenBestaetigen = [&](const QStringList &ANamen) {
            Gefragt << ANamen;
            return loeschen;
        };
        QCOMPARE(Sync(S).Fehler, QString());
        // Nothing is missing at the first sync, so the question must not come up.
        QCOMPARE(Gefragt, QStringList());

        S.Buch.Delete(FindeVorname(S.Buch, QStringLiteral("Bernd")));
        S.Buch.Delete(FindeVorname(S.Buch, QStringLiteral("Anna")));
        QCOMPARE(Sync(S).Fehler, QString());
        // The order in which the sync names the entries does not matter to the test.
        Gefragt.sort();
        // The extra parentheses keep the macro from taking the comma inside the braces as a
        // separator of its arguments.
        QCOMPARE(Gefragt, (QStringList{"Anna Alt", "Bernd Beide"}));
        // After "Nein" the sync puts Anna and Bernd back into the book; after "Ja" only Carla is
        // left on both sides.
        QCOMPARE(Kurz(Eintraege(S.Buch)), erwartet);
        QCOMPARE(Kurz(Geraet.Eintraege()), erwartet);

        // Both sides agree, whatever the answer: the next sync asks nothing and changes nothing.
        Gefragt.clear();
        const TSyncErgebnis Z = Sync(S);
        QCOMPARE(Z.Fehler, QString());
        QCOMPARE(Gefragt, QStringList());
        QCOMPARE(Z.Bilanz.Text(), TSyncBilanz().Text());
        QCOMPARE(Kurz(Eintraege(S.Buch)), erwartet);
        QCOMPARE(Kurz(Geraet.Eintraege()), erwartet);
    }

    // A card another program wrote keeps what the book has no field for when the book edits it,
    // and Python's vobject reads the card the program wrote back.
    void fremdeEigenschaften_data() {
        QTest::addColumn<TDavServerSorte>("sorte");
        ServerZeilen("Foto, Geburtstag und Gruppen bleiben");
    }
    void fremdeEigenschaften() {
        QFETCH(TDavServerSorte, sorte);
        ServerPruefen(sorte);
        TSitzung S = Sitzung(sorte);
        TFremdGeraet Geraet(S.Server->Konto(), S.Adressbuch);
        // One unfolded line including its line end. The later search for exactly these bytes fails
        // if the program folds, encodes or orders the parts of the line differently when it writes
        // the card back.
        const QByteArray Foto = "PHOTO;ENCODING=b;TYPE=PNG:iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAA"
                                "fFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==\r\n";
        QVERIFY(Geraet.Schreiben(
            QStringLiteral("dora.vcf"),
            FremdeKarte(QStringLiteral("Dora"), QStringLiteral("Dunkel"), QStringLiteral("0221 4"),
                        Foto + "BDAY:1980-03-14\r\nCATEGORIES:Familie,Chor\r\n"
                               "X-ANDERES-PROGRAMM:bleibt\r\nNOTE:Alte Notiz\r\n")));
        QCOMPARE(Sync(S).Fehler, QString());
        QCOMPARE(S.Buch.Count(), 1);
        TDatenRec R = S.Buch.Liste[0];
        // What the book has no field for appears as extra lines below the note: BDAY 1980-03-14 as
        // "Geburtstag: 14.03.1980", CATEGORIES as "Kategorien: Familie,Chor". The photo and the
        // unknown property leave no trace in the entry.
        QCOMPARE(R.Infos, QStringLiteral("Alte Notiz\r\nGeburtstag: 14.03.1980\r\n"
                                         "Kategorien: Familie,Chor"));
        // The addition in brackets stands for the kind of number. In the card it has to become the
        // type CELL with the bare number 0221 44, as the Python output shows below.
        R.Tel = QStringLiteral("0221 44 (mobil)");
        // Only the note's own text changes; the two extra lines stay as they were. Writing back
        // must part them from the note again, so that NOTE holds just "Mag Tee" while BDAY and
        // CATEGORIES keep their values.
        R.Infos = QStringLiteral("Mag Tee\r\nGeburtstag: 14.03.1980\r\nKategorien: Familie,Chor");
        S.Buch.Delete(0);
        S.Buch.Add(R);
        const TSyncErgebnis E = Sync(S);
        QCOMPARE(E.Fehler, QString());
        // One changed card: the edit must update the existing card and not replace it with a new
        // one, which would lose the photo.
        QCOMPARE(E.Bilanz.ServerGeaendert, 1);

        const QByteArray Karte = Geraet.Karten().value(KartePfad(Geraet, QStringLiteral("Dora")));
        // On failure the message shows the whole card.
        QVERIFY2(Karte.contains(Foto), Karte.constData());
        QVERIFY(Karte.contains("X-ANDERES-PROGRAMM:bleibt"));
        QTemporaryDir Ordner;
        QFile Datei(Ordner.filePath(QStringLiteral("dora.vcf")));
        QVERIFY(Datei.open(QIODevice::WriteOnly));
        Datei.write(Karte);
        Datei.close();
        QProcess Python;
        Python.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, vobject\n"
                            "k = vobject.readOne(open(sys.argv[1], encoding='utf-8').read())\n"
                            "print(k.n.value.given, k.n.value.family, sep='|')\n"
                            "print(*[t.value for t in k.contents['tel']], sep='|')\n"
                            "print(k.tel.params.get('TYPE'), k.bday.value, sep='|')\n"
                            "print(*k.categories.value, sep='|')\n"
                            "print(len(k.photo.value), k.note.value, sep='|')\n"),
             Datei.fileName()});
        QVERIFY(Python.waitForFinished(60000));
        // Only a missing module skips the test. Any other error of the script, such as a card
        // vobject cannot parse, goes on to the comparison and fails there.
        if (Python.exitCode() != 0 && Python.readAllStandardError().contains("No module named"))
            QSKIP("Python's vobject fehlt (python3-vobject)");
        // One line per print call: name, number, type with birthday, categories, then the length
        // of the photo data with the note.
        QCOMPARE(QString::fromUtf8(Python.readAllStandardOutput()),
                 QStringLiteral("Dora|Dunkel\n0221 44\n['CELL']|1980-03-14\nFamilie|Chor\n"
                                "70|Mag Tee\n"));
        // The book's entry is what the card gives: nothing to do next time.
        QCOMPARE(Sync(S).Bilanz.Text(), TSyncBilanz().Text());
    }

    // The card changes on the server between the listing and the upload: 412, fetch, merge.
    void vorbedingung_data() {
        QTest::addColumn<TDavServerSorte>("sorte");
        ServerZeilen("412 führt zum Konflikt");
    }
    void vorbedingung() {
        QFETCH(TDavServerSorte, sorte);
        ServerPruefen(sorte);
        TSitzung S = Sitzung(sorte);
        TFremdGeraet Geraet(S.Server->Konto(), S.Adressbuch);
        S.Buch.Add(
            Eintrag(QStringLiteral("Anna"), QStringLiteral("Alt"), QStringLiteral("0221 1")));
        QCOMPARE(Sync(S).Fehler, QString());
        TDatenRec R = S.Buch.Liste[0];
        R.Tel = QStringLiteral("0221 98");
        S.Buch.Delete(0);
        S.Buch.Add(R);
        // Limits the change on the server to one. The callback may see a matching text again, and
        // another change would set up a second collision.
        bool Dazwischen = false;
        // The progress message serves as the hook between listing and upload. The test depends on
        // its wording: the text has to contain "übertragen" and has to come before the card is
        // sent.
        const TSyncErgebnis E = Sync(S, [&](const QString &AText) {
            if (!Dazwischen && AText.contains(u"übertragen")) {
                Dazwischen = true;
                QVERIFY(Geraet.Aendern(KartePfad(Geraet, QStringLiteral("Anna")),
                                       QStringLiteral("Anna"), QStringLiteral("Alt"),
                                       QStringLiteral("030 97")));
            }
        });
        // Without this check the test could pass its setup without the change on the server ever
        // having happened.
        QVERIFY(Dazwischen);
        QCOMPARE(E.Fehler, QString());
        // Neither number may be lost: the book's 0221 98 and the server's 030 97 both end up as
        // entries on both sides.
        const QStringList Erwartet = {"Anna|Alt|0221 98", "Anna|Alt|030 97"};
        QCOMPARE(Kurz(Eintraege(S.Buch)), Erwartet);
        QCOMPARE(Kurz(Geraet.Eintraege()), Erwartet);
        QCOMPARE(E.Bilanz.Konflikte, QStringList{QStringLiteral("Anna Alt")});
    }

    // The server dies before each step of a sync that has work on both sides; the book stays as
    // it was (or, when only the last look for changes failed, has all of the sync), and after a
    // restart the next sync ends with every contact once. The last row
    // loses the state of a sync that went through, as a crash before it was written would.
    void unterbrechung_data() {
        QTest::addColumn<TDavServerSorte>("sorte");
        QTest::addColumn<int>("schritt");
        // A step is one call of the progress callback. The server is stopped inside the call, so
        // the work announced by it already meets a dead server.
        for (int Schritt = 1; Schritt <= 10; ++Schritt)
            QTest::newRow(qPrintable(QStringLiteral("Radicale: vor Schritt %1").arg(Schritt)))
                << TDavServerSorte::Radicale << Schritt;
        for (int Schritt : {2, 7})
            QTest::newRow(qPrintable(QStringLiteral("Xandikos: vor Schritt %1").arg(Schritt)))
                << TDavServerSorte::Xandikos << Schritt;
        // Step 0 cannot occur in the count, which starts at 1; it marks the rows with the lost
        // state.
        QTest::newRow("Radicale: Stand verloren") << TDavServerSorte::Radicale << 0;
        QTest::newRow("Xandikos: Stand verloren") << TDavServerSorte::Xandikos << 0;
    }
    void unterbrechung() {
        QFETCH(TDavServerSorte, sorte);
        QFETCH(int, schritt);
        ServerPruefen(sorte);
        TSitzung S = Sitzung(sorte);
        TFremdGeraet Geraet(S.Server->Konto(), S.Adressbuch);
        for (const char *Vorname : {"Anna", "Bernd", "Carla", "Dora"})
            S.Buch.Add(Eintrag(QLatin1String(Vorname), QStringLiteral("Muster"),
                               QStringLiteral("0221 1")));
        // Puts four contacts on both sides. The edits below then give the sync each kind of work
        // once or more: Emil and Frieda new, Anna changed and Bernd deleted in the book; Gustav
        // new, Carla changed and Dora deleted on the server.
        QCOMPARE(Sync(S).Fehler, QString());

        S.Buch.Add(
            Eintrag(QStringLiteral("Emil"), QStringLiteral("Muster"), QStringLiteral("0221 5")));
        S.Buch.Add(
            Eintrag(QStringLiteral("Frieda"), QStringLiteral("Muster"), QStringLiteral("0221 6")));
        TDatenRec Anna = S.Buch.Liste[FindeVorname(S.Buch, QStringLiteral("Anna"))];
        S.Buch.Delete(FindeVorname(S.Buch, QStringLiteral("Anna")));
        Anna.Tel = QStringLiteral("0221 99");
        S.Buch.Add(Anna);
        S.Buch.Delete(FindeVorname(S.Buch, QStringLiteral("Bernd")));
        QVERIFY(Geraet.Schreiben(QStringLiteral("gustav.vcf"),
                                 FremdeKarte(QStringLiteral("Gustav"), QStringLiteral("Muster"),
                                             QStringLiteral("0221 7"))));
        QVERIFY(Geraet.Aendern(KartePfad(Geraet, QStringLiteral("Carla")), QStringLiteral("Carla"),
                               QStringLiteral("Muster"), QStringLiteral("030 3")));
        QVERIFY(Geraet.Loeschen(KartePfad(Geraet, QStringLiteral("Dora"))));
        // Six names minus nothing but the deleted ones: Bernd and Dora are gone, the other five
        // appear once each with their latest number.
        const QStringList Erwartet = {"Anna|Muster|0221 99", "Carla|Muster|030 3",
                                      "Emil|Muster|0221 5", "Frieda|Muster|0221 6",
                                      "Gustav|Muster|0221 7"};
        // The book before the sync, both to put it back in the row with the lost state and to
        // compare with after an interruption.
        const TDaten Vorher = S.Buch;

        if (schritt == 0) {
            // Keeps the state from before the sync. After the sync has gone through, this old
            // state and the old book are put back, while the server already has all the changes.
            QFile::copy(S.Zustand, S.Zustand + QStringLiteral(".alt"));
            QCOMPARE(Sync(S).Fehler, QString());
            // QFile::rename does not overwrite, so the new state has to go first.
            QVERIFY(QFile::remove(S.Zustand));
            QVERIFY(QFile::rename(S.Zustand + QStringLiteral(".alt"), S.Zustand));
            S.Buch = Vorher;
        } else {
            int Nr = 0;
            const TSyncErgebnis E = Sync(
                S,
                [&](const QString &) {
                    // Only the exact step stops the server; later calls during the same sync leave
                    // it alone.
                    if (++Nr == schritt)
                        S.Server->Stoppen();
                },
                true, 1);
            // A sync with fewer steps than the row asks for never stops the server. It has then
            // simply gone through, and the sync below has nothing left to do.
            if (!S.Server->Laeuft()) {
                QVERIFY(!E.Fehler.isEmpty());
                // Either nothing of the sync reached the book or all of it did.
                if (Eintraege(E.Buch) != Eintraege(Vorher))
                    QCOMPARE(Kurz(Eintraege(E.Buch)), Erwartet);
                // The address book's URL is used again below, so the restarted server has to offer
                // the same storage at the same address.
                QCOMPARE(S.Server->Starten(), QString());
            }
        }
        const TSyncErgebnis E = Sync(S);
        QCOMPARE(E.Fehler, QString());
        // Uploads that reached the server before the interruption must be recognized now.
        // Otherwise Emil or Frieda, sent but not yet noted in the state, would show up twice.
        QCOMPARE(Kurz(Eintraege(S.Buch)), Erwartet);
        QCOMPARE(Kurz(Geraet.Eintraege()), Erwartet);
    }

    // A damaged state counts as none: both sides are joined like the first time, which deletes
    // nothing and doubles nothing.
    void beschaedigterZustand() {
        TSitzung S = Sitzung(TDavServerSorte::Radicale);
        TFremdGeraet Geraet(S.Server->Konto(), S.Adressbuch);
        for (const char *Vorname : {"Anna", "Bernd", "Carla"})
            S.Buch.Add(Eintrag(QLatin1String(Vorname), QStringLiteral("Muster"),
                               QStringLiteral("0221 1")));
        QCOMPARE(Sync(S).Fehler, QString());
        // Taken before Bernd is deleted, so the expected result still contains him.
        const QStringList Alle = Kurz(Eintraege(S.Buch));
        QFile Zustand(S.Zustand);
        QVERIFY(Zustand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Damaged in two ways: the array and the outer object are never closed, and the href is a
        // number instead of a text.
        Zustand.write("{\"karten\": [{\"href\": 7}");
        Zustand.close();
        // Without a usable state the sync cannot tell that Bernd was deleted; to it he is a
        // contact only the server has. He therefore returns to the book and is not deleted on the
        // server.
        S.Buch.Delete(FindeVorname(S.Buch, QStringLiteral("Bernd")));
        const TSyncErgebnis E = Sync(S);
        QCOMPARE(E.Fehler, QString());
        QCOMPARE(Kurz(Eintraege(S.Buch)), Alle);
        QCOMPARE(Kurz(Geraet.Eintraege()), Alle);
    }

    void falschesPasswort() {
        TSitzung S = Sitzung(TDavServerSorte::Radicale);
        S.Buch.Add(
            Eintrag(QStringLiteral("Anna"), QStringLiteral("Alt"), QStringLiteral("0221 1")));
        // Built by hand, since the helper always signs in with the right password.
        TDavVerbindung V(S.Server->Konto(QStringLiteral("falsch")));
        TCardDavSync Sync(V, S.Adressbuch, S.Zustand);
        const TSyncErgebnis E = Sync.Synchronisieren(S.Buch);
        QCOMPARE(E.Fehler, DavMeldung::Anmeldung);
        QCOMPARE(Eintraege(E.Buch), Eintraege(S.Buch));
        // No state may be left behind, or a later sync with the right password would take Anna for
        // a contact both sides already had.
        QVERIFY(!QFile::exists(S.Zustand));
        TDavVerbindung Suche(S.Server->Konto(QStringLiteral("falsch")));
        QCOMPARE(AdressbuecherSuchen(Suche).Fehler, DavMeldung::Anmeldung);
        // Looks with the right password: the refused sync must not have put a card on the server.
        TFremdGeraet Geraet(S.Server->Konto(), S.Adressbuch);
        QCOMPARE(Geraet.Karten().size(), 0);
    }

    // A self-signed certificate: refused unless its fingerprint is accepted, then asked no more.
    void zertifikat() {
        if (!QSslSocket::supportsSsl())
            QSKIP("Qt hat hier kein TLS");
        TDavTestServer Tls(TDavServerSorte::Radicale, true);
        if (const QString Fehler = Tls.Starten(); !Fehler.isEmpty())
            QSKIP(qPrintable(Fehler));
        // Filled in by hand because Sitzung() knows only the two shared servers. The fixed names
        // do no harm, as this server has a single address book from the test.
        TSitzung S;
        S.Server = &Tls;
        S.Adressbuch = Tls.NeuesAdressbuch(QStringLiteral("tls"));
        QVERIFY(S.Adressbuch.isValid());
        S.Zustand = FOrdner.filePath(QStringLiteral("tls.json"));
        S.Buch.Add(Eintrag(QStringLiteral("Anna"), QStringLiteral("Alt")));

        // With no callback set there is nobody to ask, which has to count as a refusal, just like
        // the "no" in the next case.
        TDavVerbindung Ohne(Tls.Konto());
        QCOMPARE(TCardDavSync(Ohne, S.Adressbuch, S.Zustand).Synchronisieren(S.Buch).Fehler,
                 DavMeldung::Zertifikat);
        TDavVerbindung Abgelehnt(Tls.Konto());
        Abgelehnt.ZertifikatFrage = [](const QSslCertificate &) { return false; };
        QCOMPARE(TCardDavSync(Abgelehnt, S.Adressbuch, S.Zustand).Synchronisieren(S.Buch).Fehler,
                 DavMeldung::Zertifikat);

        // Read from the server's own file, to compare what the user is shown with the certificate
        // actually in use.
        const QList<QSslCertificate> Datei = QSslCertificate::fromPath(Tls.ZertifikatDatei());
        QCOMPARE(Datei.size(), 1);
        int Fragen = 0;
        QString Gezeigt;
        TDavVerbindung Angenommen(Tls.Konto());
        Angenommen.ZertifikatFrage = [&](const QSslCertificate &AZertifikat) {
            ++Fragen;
            Gezeigt = FingerabdruckInWorten(AZertifikat);
            return true;
        };
        const TSyncErgebnis E =
            TCardDavSync(Angenommen, S.Adressbuch, S.Zustand).Synchronisieren(S.Buch);
        QCOMPARE(E.Fehler, QString());
        // Anna counts as new on the server only now, so the two refused syncs before did not
        // upload her.
        QCOMPARE(E.Bilanz.ServerNeu, 1);
        // One question covers the whole sync, although the sync sends more than one request.
        QCOMPARE(Fragen, 1);
        QCOMPARE(Gezeigt, FingerabdruckInWorten(Datei[0]));
        // The connection remembers the certificate in the form given by Fingerabdruck, not in the
        // wording shown to the user.
        QCOMPARE(Angenommen.AngenommeneZertifikate, QStringList{Fingerabdruck(Datei[0])});

        TDavVerbindung Bekannt(Tls.Konto());
        // Passing the list on stands for a program that stored the accepted fingerprints and
        // starts again.
        Bekannt.AngenommeneZertifikate = Angenommen.AngenommeneZertifikate;
        // Counts the question and answers no. If the known certificate were asked about again,
        // both the sync and the count would fail.
        Bekannt.ZertifikatFrage = [&](const QSslCertificate &) { return ++Fragen, false; };
        // Uses the book from the accepted sync; S.Buch is still the one from before, because the
        // helper was not used here.
        QCOMPARE(TCardDavSync(Bekannt, S.Adressbuch, S.Zustand).Synchronisieren(E.Buch).Fehler,
                 QString());
        QCOMPARE(Fragen, 1);
    }

    // Random edits on both sides with syncs between: both sides always hold the same contacts,
    // and every contact ever made is there unless the user deleted it.
    void zufaelligeFolgen_data() {
        QTest::addColumn<TDavServerSorte>("sorte");
        QTest::addColumn<quint32>("saat");
        // Fixed seeds give the same random numbers in each run.
        for (quint32 Saat : {1u, 2u, 3u})
            QTest::newRow(qPrintable(QStringLiteral("Radicale, Saat %1").arg(Saat)))
                << TDavServerSorte::Radicale << Saat;
        QTest::newRow("Xandikos, Saat 4") << TDavServerSorte::Xandikos << 4u;
    }
    void zufaelligeFolgen() {
        QFETCH(TDavServerSorte, sorte);
        QFETCH(quint32, saat);
        ServerPruefen(sorte);
        TSitzung S = Sitzung(sorte);
        TFremdGeraet Geraet(S.Server->Konto(), S.Adressbuch);
        QRandomGenerator Zufall(saat);
        // Never goes back, so each contact gets a first name of its own, such as P1 or P2. Edits
        // change the number but not the first name, which is what lets the sets below follow a
        // contact.
        int Naechster = 0;
        QSet<QString> Erzeugt;
        QSet<QString> Geloescht;
        const auto Tel = [&] { return QStringLiteral("0221 %1").arg(Zufall.bounded(100000)); };
        for (int Runde = 0; Runde < 6; ++Runde) {
            // Up to three edits of the book per round, possibly none. Kind 0 adds, 1 changes the
            // number, 2 deletes; an empty book turns every kind into an addition.
            for (int i = 0, n = int(Zufall.bounded(4)); i < n; ++i) {
                const int Art = int(Zufall.bounded(3));
                if (Art == 0 || S.Buch.Count() == 0) {
                    const QString Vorname = QStringLiteral("P%1").arg(++Naechster);
                    S.Buch.Add(Eintrag(Vorname, QStringLiteral("Buch"), Tel()));
                    Erzeugt << Vorname;
                    continue;
                }
                const int Nr = int(Zufall.bounded(S.Buch.Count()));
                TDatenRec R = S.Buch.Liste[Nr];
                S.Buch.Delete(Nr);
                if (Art == 1) {
                    R.Tel = Tel();
                    S.Buch.Add(R);
                } else {
                    // Marks a contact that may be missing, not one that must be. If the server
                    // changed the same contact in this round, the change wins and it comes back.
                    Geloescht << R.Vorname;
                }
            }
            // Fetched once per round. Cards written in the loop are not added to the map, so they
            // are not picked again in the same round; deleted ones are removed, so no later pick
            // meets a path that is gone.
            QMap<QString, QByteArray> Karten = Geraet.Karten();
            for (int i = 0, n = int(Zufall.bounded(4)); i < n; ++i) {
                const int Art = int(Zufall.bounded(3));
                if (Art == 0 || Karten.isEmpty()) {
                    const QString Vorname = QStringLiteral("P%1").arg(++Naechster);
                    QVERIFY(
                        Geraet.Schreiben(Vorname + QStringLiteral(".vcf"),
                                         FremdeKarte(Vorname, QStringLiteral("Server"), Tel())));
                    Erzeugt << Vorname;
                    continue;
                }
                const QString Pfad = Karten.keys().at(int(Zufall.bounded(Karten.size())));
                const auto R = KarteZuEintrag(Karten.value(Pfad));
                QVERIFY(R);
                if (Art == 1) {
                    // Keeps both names and changes only the number, so the contact can still be
                    // recognized by its first name.
                    QVERIFY(Geraet.Aendern(Pfad, R->Vorname, R->Nachname, Tel()));
                } else {
                    QVERIFY(Geraet.Loeschen(Pfad));
                    Geloescht << R->Vorname;
                    Karten.remove(Pfad);
                }
            }
            const TSyncErgebnis E = Sync(S);
            QCOMPARE(E.Fehler, QString());
            const QList<QStringList> Buch = Eintraege(S.Buch);
            // Compares sorted lists with duplicates, so a contact doubled on one side only is
            // noticed here.
            QCOMPARE(Kurz(Geraet.Eintraege()), Kurz(Buch));
            // A set, because a conflict can leave two entries with the same first name; for the
            // check below one of them is enough.
            QSet<QString> Da;
            for (const QStringList &Felder : Buch)
                Da << Felder[0];
            // Runs after each round and covers all contacts made so far, so a loss shows up in the
            // round in which it happened.
            for (const QString &Vorname : std::as_const(Erzeugt))
                QVERIFY2(Da.contains(Vorname) || Geloescht.contains(Vorname), qPrintable(Vorname));
        }
    }
};

ZW_TEST(TCardDavTest);
#include "tst_CardDav.moc"
