// The fitting rule: buttons that keep the formula where it fits and grow and wrap where not, and
// the status line's split.

#include "Einpassen.h"
#include "TestRegister.h"

#include <QPushButton>
#include <QWidget>

#include <memory>

class TEinpassenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> Fenster;
    // Creates one button per caption in a new window that owns them. A further call replaces the
    // window and deletes the earlier buttons, so a list from an earlier call must not be used
    // after it.
    QList<QPushButton *> Knoepfe(const QStringList &ACaptions) {
        Fenster = std::make_unique<QWidget>();
        QList<QPushButton *> Liste;
        for (const QString &Caption : ACaptions) {
            auto *Knopf = new QPushButton(Caption, Fenster.get());
            // The height of 30 is what the expected rows are computed from; the width of 10 is
            // less than any expected one, so a button left untouched would be noticed.
            Knopf->resize(10, 30);
            Liste << Knopf;
        }
        return Liste;
    }

private slots:
    void StatusTeilung_data() {
        QTest::addColumn<int>("TextLinks");
        QTest::addColumn<int>("TextRechts");
        QTest::addColumn<int>("Erwartet");
        // The formula puts the split at 250 of 1000, which leaves 750 for the second text; 200 and
        // 700 both fit.
        QTest::newRow("both fit: the formula") << 200 << 700 << 250;
        QTest::newRow("both empty: the formula") << 0 << 0 << 250;
        // 600 does not fit into 250, so the split moves to 750; the remaining 250 still hold the
        // second text's 200.
        QTest::newRow("first too wide") << 600 << 200 << 750;
        // The second text needs 900, so the first part shrinks to 1000 - 900 = 100, just enough
        // for its own text.
        QTest::newRow("second too wide") << 100 << 900 << 100;
        QTest::newRow("neither fits") << 1500 << 500 << 750;
    }
    void StatusTeilung() {
        QFETCH(int, TextLinks);
        QFETCH(int, TextRechts);
        QFETCH(int, Erwartet);
        // The slot has the same name as the function under test and hides it; without "::" the
        // call would mean the slot.
        QCOMPARE(::StatusTeilung(250, TextLinks, TextRechts, 1000), Erwartet);
    }

    // Short captions: the formula's row of buttons 125 wide with equal gaps, to the pixel.
    void KnoepfeWieFormel() {
        const QList<QPushButton *> K = Knoepfe({"Neu", "OK", "Nein"});
        QCOMPARE(KnopfZeilenHoehe(K, 800, 125), 30);
        KnopfZeilenSetzen(K, 800, 125, 50);
        // Integer division: (800 - 375) / 4 = 106, so the buttons start at 106, 337 and 568.
        const int Abstand = (800 - 3 * 125) / 4;
        QCOMPARE(K[0]->geometry(), QRect(Abstand, 50, 125, 30));
        QCOMPARE(K[1]->geometry(), QRect(2 * Abstand + 125, 50, 125, 30));
        QCOMPARE(K[2]->geometry(), QRect(K[1]->x() + Abstand + 125, 50, 125, 30));
    }

    // A long caption widens its button; too little room wraps the buttons into rows, each inside
    // the width, none overlapping another.
    void KnoepfeWachsenUndUmbrechen_data() {
        QTest::addColumn<int>("Breite");
        QTest::addColumn<int>("Zeilen");
        QTest::newRow("one row") << 1200 << 1;
        QTest::newRow("two rows") << 400 << 2;
        QTest::newRow("one button a row") << 200 << 3;
    }
    void KnoepfeWachsenUndUmbrechen() {
        QFETCH(int, Breite);
        QFETCH(int, Zeilen);
        const QList<QPushButton *> K =
            Knoepfe({"Ein sehr langer Knopftext", "Abbrechen", "Ein langer Knopftext"});
        // Rows are 30 high with 10 between them: three rows take 3 * 30 + 2 * 10 = 110.
        QCOMPARE(KnopfZeilenHoehe(K, Breite, 125), Zeilen * 30 + (Zeilen - 1) * 10);
        KnopfZeilenSetzen(K, Breite, 125, 0);
        QSet<int> Oben;
        for (int i = 0; i < K.size(); ++i) {
            Oben << K[i]->y();
            QVERIFY(K[i]->width() >= std::max(125, K[i]->sizeHint().width()));
            // Only the width is at stake here; 1000 is far more height than three rows need.
            QVERIFY2(QRect(0, 0, Breite, 1000).contains(K[i]->geometry()),
                     qPrintable(K[i]->text()));
            for (int j = i + 1; j < K.size(); ++j)
                QVERIFY(!K[i]->geometry().intersects(K[j]->geometry()));
        }
        // Buttons in one row share their top edge, so the number of different y values is the
        // number of rows.
        QCOMPARE(Oben.size(), Zeilen);
    }
};

ZW_TEST(TEinpassenTest);
#include "tst_Einpassen.moc"
