#include "HauptFixture.h"
#include "Hintergrund.h"
#include "ModalerDialog.h"
#include "SchriftDialog.h"
#include "TestRegister.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTreeView>

// The main window lays itself out from the program font with fixed formulas.
class THauptLayoutTest : public THauptTestBasis {
    Q_OBJECT
private slots:
    void Formeln_data() {
        QTest::addColumn<int>("Punkte");
        QTest::newRow("12 pt") << 12;
    }
    void Formeln() {
        QFETCH(int, Punkte);
        F->GlobalFont.setPointSize(Punkte);
        F->SchriftartZuweisen();
        const int Zeile = QFontMetrics(F->GlobalFont).height();
        QStatusBar *Status = F->StatusLeiste;
        QCOMPARE(Status->height(), Zeile + 6);
        const QWidget *Flaeche = F->centralWidget();
        const int W = Flaeche->width();
        QCOMPARE(Flaeche->height(), F->height() - F->menuBar()->height());
        QCOMPARE(Status->mapTo(F.get(), QPoint(0, 0)),
                 QPoint(0, F->menuBar()->height() + Flaeche->height() - Status->height()));
        const int Links = (W - 3 * 125) / 4;
        const int Oben = Flaeche->height() - Status->height() - (Zeile + 12) - 10;
        QCOMPARE(F->NeuKnopf->geometry(), QRect(Links, Oben, 125, Zeile + 12));
        QCOMPARE(F->DetailsKnopf->geometry(), QRect(2 * Links + 125, Oben, 125, Zeile + 12));
        QCOMPARE(F->BearbeitenKnopf->geometry(), QRect(3 * Links + 250, Oben, 125, Zeile + 12));
        QCOMPARE(F->EintragsListe->geometry(), QRect(10, 10, W - 20, Oben - 20));
        QCOMPARE(F->EintragsListe->font().pointSize(), Punkte);
    }

    // The status bar spans the client area; its first panel is a quarter, the division by 100
    // done first (796 pixels give 175, not 199).
    void StatusFelder() {
        // Short texts, which fit the formula's shares whatever the position timer wrote before;
        // the second message lays the line out anew.
        F->StatusFelder[0]->setText(QStringLiteral("1/1"));
        F->SetStatusText(QStringLiteral("Bitte warten"));
        F->SetStatusText(QStringLiteral("Bereit"));
        const int W = F->centralWidget()->width();
        QCOMPARE(F->StatusLeiste->width(), W);
        QCOMPARE(F->StatusFelder[0]->width(), W / 100 * 25);
        QCOMPARE(F->StatusFelder[1]->width(), W - W / 100 * 25);
        QCOMPARE(F->StatusFelder[1]->x(), W / 100 * 25);
    }

    // The window's frame covers the work area, also after a size change was asked for.
    void Arbeitsflaeche() {
        const QRect Arbeit = F->screen()->availableGeometry();
        QCOMPARE(F->frameGeometry(), Arbeit);
        F->resize(640, 480);
        QCOMPARE(F->frameGeometry(), Arbeit);
    }

    // The main window's colours go to its own controls, not to those of the dialogs it owns:
    // each of them takes them when it is shown. The font's size is the application's.
    void SchriftNurImHauptfenster() {
        F->GlobalFont.setPointSize(31);
        F->SetHintergrundNr(2);
        QCOMPARE(F->EintragsListe->font().pointSize(), 31);
        QCOMPARE(F->EintragsListe->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(QApplication::font().pointSize(), 31);
        const QList<QWidget *> Controls = F->findChildren<QWidget *>();
        for (const QWidget *W : Controls)
            if (W->window() != F.get())
                QVERIFY2(W->palette().color(QPalette::Base) != QColor(Qt::yellow),
                         W->metaObject()->className());
    }

    // Text never shows in the colour of its background: then it is black or white, whichever
    // stands out more. A colour the user chose on another background stays.
    void Textfarbe_data() {
        QTest::addColumn<int>("HintergrundNr");
        QTest::addColumn<QColor>("Schriftfarbe");
        QTest::addColumn<QColor>("Gezeigt");
        QTest::newRow("black on Schwarz") << 0 << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("black on a number out of range (Schwarz)")
            << 25 << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("white on Weiß") << 1 << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("navy on Marineblau") << 4 << QColor(0, 0, 128) << QColor(Qt::white);
        QTest::newRow("grey on Dunkelgrau") << 12 << QColor(128, 128, 128) << QColor(Qt::black);
        QTest::newRow("yellow on Schwarz") << 0 << QColor(Qt::yellow) << QColor(Qt::yellow);
        QTest::newRow("black on Weiß") << 1 << QColor(Qt::black) << QColor(Qt::black);
    }
    void Textfarbe() {
        QFETCH(int, HintergrundNr);
        QFETCH(QColor, Schriftfarbe);
        QFETCH(QColor, Gezeigt);
        F->GlobalFontFarbe = Schriftfarbe;
        F->SetHintergrundNr(HintergrundNr);
        QCOMPARE(F->EintragsListe->palette().color(QPalette::Text), Gezeigt);
        QCOMPARE(F->StatusFelder[0]->palette().color(QPalette::WindowText), Gezeigt);
        // A dialog, given font and colours by its command, follows the same rule.
        F->HintergrundForm->SchriftartZuweisen(F->GlobalFont, F->GlobalFontFarbe,
                                               F->GlobalHintergrundFarbe);
        QCOMPARE(F->HintergrundForm->FarbenListe->palette().color(QPalette::Text), Gezeigt);
    }

    // The font dialog offers the text colours by name, keeps a colour from elsewhere, and
    // Escape closes it whole.
    void SchriftUndFarbeWaehlen() {
        const QFont Schrift(QStringLiteral("DejaVu Sans"), 14);
        TSchriftDialog Dialog({Schrift, QColor(Qt::yellow)});
        QCOMPARE(Dialog.Farbe->currentText(), QString("Gelb"));
        Dialog.Farbe->setCurrentIndex(Dialog.Farbe->findText("Weiß"));
        QCOMPARE(Dialog.Wahl().Farbe, QColor(Qt::white));
        QCOMPARE(Dialog.Wahl().Font.pointSize(), 14);
        TSchriftDialog Eigene({Schrift, QColor(1, 2, 3)});
        QCOMPARE(Eigene.Farbe->currentText(), QString("Eigene Farbe (1, 2, 3)"));
        QCOMPARE(Eigene.Wahl().Farbe, QColor(1, 2, 3));
        QCOMPARE(ModalAusfuehren(
                     Eigene, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }),
                 int(QDialog::Rejected));
    }
};
ZW_TEST(THauptLayoutTest);

#include "tst_HauptLayout.moc"
