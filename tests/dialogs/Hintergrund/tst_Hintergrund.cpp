/*
 * Checks the dialog that picks a background colour from a list: its table of colours, how closing
 * keeps or restores the choice, and the layout worked out from font and captions. The tests build
 * the form directly and drive it by calls, keys or clicks, with the entry number as the main thing
 * compared, because two entries can share a colour. Expected sizes are measured from the font
 * while the test runs. Tests that read focus or window geometry first wait until the window is
 * active or exposed, since these values are not settled before.
 */
#include "Hintergrund.h"
#include "TestRegister.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Presses the keys on the list of a dialog that runs modally; if they leave it open, the
// dialog is ended with a result no key gives, so the test fails instead of hanging.
void BeantworteModal(THintergrundForm &AForm, const QList<Qt::Key> &ATasten) {
    // Call this before exec(), which blocks: the zero timer fires once the dialog's event loop
    // runs. The key list is captured by value because the caller's temporary is gone by then.
    QTimer::singleShot(0, &AForm, [&AForm, ATasten] {
        for (const Qt::Key Taste : ATasten)
            QTest::keyClick(AForm.FarbenListe, Taste);
    });
    // 42 is neither Accepted (1) nor Rejected (0), so the comparison of the exec() result fails.
    // The form is the timer's context object, so a timer still pending when the form is destroyed
    // does not fire.
    QTimer::singleShot(5000, &AForm, [&AForm] { AForm.done(42); });
}

// The expected widths and heights are measured with this same font, so a substitute for a family
// that is not installed changes both sides alike.
QFont Schrift(int APunkte) {
    QFont F(QStringLiteral("DejaVu Sans"));
    F.setPointSize(APunkte);
    return F;
}

} // namespace

class THintergrundTest : public QObject {
    Q_OBJECT

private slots:
    void Farbtabelle_data() {
        QTest::addColumn<int>("Nr");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QColor>("Farbe");
        QTest::newRow("first") << 0 << "Schwarz" << QColor(0, 0, 0);
        QTest::newRow("yellow") << 2 << "Gelb" << QColor(255, 255, 0);
        QTest::newRow("sky blue") << 5 << "Himmelblau" << QColor(166, 202, 240);
        QTest::newRow("grey") << 11 << "Grau" << QColor(128, 128, 128);
        // The same colour as number 11 under another name, so only number and name tell the two
        // entries apart.
        QTest::newRow("same grey") << 12 << "Dunkelgrau" << QColor(128, 128, 128);
        QTest::newRow("red") << 14 << "Rot" << QColor(255, 0, 0);
        QTest::newRow("silver") << 17 << "Silber" << QColor(192, 192, 192);
        QTest::newRow("last") << 18 << "Braun" << QColor(128, 0, 0);
    }
    void Farbtabelle() {
        QFETCH(int, Nr);
        QFETCH(QString, Name);
        QFETCH(QColor, Farbe);
        THintergrundForm F(nullptr, 125, 10);
        // Single colours take the numbers 0 to 18 and the ready pairs 19 to 22, which makes 23.
        QCOMPARE(F.FarbenListe->count(), 23);
        F.SetHintergrundNr(Nr);
        QCOMPARE(F.HintergrundNr(), Nr);
        QCOMPARE(F.FarbenListe->currentItem()->text(), Name);
        QCOMPARE(F.HintergrundFarbe(), Farbe);
    }

    // The ready pairs bring their text colour along; a single colour keeps the user's. Every entry
    // shows itself: its background with the text colour that it would give.
    void FertigePaare_data() {
        QTest::addColumn<int>("Nr");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QColor>("Hintergrund");
        QTest::addColumn<QColor>("Text");
        QTest::addColumn<QColor>("Muster");
        const QColor Schwarz(Qt::black), Weiss(Qt::white), Gelb(Qt::yellow);
        QTest::newRow("yellow on black") << 19 << "Gelb auf Schwarz" << Schwarz << Gelb << Gelb;
        QTest::newRow("white on black") << 20 << "Weiß auf Schwarz" << Schwarz << Weiss << Weiss;
        QTest::newRow("black on white") << 21 << "Schwarz auf Weiß" << Weiss << Schwarz << Schwarz;
        QTest::newRow("white on dark blue")
            << 22 << "Weiß auf Dunkelblau" << QColor(0, 0, 128) << Weiss << Weiss;
        // The invalid QColor() in the text column stands for "brings no text colour". The sample
        // then shows the user's colour, the red that FertigePaare sets.
        QTest::newRow("single colour keeps the text colour")
            << 5 << "Himmelblau" << QColor(166, 202, 240) << QColor() << QColor(Qt::red);
        // Red text on the red entry could not be read, so the sample is expected in black, while
        // the entry still brings no text colour.
        QTest::newRow("single colour in the text colour shows readable")
            << 14 << "Rot" << QColor(255, 0, 0) << QColor() << Schwarz;
    }
    void FertigePaare() {
        QFETCH(int, Nr);
        QFETCH(QString, Name);
        QFETCH(QColor, Hintergrund);
        QFETCH(QColor, Text);
        QFETCH(QColor, Muster);
        THintergrundForm F(nullptr, 125, 10);
        // The second argument is the text colour, the third the background. Red is chosen because
        // it meets both single-colour rows: it shows on sky blue and vanishes on red.
        F.SchriftartZuweisen(Schrift(12), Qt::red, Qt::white);
        F.SetHintergrundNr(Nr);
        QCOMPARE(F.FarbenListe->currentItem()->text(), Name);
        QCOMPARE(F.HintergrundFarbe(), Hintergrund);
        // An entry without a text colour gives an empty optional, which value_or turns into the
        // invalid colour of the table.
        QCOMPARE(F.SchriftFarbe().value_or(QColor()), Text);
        QCOMPARE(F.FarbenListe->currentItem()->background().color(), Hintergrund);
        QCOMPARE(F.FarbenListe->currentItem()->foreground().color(), Muster);
    }

    void NummerAusserhalbWaehltSchwarz_data() {
        QTest::addColumn<int>("Nr");
        // The last valid number is 22, so 23 is the first one outside.
        QTest::newRow("one past") << 23;
        QTest::newRow("far past") << 25;
        QTest::newRow("negative") << -1;
    }
    void NummerAusserhalbWaehltSchwarz() {
        QFETCH(int, Nr);
        THintergrundForm F(nullptr, 125, 10);
        // Moving to 5 first shows that a bad number really selects 0, rather than leaving the
        // selection where it was.
        F.SetHintergrundNr(5);
        F.SetHintergrundNr(Nr);
        QCOMPARE(F.HintergrundNr(), 0);
        QCOMPARE(F.HintergrundFarbe(), QColor(0, 0, 0));
    }

    // Each row is one way to close the dialog after number 3 was set and the Down key moved to 4:
    // accepting leaves 4, and the three ways to reject go back to 3.
    void SchliessenBehaeltOderStelltWiederHer_data() {
        QTest::addColumn<std::function<void(THintergrundForm &)>>("Schliessen");
        QTest::addColumn<int>("Ergebnis");
        QTest::addColumn<int>("Nr");
        using Aktion = std::function<void(THintergrundForm &)>;
        QTest::newRow("Enter") << Aktion([](auto &F) {
            QTest::keyClick(F.FarbenListe, Qt::Key_Return);
        }) << int(QDialog::Accepted)
                               << 4;
        QTest::newRow("OK button")
            << Aktion([](auto &F) { QTest::mouseClick(F.OkKnopf, Qt::LeftButton); })
            << int(QDialog::Accepted) << 4;
        QTest::newRow("Escape") << Aktion([](auto &F) {
            QTest::keyClick(F.FarbenListe, Qt::Key_Escape);
        }) << int(QDialog::Rejected)
                                << 3;
        QTest::newRow("cancel button")
            << Aktion([](auto &F) { QTest::mouseClick(F.AbbrechenKnopf, Qt::LeftButton); })
            << int(QDialog::Rejected) << 3;
        // Closing a visible QDialog counts as rejecting it, so the outcome is that of Escape.
        QTest::newRow("close box")
            << Aktion([](auto &F) { F.close(); }) << int(QDialog::Rejected) << 3;
    }
    void SchliessenBehaeltOderStelltWiederHer() {
        QFETCH(std::function<void(THintergrundForm &)>, Schliessen);
        QFETCH(int, Ergebnis);
        QFETCH(int, Nr);
        THintergrundForm F(nullptr, 125, 10);
        F.SetHintergrundNr(3);
        F.show();
        F.activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus check has to wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(&F));
        QCOMPARE(QApplication::focusWidget(), F.FarbenListe);
        QTest::keyClick(F.FarbenListe, Qt::Key_Down);
        QCOMPARE(F.HintergrundNr(), 4);
        Schliessen(F);
        QVERIFY(!F.isVisible());
        // The dialog was shown without exec(), so its code is read from result().
        QCOMPARE(F.result(), Ergebnis);
        QCOMPARE(F.HintergrundNr(), Nr);
    }

    // The settings keep the number, so of two names for one grey the chosen one stays selected,
    // and a later cancelled showing goes back to it.
    void ModalGleicheFarbeAndererName() {
        THintergrundForm F(nullptr, 125, 10);
        F.SetHintergrundNr(11);
        BeantworteModal(F, {Qt::Key_Down, Qt::Key_Return});
        QCOMPARE(F.exec(), int(QDialog::Accepted));
        QCOMPARE(F.HintergrundNr(), 12);
        // Both greys have this colour, so only the number above proves that the selection moved
        // from 11 to 12.
        QCOMPARE(F.HintergrundFarbe(), QColor(128, 128, 128));

        // Two steps down lead from 12 to 14. Escape must return to 12, the number accepted in the
        // first showing, and not to the 11 set at the beginning.
        BeantworteModal(F, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape});
        QCOMPARE(F.exec(), int(QDialog::Rejected));
        QCOMPARE(F.HintergrundNr(), 12);
    }

    // The buttons are as wide as the caption with the most characters (mnemonic markers not
    // counted, the first on a tie) needs, even where another caption draws wider.
    void KnopfBreiteAusBeschriftung_data() {
        QTest::addColumn<QString>("OkText");
        QTest::addColumn<QString>("AbbrechenText");
        QTest::addColumn<QString>("Muster");
        // Without its ampersands the first caption counts 2 characters against the 3 of "WWW".
        // Counted with them it would have 6 and be chosen instead.
        QTest::newRow("markers not counted") << "&&&&ii"
                                             << "WWW"
                                             << "WWWMM";
        // Both captions count 2 characters, so "ii" decides although "WW" draws wider.
        QTest::newRow("tie takes the first") << "ii"
                                             << "&WW"
                                             << "iiMM";
    }
    void KnopfBreiteAusBeschriftung() {
        QFETCH(QString, OkText);
        QFETCH(QString, AbbrechenText);
        QFETCH(QString, Muster);
        THintergrundForm F(nullptr, 125, 10);
        F.SchriftartZuweisen(Schrift(12), Qt::black, Qt::white);
        F.CaptionZuweisen(QStringLiteral("Test"), OkText, AbbrechenText);
        // The width depends on the font and on both captions, so this call follows them and comes
        // before the widths are read.
        F.SchalterEinrichten();
        // The width is that of the chosen caption with "MM" and one space added, measured in the
        // button's own font.
        const int Breite = QFontMetrics(F.OkKnopf->font()).horizontalAdvance(Muster + u' ');
        QCOMPARE(F.OkKnopf->width(), Breite);
        QCOMPARE(F.AbbrechenKnopf->width(), Breite);
    }

    void LayoutAusSchrift_data() {
        QTest::addColumn<int>("Punkte");
        QTest::addColumn<int>("Rand");
        QTest::newRow("12 pt") << 12 << 10;
    }
    void LayoutAusSchrift() {
        QFETCH(int, Punkte);
        QFETCH(int, Rand);
        THintergrundForm F(nullptr, 125, Rand);
        // No call to SchalterEinrichten() here: showing the form has to be enough to lay it out.
        F.SchriftartZuweisen(Schrift(Punkte), Qt::white, Qt::black);
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));

        const QFontMetrics Masse(Schrift(Punkte));
        const int Zeile = Masse.height();
        const int KnopfBreite = Masse.horizontalAdvance(QStringLiteral("AbbrechenMM "));
        // From top to bottom come border, twenty text lines, border, buttons, border. With a
        // border of 10 and a line height of 19 the buttons start at 10 + 380 + 10 = 400, are 31
        // high, and the window is 441 high.
        const int KnopfOben = Rand + 20 * Zeile + Rand;
        // The list spans both buttons and the gap between them, so its edges line up with theirs.
        QCOMPARE(F.FarbenListe->geometry(), QRect(Rand, Rand, KnopfBreite * 2 + Rand, 20 * Zeile));
        QCOMPARE(F.OkKnopf->geometry(), QRect(Rand, KnopfOben, KnopfBreite, Zeile + 12));
        QCOMPARE(F.AbbrechenKnopf->geometry(),
                 QRect(2 * Rand + KnopfBreite, KnopfOben, KnopfBreite, Zeile + 12));
        QCOMPARE(F.size(), QSize(3 * Rand + 2 * KnopfBreite, KnopfOben + Zeile + 12 + Rand));
        QCOMPARE(F.FarbenListe->palette().color(QPalette::Base), QColor(Qt::black));

        const QRect Bildschirm = QGuiApplication::primaryScreen()->geometry();
        const QSize Fenster = F.frameGeometry().size();
        // The window is centred by its frame, title bar included, and one pixel is taken off: on a
        // screen 800 wide a frame of 330 starts at 235 - 1 = 234. The lower bound of 0 keeps a
        // frame larger than the screen from starting outside it.
        const QPoint Erwartet(std::max(0, (Bildschirm.width() - Fenster.width()) / 2 - 1),
                              std::max(0, (Bildschirm.height() - Fenster.height()) / 2 - 1));
        QCOMPARE(F.frameGeometry().topLeft(), Bildschirm.topLeft() + Erwartet);
    }

    // Where twenty lines do not fit on the screen, the list takes what room is left; where two
    // buttons side by side do not fit its width either (the offscreen test screen is that narrow,
    // a usual Windows screen is not), the second goes below the first: all inside the work area.
    void GrosseSchriftPasstAufBildschirm() {
        THintergrundForm F(nullptr, 125, 6);
        F.SchriftartZuweisen(Schrift(48), Qt::white, Qt::black);
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        const QRect Arbeit = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(Arbeit.contains(F.frameGeometry()));
        // Proves that the list really shrank; if twenty lines still fitted, the test would not
        // reach the case it is for.
        QVERIFY(F.FarbenListe->height() < 20 * QFontMetrics(Schrift(48)).height());
        QVERIFY(!F.FarbenListe->geometry().intersects(F.OkKnopf->geometry()));
        // The frame's side borders are taken off the work area, which leaves the widest inner
        // width the form may have.
        const int Raum = Arbeit.width() - (F.frameGeometry().width() - F.width());
        // Side by side needs three borders and two buttons. With a room of 800, buttons of 390
        // need 18 + 780 = 798 and stay in one row, while buttons of 400 need 818 and are stacked.
        if (3 * 6 + 2 * F.OkKnopf->width() <= Raum) {
            QCOMPARE(F.AbbrechenKnopf->y(), F.OkKnopf->y());
            // QRect::right() is the last pixel inside the rectangle, so being greater means that
            // the buttons do not overlap.
            QVERIFY(F.AbbrechenKnopf->x() > F.OkKnopf->geometry().right());
        } else {
            QCOMPARE(F.AbbrechenKnopf->x(), F.OkKnopf->x());
            QVERIFY(F.AbbrechenKnopf->y() > F.OkKnopf->geometry().bottom());
        }
        for (QWidget *W : QList<QWidget *>{F.FarbenListe, F.OkKnopf, F.AbbrechenKnopf})
            QVERIFY(F.rect().contains(W->geometry()));
        // A button narrower than its size hint would cut off its caption, so making room must not
        // come at that cost.
        QVERIFY(F.OkKnopf->width() >= F.OkKnopf->sizeHint().width());
    }

    void JedesBedienelementHatEinenNamen() {
        THintergrundForm F(nullptr, 125, 10);
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        int Gesehen = 0;
        for (QWidget *W : F.findChildren<QWidget *>()) {
            // Only visible widgets that can take the focus need a name, as these are the ones a
            // keyboard user can reach.
            if (W->focusPolicy() == Qt::NoFocus || !W->isVisible())
                continue;
            ++Gesehen;
            QAccessibleInterface *I = QAccessible::queryAccessibleInterface(W);
            QVERIFY(I);
            QVERIFY2(!I->text(QAccessible::Name).isEmpty(), W->metaObject()->className());
        }
        // The list and the two buttons. Without this count the test would also pass if the loop
        // had skipped every widget.
        QCOMPARE(Gesehen, 3);
    }
};

ZW_TEST(THintergrundTest);
#include "tst_Hintergrund.moc"
