// The contrast rule: how far two colours stand apart, and which highlight stands out enough.

#include "Kontrast.h"
#include "TestRegister.h"

// Each test pairs a table slot ending in _data with the slot of the same name, which runs once per
// row. The first table checks the ratio that Kontrast returns, the second the colour that
// DeutlicheHervorhebung picks, and the second test uses Kontrast again to measure that pick.
class TKontrastTest : public QObject {
    Q_OBJECT

private slots:
    void Verhaeltnis_data() {
        QTest::addColumn<QColor>("Farbe1");
        QTest::addColumn<QColor>("Farbe2");
        QTest::addColumn<double>("Erwartet");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        // The lighter colour has to end up in the numerator whichever argument it comes in;
        // otherwise this row would give 1/21.
        QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor(128, 0, 0) << QColor(128, 0, 0) << 1.0;
        QTest::newRow("yellow on black") << QColor(Qt::yellow) << QColor(Qt::black) << 19.56;
        QTest::newRow("white on navy") << QColor(Qt::white) << QColor(0, 0, 128) << 16.0;
        QTest::newRow("grey on white") << QColor(128, 128, 128) << QColor(Qt::white) << 3.95;
    }
    void Verhaeltnis() {
        QFETCH(QColor, Farbe1);
        QFETCH(QColor, Farbe2);
        QFETCH(double, Erwartet);
        // The expected ratios are rounded, so a difference just under 0.01 passes. On failure the
        // message shows the ratio actually computed.
        QVERIFY2(qAbs(Kontrast(Farbe1, Farbe2) - Erwartet) < 0.01,
                 qPrintable(QString::number(Kontrast(Farbe1, Farbe2))));
    }

    // A highlight below 3:1 gives way to black or white; at 3:1 and above it stays.
    void Hervorhebung_data() {
        QTest::addColumn<QColor>("Wunsch");
        QTest::addColumn<QColor>("Hintergrund");
        QTest::addColumn<QColor>("Erwartet");
        const QColor Qt6Blau(48, 140, 198);
        QTest::newRow("blue on white stays") << Qt6Blau << QColor(Qt::white) << Qt6Blau;
        QTest::newRow("blue on black stays") << Qt6Blau << QColor(Qt::black) << Qt6Blau;
        // The wish reaches only about 2.3:1 here. White on pure blue gives about 8.6:1 and black
        // about 2.4:1, so white is the only replacement that helps.
        QTest::newRow("blue on pure blue gives white")
            << Qt6Blau << QColor(0, 0, 255) << QColor(Qt::white);
        QTest::newRow("blue on sky blue gives black")
            << Qt6Blau << QColor(166, 202, 240) << QColor(Qt::black);
        // Equal colours give 1:1, the lowest ratio there is, so even a bright wish has to yield.
        QTest::newRow("same colour as background")
            << QColor(Qt::yellow) << QColor(Qt::yellow) << QColor(Qt::black);
        QTest::newRow("grey on white just over 3:1")
            << QColor(128, 128, 128) << QColor(Qt::white) << QColor(128, 128, 128);
        QTest::newRow("silver on white under 3:1")
            << QColor(192, 192, 192) << QColor(Qt::white) << QColor(Qt::black);
    }
    void Hervorhebung() {
        QFETCH(QColor, Wunsch);
        QFETCH(QColor, Hintergrund);
        QFETCH(QColor, Erwartet);
        QCOMPARE(DeutlicheHervorhebung(Wunsch, Hintergrund), Erwartet);
        // Checked apart from the exact colour, so that a wrong expectation in the table cannot let
        // a highlight under 3:1 pass.
        QVERIFY(Kontrast(DeutlicheHervorhebung(Wunsch, Hintergrund), Hintergrund) >= 3.0);
    }
};

ZW_TEST(TKontrastTest);
#include "tst_Kontrast.moc"
