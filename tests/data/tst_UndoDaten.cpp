/*
 * Checks the undo history: its length limit, deletion by index, and that its entries hold copies
 * of the books. Most tests start from a history whose entries are named by their running number,
 * so the names left over tell which entries were dropped and in what order the rest stand.
 */
#include "DatenC.h"
#include "TestRegister.h"

namespace {
TDaten Buch(const QString &Vorname) {
    TDatenRec R;
    R.Vorname = Vorname;
    return TDaten(R);
}
} // namespace

class TUndoDatenTest : public QObject {
    Q_OBJECT

    static TUndoDaten Verlauf(int Anzahl) {
        TUndoDaten U;
        for (int i = 0; i < Anzahl; ++i)
            U.Add(QString::number(i), i, TDaten(), Buch(QString::number(i)), TDaten());
        return U;
    }
    static QStringList Dateinamen(const TUndoDaten &U) {
        QStringList Namen;
        for (const TUndoDatenRec &R : U.Liste)
            Namen << R.Filename;
        return Namen;
    }

private slots:
    void HoechstensNeun() {
        // Ten entries, "0" to "9", meet a limit of nine: the oldest, "0", goes.
        TUndoDaten U = Verlauf(10);
        QCOMPARE(U.MaxLen(), 9);
        QCOMPARE(Dateinamen(U).first(), QString("1"));
        QCOMPARE(Dateinamen(U).last(), QString("9"));
        for (int i = 0; i < 9; ++i)
            U.Delete(U.Count() - 1);
        QCOMPARE(U.Count(), 0);
        U.Delete(0);
        QCOMPARE(U.Count(), 0);
    }

    void MaxLenSetzen() {
        TUndoDaten U = Verlauf(9);
        // Zero and negative limits are ignored and drop nothing.
        U.SetMaxLen(0);
        U.SetMaxLen(-4);
        QCOMPARE(U.MaxLen(), 9);
        QCOMPARE(U.Count(), 9);
        // Lowering the limit drops the oldest at once: of "0" to "8" the last three stay.
        U.SetMaxLen(3);
        QCOMPARE(Dateinamen(U), (QStringList{"6", "7", "8"}));
        // With three entries the valid indexes are 0 to 2, so neither call may delete.
        U.Delete(3);
        U.Delete(-1);
        QCOMPARE(U.Count(), 3);
        U.Delete(1);
        QCOMPARE(Dateinamen(U), (QStringList{"6", "8"}));
        U.Clear();
        QCOMPARE(U.Count(), 0);
    }

    void SchnappschussIstKopie() {
        TDaten Mark = Buch("m"), Daten = Buch("d"), Save = Buch("s");
        Daten.AbName = "Name";
        TUndoDaten U(QStringLiteral("/pfad/x.zwd"), 4, Mark, Daten, Save);
        // All three books change after the snapshot was taken; the comparisons below expect the
        // earlier state.
        Mark.Liste[0].Vorname = "x";
        Daten.Clear();
        Save.Add(TDatenRec());
        const TUndoDatenRec &R = U.Liste.last();
        QCOMPARE(R.Filename, QString("/pfad/x.zwd"));
        QCOMPARE(R.ItemIndex, 4);
        QCOMPARE(R.MarkDaten.Liste[0].Vorname, QString("m"));
        QCOMPARE(R.Daten.AbName, QString("Name"));
        QCOMPARE(R.Daten.Liste[0].Vorname, QString("d"));
        QCOMPARE(R.SaveDaten.Count(), 1);
    }
};
ZW_TEST(TUndoDatenTest);

#include "tst_UndoDaten.moc"
