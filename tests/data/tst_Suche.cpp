/*
 * Checks the text search over a list of entries and the choice of the row it begins at. The search
 * table runs against one fixed book of four entries that is built anew for each row, so an
 * expected number is a zero-based position in that book and -1 stands for no hit. The start table
 * needs no book: it covers only the step from the selected row to the start index, whose results
 * are the kind of value the search takes as its start.
 */
#include "Suche.h"
#include "TestRegister.h"

namespace {
TDatenRec Eintrag(const QString &AVorname, const QString &ANachname, const QString &AStrasse = {},
                  const QString &AInfos = {}) {
    TDatenRec R;
    R.Vorname = AVorname;
    R.Nachname = ANachname;
    R.Strasse = AStrasse;
    R.Infos = AInfos;
    return R;
}

// Row 0 has text only in its notes beyond the names, rows 1 and 2 differ only in the case of
// their last names, row 3 repeats the first names of row 0.
TDaten Buch() {
    // The expected numbers in Suchen_data are positions in this list, so moving an entry changes
    // them, and a fifth entry would turn start 4 from past the end into a real row.
    return TDaten(TListe{
        Eintrag("Anna", "Berg", {}, "Zeile1\r\nZeile2"),
        Eintrag("Jürgen", "MÜLLER"),
        Eintrag("Hans", "Müller", "Straße 1"),
        Eintrag("Anna", "Beck", "Am Ring", "Ärztin"),
    });
}
} // namespace

class TSucheTest : public QObject {
    Q_OBJECT

private slots:
    void Suchen_data() {
        QTest::addColumn<QString>("Suchtext");
        QTest::addColumn<int>("Start");
        QTest::addColumn<bool>("Vorwaerts");
        QTest::addColumn<bool>("GrossKlein");
        QTest::addColumn<int>("Gefunden");
        const auto Zeile = [](const char *AName, const char *ASuchtext, int AStart, bool AVorwaerts,
                              bool AGrossKlein, int AGefunden) {
            QTest::newRow(AName) << QString::fromUtf8(ASuchtext) << AStart << AVorwaerts
                                 << AGrossKlein << AGefunden;
        };
        Zeile("vorwärts, ohne Groß/klein", "müller", 0, true, false, 1);
        // The start row itself is examined: row 2 holds "Müller", so the answer is 2.
        Zeile("vorwärts ab dem Treffer selbst", "müller", 2, true, false, 2);
        // Row 3 does not match, row 2 does; row 1 would match too but lies further back.
        Zeile("rückwärts, ohne Groß/klein", "müller", 3, false, false, 2);
        Zeile("rückwärts bis zum ersten", "zeile", 3, false, false, 0);
        Zeile("mit Groß/klein: kein Treffer", "müller", 0, true, true, -1);
        Zeile("mit Groß/klein: genaue Schreibung", "Müller", 0, true, true, 2);
        Zeile("Umlaut groß gegen klein", "äRZTIN", 0, true, false, 3);
        Zeile("ß ohne Groß/klein", "STRAßE", 0, true, false, 2);
        // Ignoring case compares letter by letter. A full case folding turns ß into ss and would
        // hit "Straße 1" in row 2.
        Zeile("ß trifft nie SS", "STRASSE", 0, true, false, -1);
        Zeile("SS trifft nie ß", "strasse", 0, true, false, -1);
        Zeile("nur in den Notizen", "zeile2", 0, true, false, 0);
        Zeile("Zeilenumbruch als Zeichen", "1\r\nZ", 0, true, true, 0);
        // "Anna" and "Berg" are neighbouring fields of row 0, so joining the fields before
        // searching would give a false hit here.
        Zeile("nie über zwei Felder", "AnnaBerg", 0, true, false, -1);
        Zeile("Leerzeichen zählt mit", "e 1", 0, true, false, 2);
        Zeile("Leerzeichen allein", " ", 0, true, false, 2);
        // QString::contains() finds an empty text in every string, so this case needs a rule of
        // its own.
        Zeile("leerer Suchtext", "", 0, true, false, -1);
        Zeile("nichts gefunden", "Zürich", 0, true, false, -1);
        Zeile("vorwärts, Start am letzten", "Anna", 3, true, false, 3);
        // A start outside the list is not moved to the nearest row: 4 forwards, -1 backwards and
        // even -1 forwards give no hit.
        Zeile("vorwärts, Start hinter dem letzten", "Anna", 4, true, false, -1);
        Zeile("rückwärts, Start am ersten", "Anna", 0, false, false, 0);
        Zeile("rückwärts, Start vor dem ersten", "Anna", -1, false, false, -1);
        Zeile("vorwärts, Start vor dem ersten", "Anna", -1, true, false, -1);
    }
    void Suchen() {
        QFETCH(QString, Suchtext);
        QFETCH(int, Start);
        QFETCH(bool, Vorwaerts);
        QFETCH(bool, GrossKlein);
        QFETCH(int, Gefunden);
        QCOMPARE(SucheEintrag(Buch(), Suchtext, Start, Vorwaerts, GrossKlein), Gefunden);
    }

    void LeeresBuch() {
        QCOMPARE(SucheEintrag(TDaten(), QStringLiteral("a"), 0, true, false), -1);
        QCOMPARE(SucheEintrag(TDaten(), QStringLiteral("a"), -1, false, false), -1);
    }

    void Start_data() {
        QTest::addColumn<int>("ItemIndex");
        QTest::addColumn<bool>("Vorwaerts");
        QTest::addColumn<bool>("Weiter");
        QTest::addColumn<int>("Start");
        QTest::newRow("neu vorwärts") << 2 << true << false << 2;
        QTest::newRow("weiter vorwärts") << 2 << true << true << 3;
        QTest::newRow("neu rückwärts") << 2 << false << false << 2;
        QTest::newRow("weiter rückwärts") << 2 << false << true << 1;
        // With no row selected a new forward search begins at 0, because the search finds nothing
        // from -1 going forwards.
        QTest::newRow("neu vorwärts ohne Zeile") << -1 << true << false << 0;
        QTest::newRow("weiter vorwärts ohne Zeile") << -1 << true << true << 0;
        QTest::newRow("neu rückwärts ohne Zeile") << -1 << false << false << -1;
        // Backwards the index is not raised to 0: -1 - 1 gives -2, which lies before the first
        // row.
        QTest::newRow("weiter rückwärts ohne Zeile") << -1 << false << true << -2;
    }
    void Start() {
        QFETCH(int, ItemIndex);
        QFETCH(bool, Vorwaerts);
        QFETCH(bool, Weiter);
        QFETCH(int, Start);
        QCOMPARE(SuchStart(ItemIndex, Vorwaerts, Weiter), Start);
    }
};

ZW_TEST(TSucheTest);
#include "tst_Suche.moc"
