#include "DatenC.h"
#include "FehlerAnzeige.h"
#include "Kindprozess.h"
#include "OhneRootRechte.h"
#include "ResConst.h"
#include "TestRegister.h"
#include "Vornamen.h"
#include "Zufall.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

QByteArray Hex(const char *AHex) {
    return QByteArray::fromHex(AHex);
}

// A text item as the file stores it.
QByteArray TextItem(const QByteArray &ABytes) {
    return QByteArray(1, char(ABytes.size() >> 8)) + char(ABytes.size() & 0xFF) + ABytes;
}

QByteArray Kopf(const QByteArray &AAbName = {}) {
    return TextItem("ZWV01") + TextItem(AAbName);
}

QByteArray EintragsItems(const QByteArray &AVorname, const QByteArray &ANachname = "N") {
    return TextItem(AVorname) + TextItem(ANachname) + QByteArray(14, '\0'); // seven empty texts
}

TDatenRec Eintrag(const QString &Vorname, const QString &Nachname = QStringLiteral("N")) {
    TDatenRec R;
    R.Vorname = Vorname;
    R.Nachname = Nachname;
    return R;
}

// A book of AAnzahl entries of 75 bytes in the file: 60 make a file smaller than a write buffer
// of 16 KB, 900 fill one block of 65537 bytes and leave a short rest.
TDaten Buch(int AAnzahl) {
    TDaten D;
    for (int i = 0; i < AAnzahl; ++i) {
        TDatenRec R = Eintrag(QStringLiteral("Anna %1").arg(i, 4, 10, QLatin1Char('0')),
                              QStringLiteral("Müller"));
        R.Strasse = QStringLiteral("Hauptstraße 12");
        R.Ort = QStringLiteral("10115 Berlin");
        R.Infos = QStringLiteral("Zeile 1\r\nZeile 2");
        D.Add(R);
    }
    return D;
}

} // namespace

class TDatendateiTest : public QObject {
    Q_OBJECT

    QTemporaryDir Ordner;
    QStringList Meldungen;
    TFehlerAnzeige AlteAnzeige;

    QString Pfad(const QString &AName) const { return Ordner.filePath(AName); }

    QString Datei(const QByteArray &AInhalt, const QString &AName = QStringLiteral("t.zwd")) {
        QFile F(Pfad(AName));
        if (!F.open(QIODevice::WriteOnly) || F.write(AInhalt) != AInhalt.size())
            qFatal("cannot write fixture");
        return F.fileName();
    }

    QByteArray Inhalt(const QString &APfad) {
        QFile F(APfad);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }

    QByteArray Gespeichert(const TDaten &D, bool TxtS = false) {
        const QString P = Pfad(TxtS ? "s.txt" : "s.zwd");
        if (!D.SaveToFile(P, TxtS))
            return "save failed";
        return Inhalt(P);
    }

private slots:
    void initTestCase() {
        QVERIFY(Ordner.isValid());
        AlteAnzeige = SetFehlerAnzeige([this](const QString &T) { Meldungen << T; });
    }
    void cleanupTestCase() { SetFehlerAnzeige(AlteAnzeige); }
    void init() { Meldungen.clear(); }

    void LeeresBuch() {
        const QByteArray Leer = Hex("0005") + "ZWV01" + Hex("0000 00000000");
        QCOMPARE(Gespeichert(TDaten()), Leer);
        QCOMPARE(Leer.size(), 13);
        for (qsizetype Laenge : {13, 9}) {
            TDaten D = TDaten(Eintrag("alt"));
            QVERIFY(D.LoadFromFile(Datei(Leer.left(Laenge)), true));
            QCOMPARE(D.Count(), 0);
        }
        QVERIFY(Meldungen.isEmpty());
    }

    void Zahlen_data() {
        QTest::addColumn<int>("Anzahl");
        QTest::addColumn<QByteArray>("Bytes");
        QTest::newRow("1") << 1 << Hex("01000000");
        QTest::newRow("256") << 256 << Hex("00000001");
        QTest::newRow("300") << 300 << Hex("2C000001");
        QTest::newRow("65536") << 65536 << Hex("00000100");
    }
    void Zahlen() {
        QFETCH(int, Anzahl);
        QFETCH(QByteArray, Bytes);
        TDaten D;
        for (int i = 0; i < Anzahl; ++i)
            D.Add(TDatenRec());
        const QByteArray Datei_ = Gespeichert(D);
        QCOMPARE(Datei_.mid(9, 4), Bytes);
        QCOMPARE(Datei_.size(), 13 + 18 * Anzahl);
        TDaten Gelesen;
        QVERIFY(Gelesen.LoadFromFile(Datei(Datei_), false));
        QCOMPARE(Gelesen.Count(), Anzahl);
    }

    // The odd byte order read back: 04 01 02 03 announces 01020304 entries. Only one follows, so
    // the file counts as damaged; the reader neither hangs nor allocates by the announced count.
    void GrosseAngekuendigteAnzahl() {
        TDaten D;
        QVERIFY(!D.LoadFromFile(Datei(Kopf() + Hex("04010203") + EintragsItems("a")), false));
        QCOMPARE(D.Count(), 1);
    }

    void ZeichenUndLaengen() {
        TDatenRec R = Eintrag(QString(300, QChar('x')), QStringLiteral("äßÜ"));
        TDaten D(R);
        const QByteArray Bytes = Gespeichert(D);
        QCOMPARE(Bytes.mid(13, 2), Hex("012C"));
        QCOMPARE(Bytes.mid(13 + 2 + 300, 5), Hex("0003 E4DFDC"));
        TDaten Gelesen;
        QVERIFY(Gelesen.LoadFromFile(Datei(Bytes), false));
        QVERIFY(Gelesen.Liste == D.Liste);
    }

    // What the format cannot hold is written so that every length stays true.
    void NichtDarstellbares() {
        TDatenRec R;
        R.Vorname = QStringLiteral("€ł😀");
        R.Infos = QString(70000, QChar('i'));
        const QByteArray Bytes = Gespeichert(TDaten(R));
        QCOMPARE(Bytes.mid(13, 5), Hex("0003") + "???");
        TDaten Gelesen;
        QVERIFY(Gelesen.LoadFromFile(Datei(Bytes), false));
        QCOMPARE(Gelesen.Liste[0].Vorname, QString("???"));
        QCOMPARE(Gelesen.Liste[0].Infos, QString(65535, QChar('i')));
    }

    // Books of older versions hold Windows bytes 80..9F ("\x80" for "€"): the reader takes them
    // as U+0080..U+009F, and both the book and the text export write them back as they were.
    void WindowsBytesBleiben() {
        QByteArray Bereich;
        for (int Byte = 0x80; Byte <= 0x9F; ++Byte)
            Bereich.append(char(Byte));
        const QByteArray Bytes = Kopf("\x80") + Hex("01000000") + EintragsItems(Bereich);
        TDaten D;
        QVERIFY(D.LoadFromFile(Datei(Bytes), false));
        QCOMPARE(D.Liste[0].Vorname.front(), QChar(0x80));
        QCOMPARE(Gespeichert(D), Bytes);
        QVERIFY(Gespeichert(D, true).contains("\r\n" + Bereich + "\tN\t"));
    }

    // The groups of a file one after the other, in file order; a count of 0 or less adds
    // nothing and the next group is read.
    void Gruppen_data() {
        QTest::addColumn<QByteArray>("Bytes");
        QTest::addColumn<QStringList>("Erwartet");
        QTest::newRow("two groups and an empty one")
            << Kopf("Buch") + Hex("02000000") + EintragsItems("a") + EintragsItems("b") +
                   Hex("00000000") + Hex("01000000") + EintragsItems("c")
            << QStringList{"a", "b", "c"};
        QTest::newRow("negative counts, -1 and the smallest")
            << Kopf("Buch") + Hex("01000000") + EintragsItems("a") + Hex("FFFFFFFF") +
                   Hex("01000000") + EintragsItems("b") + Hex("00800000") + Hex("01000000") +
                   EintragsItems("c")
            << QStringList{"a", "b", "c"};
        QByteArray Viele = Kopf("Buch");
        QStringList VieleNamen;
        for (int i = 0; i < 40000; ++i) {
            VieleNamen << QString::number(i);
            Viele += Hex("01000000") + EintragsItems(VieleNamen.last().toLatin1());
        }
        QTest::newRow("40 000 groups of one") << Viele << VieleNamen;
    }
    void Gruppen() {
        QFETCH(QByteArray, Bytes);
        QFETCH(QStringList, Erwartet);
        TDaten D;
        QVERIFY(D.LoadFromFile(Datei(Bytes), false));
        QCOMPARE(D.AbName, QString("Buch"));
        QCOMPARE(Vornamen(D), Erwartet);
        QCOMPARE(D.Liste.last().Nachname, QString("N"));
    }

    void RundReise() {
        QRandomGenerator Zufall(3);
        TDaten D = ZufallsBuch(Zufall, 5000);
        D.AbName = QStringLiteral("Straße");
        D.Liste[7].Infos = QStringLiteral("Zeile 1\r\nZeile 2");
        TDaten Gelesen;
        QVERIFY(Gelesen.LoadFromFile(Datei(Gespeichert(D)), false));
        QCOMPARE(Gelesen.AbName, D.AbName);
        QVERIFY(Gelesen.Liste == D.Liste);
    }

    // Another format is refused with the message only when asked; the list keeps its content.
    void FremdesFormat_data() {
        QTest::addColumn<QByteArray>("Bytes");
        QTest::addColumn<bool>("FehlerMeldungS");
        QTest::newRow("text export, message") << QByteArray("Vorname\tNachname\r\n") << true;
        QTest::newRow("text export, silent") << QByteArray("Vorname\tNachname\r\n") << false;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("magic in other case") << Kopf().replace("ZWV01", "zwv01") << true;
        QTest::newRow("one byte") << QByteArray(1, '\0') << true;
    }
    void FremdesFormat() {
        QFETCH(QByteArray, Bytes);
        QFETCH(bool, FehlerMeldungS);
        TDaten D(Eintrag("bleibt"));
        D.AbName = "alt";
        QVERIFY(!D.LoadFromFile(Datei(Bytes), FehlerMeldungS));
        QCOMPARE(D.Count(), 1);
        QCOMPARE(D.AbName, QString("alt"));
        const QStringList Erwartet =
            FehlerMeldungS ? QStringList{"Das Dateiformat ist unbekannt!\r\nBitte installieren Sie "
                                         "die neueste Version von " +
                                         ProgrammHomepage + "."}
                           : QStringList{};
        QCOMPARE(Meldungen, Erwartet);
    }

    void KeineDatei() {
        TDaten D(Eintrag("bleibt"));
        QVERIFY(!D.LoadFromFile(QString(), true));
        QVERIFY(!D.LoadFromFile(Pfad("fehlt.zwd"), true));
        QVERIFY(!D.LoadFromFile(Ordner.path(), true));
        QCOMPARE(D.Count(), 1);
        QVERIFY(Meldungen.isEmpty());
        QVERIFY(!D.SaveToFile(QString(), false));
        QVERIFY(!D.SaveToFile(QString(), true));
    }

#ifndef Q_OS_WIN
    // Named pipes in the file system and forked children: POSIX only.
    // A named pipe is no book: loading and the format test refuse it at once instead of waiting
    // for a writer that never comes (in a child process, so that a wait fails the test).
    void BenannteRoehre() {
        const QString Roehre = Pfad("roehre.zwd");
        QCOMPARE(mkfifo(QFile::encodeName(Roehre).constData(), 0600), 0);
        const auto Roehrenschluss = qScopeGuard([&] { QFile::remove(Roehre); });
        const auto Ergebnis = ImKindprozess([&] {
            TDaten D(Eintrag("bleibt"));
            const bool Abgelehnt = !D.LoadFromFile(Roehre, true) &&
                                   !D.LoadFromFile(Roehre, false) && !IstAdressbuchDatei(Roehre);
            return Abgelehnt && D.Count() == 1 && Meldungen.isEmpty() ? 0 : 1;
        });
        QVERIFY2(Ergebnis.has_value(), "the reader waits on a named pipe");
        QCOMPARE(*Ergebnis, 0);
    }
#endif

    // A damaged file loads what was complete before the damage and reports failure.
    void Beschaedigt_data() {
        QTest::addColumn<QByteArray>("Bytes");
        QTest::addColumn<int>("Vollstaendig");
        const QByteArray Gut = Kopf() + Hex("02000000") + EintragsItems("a") + EintragsItems("b");
        QTest::newRow("ends inside a length") << Gut.left(Gut.size() - 1) << 1;
        QTest::newRow("ends inside a text") << Gut.left(13 + 3) << 0;
        QTest::newRow("ends inside a count") << Gut + Hex("0100") << 2;
        QTest::newRow("count larger than the file")
            << Kopf() + Hex("FF7FFFFF") + EintragsItems("a") << 1;
        QTest::newRow("ends inside the book name") << TextItem("ZWV01") + Hex("0005") + "ab" << 0;
    }
    void Beschaedigt() {
        QFETCH(QByteArray, Bytes);
        QFETCH(int, Vollstaendig);
        TDaten D(Eintrag("alt"));
        QVERIFY(!D.LoadFromFile(Datei(Bytes), true));
        QCOMPARE(D.Count(), Vollstaendig);
        QVERIFY(Meldungen.isEmpty());
    }

    void TextExport() {
        TDatenRec R = Eintrag("Jörg", "Weiß");
        R.Infos = QStringLiteral("Zeile 1\r\nZeile 2\r\n\r\nmit | und \t€");
        R.Web = QStringLiteral("a\rb");
        TDaten D(R);
        D.Add(Eintrag("ł"));
        const QByteArray Erwartet =
            "Vorname\tNachname\tStra\xDF"
            "e/Hausnummer\tPostleitzahl/Ort\tLand\tTelefon/Fax\t"
            "E-Mail\tInternet\tInfos\r\n"
            "J\xF6rg\tWei\xDF\t\t\t\t\t\ta\rb\tZeile 1|Zeile 2||mit | und \t\x80\r\n"
            "?\tN\t\t\t\t\t\t\t\r\n";
        QCOMPARE(Gespeichert(D, true), Erwartet);
        QCOMPARE(D.Liste[0].Infos, R.Infos);
        QCOMPARE(Gespeichert(TDaten(), true), Erwartet.left(Erwartet.indexOf('\n') + 1));
        QVERIFY(Meldungen.isEmpty());
    }

#ifndef Q_OS_WIN
    // The full disk is made with a limit on file sizes in a forked child: POSIX only.
    // A save that meets a full disk, wherever in the file, reports false and leaves the previous
    // file as it was, with no temporary file beside it; with room for exactly the file it works.
    void VolleFestplatte_data() {
        QTest::addColumn<int>("Anzahl");
        QTest::addColumn<bool>("TxtS");
        QTest::addColumn<qint64>("Platz");
        QTest::addColumn<bool>("Erfolg");
        for (const int Anzahl : {60, 900})
            for (const bool TxtS : {false, true}) {
                const QByteArray Art =
                    QByteArray::number(Anzahl) + (TxtS ? " entries, text export" : " entries");
                const qint64 Groesse = Gespeichert(Buch(Anzahl), TxtS).size();
                for (qint64 Platz = 0; Platz < Groesse; Platz += 4096)
                    QTest::addRow("%s, %lld bytes free", Art.constData(), Platz)
                        << Anzahl << TxtS << Platz << false;
                QTest::addRow("%s, one byte short", Art.constData())
                    << Anzahl << TxtS << Groesse - 1 << false;
                QTest::addRow("%s, room for all", Art.constData())
                    << Anzahl << TxtS << Groesse << true;
            }
    }
    void VolleFestplatte() {
        QFETCH(int, Anzahl);
        QFETCH(bool, TxtS);
        QFETCH(qint64, Platz);
        QFETCH(bool, Erfolg);
        QTemporaryDir Dir;
        const QString Ziel = Dir.filePath("buch");
        QFile Vorher(Ziel);
        QVERIFY(Vorher.open(QIODevice::WriteOnly) && Vorher.write("vorher") == 6);
        Vorher.close();
        const TDaten Neu = Buch(Anzahl);
        const auto Ergebnis = MitPlatzFuer(Platz, [&] { return Neu.SaveToFile(Ziel, TxtS); });
        QVERIFY(Ergebnis.has_value());
        QCOMPARE(*Ergebnis, int(Erfolg));
        QCOMPARE(QDir(Dir.path()).entryList(QDir::Files), QStringList{"buch"});
        QCOMPARE(Inhalt(Ziel), Erfolg ? Gespeichert(Neu, TxtS) : QByteArray("vorher"));
    }
#endif

    // In a folder where no file may be created, a writable file is saved in place; a
    // write-protected one and a new one are not.
    void OrdnerOhneSchreibrecht() {
        TOhneRootRechte Rechte;
        if (!Rechte.Wirksam())
            QSKIP(qPrintable(Rechte.Grund()));
        QTemporaryDir Dir;
        const QString Offen = Dir.filePath("offen.zwd"), Geschuetzt = Dir.filePath("zu.zwd");
        for (const QString &P : {Offen, Geschuetzt}) {
            QFile F(P);
            QVERIFY(F.open(QIODevice::WriteOnly) && F.write("vorher") == 6);
        }
        QVERIFY(QFile::setPermissions(Geschuetzt, QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(Dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const auto Freigabe = qScopeGuard([&] {
            QFile::setPermissions(Dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        const TDaten Neu(Eintrag("neu"));
        QVERIFY(Neu.SaveToFile(Offen, false));
        TDaten Gelesen;
        QVERIFY(Gelesen.LoadFromFile(Offen, false));
        QCOMPARE(Vornamen(Gelesen), QStringList{"neu"});
        QVERIFY(!Neu.SaveToFile(Geschuetzt, false));
        QCOMPARE(Inhalt(Geschuetzt), QByteArray("vorher"));
        QVERIFY(!Neu.SaveToFile(Dir.filePath("neu.zwd"), true));
        QVERIFY(!QFile::exists(Dir.filePath("neu.zwd")));
    }

    // A save that cannot be completed reports false and leaves the previous file as it was.
    void SpeichernScheitert() {
        const QString Alt = Datei("vorher", "alt.zwd");
        QVERIFY(!TDaten().SaveToFile(Alt + "/unter.zwd", false));
        QVERIFY(!TDaten().SaveToFile(Pfad("fehlt/neu.txt"), true));
        QCOMPARE(Inhalt(Alt), QByteArray("vorher"));
    }
};
ZW_TEST(TDatendateiTest);

#include "tst_Datendatei.moc"
