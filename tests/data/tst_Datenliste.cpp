#include "DatenC.h"
#include "EintragsMenge.h"
#include "Literal.h"
#include "TestRegister.h"
#include "Vornamen.h"
#include "Zufall.h"

namespace {

TDatenRec Eintrag(const QString &Vorname, const QString &Nachname = QStringLiteral("Berg")) {
    TDatenRec R;
    R.Vorname = Vorname;
    R.Nachname = Nachname;
    return R;
}

TDaten Buch(const QStringList &Namen, const QString &AbName = {}) {
    TDaten D;
    D.AbName = AbName;
    for (const QString &N : Namen)
        D.Add(Eintrag(N));
    return D;
}

// The same entries with every text in a buffer of its own: equal texts that share nothing.
TDaten EigeneTexte(const TDaten &ADaten) {
    TDaten Kopie;
    for (TDatenRec R : ADaten.Liste) {
        for (QString *Feld : Felder(R))
            *Feld = QString(Feld->constData(), Feld->size());
        Kopie.Add(R);
    }
    return Kopie;
}

} // namespace

Q_DECLARE_METATYPE(TDaten)

class TDatenlisteTest : public QObject {
    Q_OBJECT
private slots:
    void EinfuegenUndLoeschen() {
        TDaten D = Buch({"a", "b", "c"});
        D.Insert(Eintrag("x"), -1);
        D.Insert(Eintrag("y"), 1);
        D.Insert(Eintrag("z"), 99);
        QCOMPARE(Vornamen(D), (QStringList{"a", "y", "b", "c", "z"}));
        D.Delete(-1);
        D.Delete(D.Count());
        QCOMPARE(D.Count(), 5);
        D.Delete(0);
        QCOMPARE(Vornamen(D), (QStringList{"y", "b", "c", "z"}));
    }

    void KopienSindUnabhaengig() {
        TDaten A = Buch({"a", "b"}, "Name");
        TDaten B(A);
        B.Liste[0].Vorname = "geändert";
        B.Add(Eintrag("c"));
        QCOMPARE(Vornamen(A), (QStringList{"a", "b"}));
        QCOMPARE(B.AbName, QString("Name"));
        B.ClearListe();
        QCOMPARE(B.AbName, QString("Name"));
        B.Clear();
        QVERIFY(B.AbName.isEmpty());
        A.Assign(A);
        QCOMPARE(A.Count(), 2);
    }

    void EintragsIdentitaet_data() {
        QTest::addColumn<QString>("A");
        QTest::addColumn<QString>("B");
        QTest::addColumn<bool>("Gleich");
        QTest::newRow("same") << "Müller"
                              << "Müller" << true;
        QTest::newRow("case") << "müller"
                              << "Müller" << false;
        QTest::newRow("umlaut spelt out") << "Müller"
                                          << "Mueller" << false;
        QTest::newRow("trailing blank") << "Müller "
                                        << "Müller" << false;
    }
    void EintragsIdentitaet() {
        QFETCH(QString, A);
        QFETCH(QString, B);
        QFETCH(bool, Gleich);
        TDatenRec RA = Eintrag("Anna", A), RB = Eintrag("Anna", B);
        RB.Akt = false; // never compared
        QCOMPARE(TDaten::Ident(RA, RB), Gleich);
        RA.Infos = RB.Infos = "x\r\ny";
        QCOMPARE(TDaten::Ident(RA, RB), Gleich);
        RB.Infos = "x\r\nY";
        QVERIFY(!TDaten::Ident(RA, RB));
    }

    void ListenIdentitaet_data() {
        QTest::addColumn<TDaten>("A");
        QTest::addColumn<TDaten>("B");
        QTest::addColumn<bool>("Gleich");
        QTest::newRow("order does not count")
            << Buch({"a", "b", "a"}) << Buch({"a", "a", "b"}) << true;
        QTest::newRow("multiplicity counts")
            << Buch({"a", "b", "b"}) << Buch({"a", "a", "b"}) << false;
        QTest::newRow("name counts") << Buch({"a"}, "X") << Buch({"a"}, "Y") << false;
        QTest::newRow("empty, same name") << Buch({}, "X") << Buch({}, "X") << true;
        QTest::newRow("count") << Buch({"a"}) << Buch({"a", "a"}) << false;
    }
    void ListenIdentitaet() {
        QFETCH(TDaten, A);
        QFETCH(TDaten, B);
        QFETCH(bool, Gleich);
        QCOMPARE(A.Ident(B), Gleich);
        QCOMPARE(B.Ident(A), Gleich);
    }

    void FindDatenRecNr() {
        const TDaten D = Buch({"a", "b", "a"});
        QCOMPARE(D.FindDatenRecNr(Eintrag("a")), 0);
        QCOMPARE(D.FindDatenRecNr(Eintrag("b")), 1);
        QCOMPARE(D.FindDatenRecNr(Eintrag("A")), -1);
    }

    void Import() {
        TDaten D = Buch({"a", "b"}, "mein");
        D.Import(Buch({"c", "a", "c", "d"}, "fremd"));
        QCOMPARE(Vornamen(D), (QStringList{"a", "b", "c", "d"}));
        QCOMPARE(D.AbName, QString("mein"));
    }

    // Identity and merge agree with the step-by-step procedures on random books with many ties.
    void WieDieLiteralenVerfahren() {
        QRandomGenerator Zufall(11);
        for (int Runde = 0; Runde < 300; ++Runde) {
            TDaten A = ZufallsBuch(Zufall, int(Zufall.bounded(12)));
            TDaten B(A);
            // Shuffle, or keep the order as a command does; then perhaps change, drop, duplicate
            // or move one entry.
            if (Runde % 2 == 0)
                for (int i = B.Count() - 1; i > 0; --i)
                    B.Liste.swapItemsAt(i, int(Zufall.bounded(i + 1)));
            if (B.Count() > 0) {
                const int Nr = int(Zufall.bounded(B.Count()));
                switch (Zufall.bounded(5)) {
                case 0:
                    B.Liste[Nr] = ZufallsEintrag(Zufall);
                    break;
                case 1:
                    B.Delete(Nr);
                    B.Add(ZufallsEintrag(Zufall));
                    break;
                case 2:
                    B.Add(B.Liste[Nr]);
                    B.Delete(0);
                    break;
                case 3:
                    B.Liste.move(Nr, int(Zufall.bounded(B.Count())));
                    break;
                default:
                    break;
                }
            }
            QCOMPARE(A.Ident(B), Literal::Ident(A, B));
            QCOMPARE(A.Ident(EigeneTexte(B)), Literal::Ident(A, B));
            // Merging finds copies by their shared texts and other entries by content.
            for (const TDaten &Quelle : {B, EigeneTexte(B)}) {
                TDaten Schnell(A), Langsam(A);
                Schnell.Import(Quelle);
                Literal::Import(Langsam, Quelle);
                QVERIFY(Schnell.Liste == Langsam.Liste);
            }
        }
    }

    // Equal entries hash alike, whether a text is null or empty; the hash reads every code unit,
    // so a difference in the last one or a text moved to the next field counts.
    void InhaltsHash() {
        TDatenRec Leer, Null;
        for (QString *Feld : Felder(Leer))
            *Feld = QStringLiteral("");
        QCOMPARE(qHash(Leer, 7), qHash(Null, 7));
        QCOMPARE(qHash(Eintrag("Anna Maria"), 7),
                 qHash(Eintrag(QString::fromUtf16(u"Anna Maria")), 7));
        const QList<std::pair<TDatenRec, TDatenRec>> Verschieden = {
            {Eintrag("Anna Mariä"), Eintrag("Anna Maria")},
            {Eintrag("Anna"), Eintrag(QStringLiteral("Anna") + QChar(0))},
            {Eintrag("Anna", "Berg"), Eintrag("AnnaBerg", "")},
            {Eintrag("abcdefgh"), Eintrag("abcdefgi")},
        };
        for (const auto &[A, B] : Verschieden)
            QVERIFY2(qHash(A, 7) != qHash(B, 7), qPrintable(A.Vorname));
    }

    // The entry set answers as a search through its list, for copies that share their texts,
    // for equal entries with texts of their own, and for entries with the same text lengths.
    void EintragsMengeWieSuche() {
        QRandomGenerator Zufall(12);
        for (int Runde = 0; Runde < 60; ++Runde) {
            TDaten Mitglieder = ZufallsBuch(Zufall, int(Zufall.bounded(10)));
            if (Runde % 2)
                Mitglieder = EigeneTexte(Mitglieder);
            const TEintragsMenge Menge(Mitglieder.Liste);
            TDaten Fragen = ZufallsBuch(Zufall, 10);
            Fragen.Add(Mitglieder.Liste);
            Fragen.Add(EigeneTexte(Mitglieder).Liste);
            // Asked many times, so that the set also answers once it looks by content alone.
            for (int Mal = 0; Mal < 20; ++Mal)
                for (const TDatenRec &R : Fragen.Liste)
                    QCOMPARE(Menge.Enthaelt(R), Mitglieder.FindDatenRecNr(R) >= 0);
        }
    }
};
ZW_TEST(TDatenlisteTest);

#include "tst_Datenliste.moc"
