#include "DatenC.h"
#include "Literal.h"
#include "TestRegister.h"
#include "Zufall.h"

namespace {

TDatenRec Eintrag(const QString &Vorname, const QString &Nachname = {}, const QString &Strasse = {},
                  const QString &Infos = {}) {
    TDatenRec R;
    R.Vorname = Vorname;
    R.Nachname = Nachname;
    R.Strasse = Strasse;
    R.Infos = Infos;
    return R;
}

QStringList Spalte(const TDaten &D, QString TDatenRec::*Feld) {
    QStringList Werte;
    for (const TDatenRec &R : D.Liste)
        Werte << R.*Feld;
    return Werte;
}

} // namespace

class TSortierungTest : public QObject {
    Q_OBJECT
private slots:
    void Beispiele_data() {
        QTest::addColumn<QStringList>("Vornamen");
        QTest::addColumn<bool>("AufS");
        QTest::addColumn<QStringList>("Erwartet");
        QTest::newRow("umlaut folded as ae") << QStringList{"Zander", "ärger", "Abel"} << true
                                             << QStringList{"Abel", "ärger", "Zander"};
        QTest::newRow("empty first ascending")
            << QStringList{"b", "", "a"} << true << QStringList{"", "a", "b"};
        QTest::newRow("empty last descending")
            << QStringList{"b", "", "a"} << false << QStringList{"b", "a", ""};
        QTest::newRow("code units, no collation")
            << QStringList{"é", "z", "ß", "1", "y"} << true << QStringList{"1", "y", "z", "ß", "é"};
        QTest::newRow("prefix is smaller")
            << QStringList{"Abc", "ab", "a"} << true << QStringList{"a", "ab", "Abc"};
    }
    void Beispiele() {
        QFETCH(QStringList, Vornamen);
        QFETCH(bool, AufS);
        QFETCH(QStringList, Erwartet);
        TDaten D;
        for (const QString &V : Vornamen)
            D.Add(Eintrag(V));
        D.Sort(snVorname, AufS);
        QCOMPARE(Spalte(D, &TDatenRec::Vorname), Erwartet);
    }

    // Entries whose eight keys are equal: X, Y gives Y, X; X, Y, Z gives Y, Z, X; descending is
    // the exact reverse; sorting again swaps two such entries back.
    void GleicheSchluessel() {
        TDaten Zwei;
        Zwei.Add(Eintrag("A", "Müller", "", "X"));
        Zwei.Add(Eintrag("A", "Mueller", "", "Y"));
        Zwei.Sort(snNachname, true);
        QCOMPARE(Spalte(Zwei, &TDatenRec::Infos), (QStringList{"Y", "X"}));
        Zwei.Sort(snNachname, true);
        QCOMPARE(Spalte(Zwei, &TDatenRec::Infos), (QStringList{"X", "Y"}));

        TDaten Drei;
        Drei.Add(Eintrag("Ägypten", "", "", "X"));
        Drei.Add(Eintrag("aegypten", "", "", "Y"));
        Drei.Add(Eintrag("AEGYPTEN", "", "", "Z"));
        TDaten Ab(Drei);
        Ab.Sort(snVorname, false);
        Drei.Sort(snVorname, true);
        QCOMPARE(Spalte(Drei, &TDatenRec::Infos), (QStringList{"Y", "Z", "X"}));
        QCOMPARE(Spalte(Ab, &TDatenRec::Infos), (QStringList{"X", "Z", "Y"}));
    }

    // The other columns break ties in column order; the notes never do.
    void AndereSpaltenEntscheiden() {
        TDaten D;
        D.Add(Eintrag("Bert", "Berg", "B-Weg", "1"));
        D.Add(Eintrag("Anna", "Berg", "Z-Weg", "2"));
        D.Add(Eintrag("Bert", "Berg", "A-Weg", "3"));
        D.Add(Eintrag("Carl", "Adam", "", "4"));
        D.Sort(snNachname, true);
        QCOMPARE(Spalte(D, &TDatenRec::Infos), (QStringList{"4", "2", "3", "1"}));
    }

    void SortKeepsEntries() {
        QRandomGenerator Zufall(7);
        TDaten D = ZufallsBuch(Zufall, 200);
        D.AbName = "Buch";
        const TDaten Vorher(D);
        D.Sort(snOrt, false);
        QVERIFY(D.Ident(Vorher));
        QCOMPARE(D.AbName, QString("Buch"));
        for (const TDatenRec &R : D.Liste)
            QVERIFY(R.Akt);
    }

    // The fast sort gives exactly the order of the selection procedure, ties included.
    void WieDieSelektion() {
        QRandomGenerator Zufall(2026);
        for (int Runde = 0; Runde < 60; ++Runde) {
            const TDaten Buch = ZufallsBuch(Zufall, int(Zufall.bounded(90)));
            for (int S = snVorname; S <= snWeb; ++S)
                for (bool AufS : {true, false}) {
                    // A list shared with another copy and one of its own take different paths.
                    TDaten Schnell(Buch), Eigen(Buch), Langsam(Buch);
                    Eigen.Liste.detach();
                    Schnell.Sort(TSortNr(S), AufS);
                    Eigen.Sort(TSortNr(S), AufS);
                    Literal::Sort(Langsam, TSortNr(S), AufS);
                    QVERIFY2(Schnell.Liste == Langsam.Liste && Eigen.Liste == Langsam.Liste,
                             qPrintable(QString("round %1 column %2 %3")
                                            .arg(Runde)
                                            .arg(S)
                                            .arg(AufS ? "up" : "down")));
                }
        }
    }

    // One book sorted again and again, as the commands do: the ranks kept from the sorts before
    // must follow entries that changed, came and went, and texts equal to known ones in buffers
    // of their own.
    void NacheinanderWieDieSelektion() {
        QRandomGenerator Zufall(77);
        TDaten Buch = ZufallsBuch(Zufall, 60);
        for (int Runde = 0; Runde < 200; ++Runde) {
            const int Nr = int(Zufall.bounded(Buch.Count()));
            TDatenRec Neu = ZufallsEintrag(Zufall);
            for (QString *Feld : Felder(Neu))
                if (Zufall.bounded(2))
                    *Feld = QString(Feld->constData(), Feld->size());
            switch (Zufall.bounded(3)) {
            case 0:
                Buch.Liste[Nr] = Neu;
                break;
            case 1:
                Buch.Insert(Neu, Nr);
                break;
            default:
                Buch.Delete(Nr);
                Buch.Add(Neu);
            }
            const TDaten Vorher(Buch); // a snapshot shares the list and the ranks
            const auto S = TSortNr(Zufall.bounded(int(SortNrAnzahl)));
            const bool AufS = Zufall.bounded(2);
            TDaten Langsam(Buch);
            Buch.Sort(S, AufS);
            Literal::Sort(Langsam, S, AufS);
            QVERIFY2(Buch.Liste == Langsam.Liste, qPrintable(QString("round %1").arg(Runde)));
            QVERIFY(Vorher.Ident(Buch));
        }
    }
};
ZW_TEST(TSortierungTest);

#include "tst_Sortierung.moc"
