// Damaged files kept from fuzzing or made by hand, and every cut of a small book: loading must
// not crash, and whatever it loads must be consistent (the rules the fuzz target checks).

#include "TestRegister.h"
#include "fuzz/LadePruefung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

QByteArray TextItem(const QByteArray &ABytes) {
    return QByteArray(1, char(ABytes.size() >> 8)) + char(ABytes.size() & 0xFF) + ABytes;
}

QByteArray EintragsItems(const QByteArrayList &AFelder) {
    QByteArray Bytes;
    for (const QByteArray &Feld : AFelder)
        Bytes += TextItem(Feld);
    return Bytes;
}

} // namespace

class TFuzzfundeTest : public QObject {
    Q_OBJECT

    QTemporaryDir Ordner;
    std::unique_ptr<TLadePruefung> Pruefung;

private slots:
    void initTestCase() {
        QVERIFY(Ordner.isValid());
        Pruefung = std::make_unique<TLadePruefung>(Ordner.filePath("kopie.zwd"));
    }
    void cleanupTestCase() { Pruefung.reset(); }

    void Funde_data() {
        QTest::addColumn<QString>("Pfad");
        const QDir Funde(qEnvironmentVariable("ZW_FIXTURES") + "/fuzz");
        const QStringList Namen = Funde.entryList(QDir::Files, QDir::Name);
        QVERIFY2(!Namen.isEmpty(), qPrintable("no files in " + Funde.path()));
        for (const QString &Name : Namen)
            QTest::newRow(qPrintable(Name)) << Funde.filePath(Name);
    }
    void Funde() {
        QFETCH(QString, Pfad);
        const TLadeBefund Befund = Pruefung->Pruefe(Pfad);
        QVERIFY2(Befund.Verstoss.isEmpty(), qPrintable(Befund.Verstoss));
    }

    // A book of two groups cut after every byte: only a cut at the end of a group gives a
    // complete book, and every cut keeps exactly the entries that lie wholly before it.
    void JederSchnitt() {
        QByteArray Buch = TextItem("ZWV01") + TextItem("Buch");
        const qsizetype MagieEnde = 7;
        QList<qsizetype> GruppenEnden = {Buch.size()};
        QList<qsizetype> EintragsEnden;
        Buch += QByteArray::fromHex("01000000");
        Buch += EintragsItems({"J\xF6rg", "Wei\xDF", "", "", "", "", "", "", "a\r\nb"});
        EintragsEnden << Buch.size();
        GruppenEnden << Buch.size();
        Buch += QByteArray::fromHex("02000000");
        Buch += EintragsItems({"A", "B", "C", "D", "E", "F", "G", "H", QByteArray(300, 'i')});
        EintragsEnden << Buch.size();
        Buch += EintragsItems({"", "", "", "", "", "", "", "", ""});
        EintragsEnden << Buch.size();
        GruppenEnden << Buch.size();

        const QString Pfad = Ordner.filePath("schnitt.zwd");
        for (qsizetype Schnitt = 0; Schnitt <= Buch.size(); ++Schnitt) {
            QFile Datei(Pfad);
            QVERIFY(Datei.open(QIODevice::WriteOnly));
            QCOMPARE(Datei.write(Buch.left(Schnitt)), Schnitt);
            Datei.close();

            const TLadeBefund Befund = Pruefung->Pruefe(Pfad);
            const QByteArray Ort = "cut at " + QByteArray::number(Schnitt);
            QVERIFY2(Befund.Verstoss.isEmpty(), qPrintable(Ort + ": " + Befund.Verstoss));
            QVERIFY2(Befund.Geladen == GruppenEnden.contains(Schnitt), Ort.constData());
            // Before the magic text is complete the file is refused and the old entry stays.
            const auto Vollstaendig =
                Schnitt < MagieEnde ? 1
                                    : std::count_if(EintragsEnden.cbegin(), EintragsEnden.cend(),
                                                    [&](qsizetype E) { return E <= Schnitt; });
            QVERIFY2(Befund.Anzahl == Vollstaendig, Ort.constData());
        }
    }
};
ZW_TEST(TFuzzfundeTest);

#include "tst_Fuzzfunde.moc"
