#include "HauptFixture.h"
#include "TestRegister.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeView>

// The main window lays itself out from the program font with fixed formulas.
class THauptLayoutTest : public THauptTestBasis {
    Q_OBJECT
private slots:
    void Formeln_data() {
        QTest::addColumn<int>("Punkte");
        QTest::newRow("12 pt") << 12;
        QTest::newRow("72 pt") << 72;
    }
    void Formeln() {
        QFETCH(int, Punkte);
        F->GlobalFont.setPointSize(Punkte);
        F->SchriftartZuweisen();
        const int Zeile = QFontMetrics(F->GlobalFont).height();
        QStatusBar *Status = F->statusBar();
        QCOMPARE(Status->height(), Zeile + 6);
        const QWidget *Flaeche = F->centralWidget();
        const int W = Flaeche->width();
        QCOMPARE(Flaeche->height() + Status->height(), F->height() - F->menuBar()->height());
        const int Links = (W - 3 * 125) / 4;
        const int Oben = Flaeche->height() - (Zeile + 12) - 10;
        QCOMPARE(F->Button1->geometry(), QRect(Links, Oben, 125, Zeile + 12));
        QCOMPARE(F->Button2->geometry(), QRect(2 * Links + 125, Oben, 125, Zeile + 12));
        QCOMPARE(F->Button3->geometry(), QRect(3 * Links + 250, Oben, 125, Zeile + 12));
        QCOMPARE(F->ListView1->geometry(), QRect(10, 10, W - 20, Oben - 20));
        QCOMPARE(F->ListView1->font().pointSize(), Punkte);
    }

    void StatusFelder() {
        F->resize(1099, 700);
        QCOMPARE(F->statusBar()->width(), 1099);
        QCOMPARE(F->StatusPanels[0]->width(), 250);
        QCOMPARE(F->StatusPanels[1]->width(), 849);
        QCOMPARE(F->StatusPanels[1]->x(), 250);
    }
};
ZW_TEST(THauptLayoutTest);

#include "tst_HauptLayout.moc"
