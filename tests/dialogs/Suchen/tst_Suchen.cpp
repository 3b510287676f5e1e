// The search dialog as the user meets it: OK only with a text, the values kept after OK and put
// back after any other close, the speech on entering its fields, and its layout from the font.

#include "FakePlatform.h"
#include "FensterWechsel.h"
#include "ModalerDialog.h"
#include "ScreenReaderFront.h"
#include "Suchen.h"
#include "TestRegister.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Each test gets a new dialog and a fake platform that records speech. Most tests show the dialog
// without a modal loop through Zeigen; those that need its result use Modal.
class TSuchenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TSuchenForm> F;
    std::unique_ptr<TFakePlatform> FSprecher;

    bool Zeigen() {
        F->show();
        F->activateWindow();
        return QTest::qWaitForWindowActive(F.get());
    }

    // Shows the dialog modally, runs AAktion in its loop once it is active, and gives the result.
    // A dialog still open after ten seconds is cancelled and the test fails.
    int Modal(const std::function<void()> &AAktion) { return ModalAusfuehren(*F, AAktion); }

    // What reached the screen reader's speech since the last call.
    QStringList Gesprochen() {
        // Takes the lines recorded since the last call and keeps the spoken ones. The prefix with
        // its trailing blank has 15 characters, so "NVDA speakText Suchtext:" gives "Suchtext:".
        // Each call uses the lines up, which is why the tests also call it to check for silence
        // between two steps.
        QStringList Texte;
        for (const QString &Zeile : FSprecher->Neu())
            if (Zeile.startsWith(QLatin1String("NVDA speakText ")))
                Texte << Zeile.mid(15);
        return Texte;
    }

    // Confirms the search for Anna, backward, with case told apart.
    void AnnaRueckwaerts() {
        const int Ergebnis = Modal([this] {
            QTest::keyClicks(F->SuchtextEdit, "Anna");
            // Index 0 is forward, 1 backward.
            F->RichtungGruppe->SetItemIndex(1);
            F->GrossKleinKasten->setChecked(true);
            // OK does not follow the text at once, so the test waits for it. Return pressed too
            // early would do nothing and the dialog would stay open.
            QTRY_VERIFY(F->OkKnopf->isEnabled());
            QTest::keyClick(F->SuchtextEdit, Qt::Key_Return);
        });
        QCOMPARE(Ergebnis, int(QDialog::Accepted));
    }

    // Compares the three values the dialog keeps. A failing QCOMPARE leaves just this helper; the
    // calling test is marked as failed but runs on.
    void Werte(const QString &AText, int ARichtung, bool AGrossKlein) {
        QCOMPARE(F->SuchtextEdit->text(), AText);
        QCOMPARE(F->RichtungGruppe->ItemIndex(), ARichtung);
        QCOMPARE(F->GrossKleinKasten->isChecked(), AGrossKlein);
    }

private slots:
    void init() {
        FSprecher = std::make_unique<TFakePlatform>();
        // The NVDA window is in place before Load runs, as the tests expect the speech to go
        // through NVDA.
        FSprecher->Fenster = {NvdaFenster};
        GlobalScreenReaderFront = std::make_unique<TScreenReaderFront>(*FSprecher);
        GlobalScreenReaderFront->Load();
        F = std::make_unique<TSuchenForm>();
        F->SchriftartZuweisen(QFont(QStringLiteral("DejaVu Sans"), 12), Qt::black, Qt::white);
    }

    void cleanup() {
        // The reverse of init: first the dialog, then the screen reader front, and last the fake
        // platform on which that front was built.
        F.reset();
        GlobalScreenReaderFront.reset();
        FSprecher.reset();
    }

    void ErsteAnzeige() {
        QVERIFY(Zeigen());
        QCOMPARE(F->windowTitle(), QStringLiteral("Suchen"));
        Werte(QString(), 0, false);
        QVERIFY(!F->OkKnopf->isEnabled());
        QCOMPARE(QApplication::focusWidget(), F->SuchtextEdit);
        // Enter does nothing while OK is disabled.
        QTest::keyClick(F->SuchtextEdit, Qt::Key_Return);
        QVERIFY(F->isVisible());
    }

    void OkFreigabe() {
        QVERIFY(Zeigen());
        // Blanks count as a search text: two of them are enough to enable OK.
        QTest::keyClicks(F->SuchtextEdit, "  ");
        QTRY_VERIFY(F->OkKnopf->isEnabled());
        F->SuchtextEdit->clear();
        QTRY_VERIFY(!F->OkKnopf->isEnabled());
    }

    void OkBehaeltWerte() {
        AnnaRueckwaerts();
        Werte(QStringLiteral("Anna"), 1, true);
        // The timer that checks the text must not go on running behind a closed dialog.
        QVERIFY(!F->OkPruefTimer->isActive());
        // The next showing offers the old text selected, so that typing replaces it.
        QVERIFY(Zeigen());
        QCOMPARE(F->SuchtextEdit->selectedText(), QStringLiteral("Anna"));
        Werte(QStringLiteral("Anna"), 1, true);
        // Checked without waiting, as OK has to be enabled from the start when the dialog opens
        // with a kept text.
        QVERIFY(F->OkKnopf->isEnabled());
    }

    void AbbrechenStelltZurueck_data() {
        QTest::addColumn<int>("Weg");
        QTest::newRow("Abbrechen") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("Fenster schließen") << 2;
    }
    void AbbrechenStelltZurueck() {
        QFETCH(int, Weg);
        // Confirms a first search, so that there are values other than the initial ones to go back
        // to.
        AnnaRueckwaerts();
        const int Ergebnis = Modal([this, Weg] {
            // All three values are changed, to "Berg", forward and case ignored, so a value that
            // is not put back shows up whichever way the dialog is left.
            F->SuchtextEdit->clear();
            QTest::keyClicks(F->SuchtextEdit, "Berg");
            F->RichtungGruppe->SetItemIndex(0);
            F->GrossKleinKasten->setChecked(false);
            if (Weg == 0)
                QTest::mouseClick(F->AbbrechenKnopf, Qt::LeftButton);
            else if (Weg == 1)
                QTest::keyClick(F->SuchtextEdit, Qt::Key_Escape);
            else
                F->close();
        });
        QCOMPARE(Ergebnis, int(QDialog::Rejected));
        Werte(QStringLiteral("Anna"), 1, true);
        QVERIFY(!F->OkPruefTimer->isActive());
    }

    // Tab walks the window; only entering the text field or the direction group speaks, and moving
    // between the direction's buttons is no entering.
    void TabFolgeUndSprache() {
        QVERIFY(Zeigen());
        // The focus that the text field gets at showing already counts as entering it. Reading it
        // here also empties the record for the next step.
        QCOMPARE(Gesprochen(), QStringList{"Suchtext:"});
        QTest::keyClicks(F->SuchtextEdit, "Anna");
        // Tab passes over a disabled button, so OK must be enabled before the walk or the order
        // below would not hold.
        QTRY_VERIFY(F->OkKnopf->isEnabled());
        QRadioButton *Vorwaerts = F->RichtungGruppe->Items()[0];
        QRadioButton *Rueckwaerts = F->RichtungGruppe->Items()[1];
        // Sends the key to whatever has the focus and returns the widget that has it afterwards,
        // so each step checks one move.
        const auto Taste = [](Qt::Key ATaste) {
            QTest::keyClick(QApplication::focusWidget(), ATaste);
            return QApplication::focusWidget();
        };
        QCOMPARE(Taste(Qt::Key_Tab), F->GrossKleinKasten);
        QCOMPARE(Gesprochen(), QStringList());
        QCOMPARE(Taste(Qt::Key_Tab), Vorwaerts);
        QCOMPARE(Gesprochen(), QStringList{"Richtung:"});
        // The arrow key moves within the group and also selects the button it reaches, hence index
        // 1 and no speech.
        QCOMPARE(Taste(Qt::Key_Down), Rueckwaerts);
        QCOMPARE(F->RichtungGruppe->ItemIndex(), 1);
        QCOMPARE(Gesprochen(), QStringList());
        // The group is a single stop for Tab: one press leaves it from either button.
        QCOMPARE(Taste(Qt::Key_Tab), F->OkKnopf);
        QCOMPARE(Taste(Qt::Key_Tab), F->AbbrechenKnopf);
        QCOMPARE(Gesprochen(), QStringList());
        QCOMPARE(Taste(Qt::Key_Tab), F->SuchtextEdit);
        QCOMPARE(Gesprochen(), QStringList{"Suchtext:"});
        QCOMPARE(Taste(Qt::Key_Backtab), F->AbbrechenKnopf);
        QCOMPARE(Taste(Qt::Key_Backtab), F->OkKnopf);
        // Going backward, the group is entered at its selected button, now the second one, and its
        // caption is spoken just as when going forward.
        QCOMPARE(Taste(Qt::Key_Backtab), Rueckwaerts);
        QCOMPARE(Gesprochen(), QStringList{"Richtung:"});
    }

    // Coming back to the window from another one is no entering.
    void RueckkehrSprichtNicht() {
        QVERIFY(Zeigen());
        QCOMPARE(Gesprochen(), QStringList{"Suchtext:"});
        QVERIFY(AnderesFensterDazwischen(F.get()));
        // The text field still has the focus within the window, so the silence is not due to the
        // focus having moved elsewhere.
        QCOMPARE(F->focusWidget(), F->SuchtextEdit);
        QCOMPARE(Gesprochen(), QStringList());
    }

    void OhneScreenReader() {
        // Entering the fields must work with no front at all. FSprecher still exists, so the
        // record can be read and has to be empty.
        GlobalScreenReaderFront.reset();
        QVERIFY(Zeigen());
        QTest::keyClick(F->SuchtextEdit, Qt::Key_Tab);
        QTest::keyClick(F->GrossKleinKasten, Qt::Key_Tab);
        QCOMPARE(Gesprochen(), QStringList());
    }

    void NamenUndTasten() {
        QVERIFY(Zeigen());
        const auto Name = [](QWidget *AControl) {
            return QAccessible::queryAccessibleInterface(AControl)->text(QAccessible::Name);
        };
        QCOMPARE(Name(F->SuchtextEdit), QStringLiteral("Suchtext:"));
        QCOMPARE(Name(F->RichtungGruppe), QStringLiteral("Richtung:"));
        // The buddy is what lets the label's Alt key reach the field, as a label takes no focus
        // itself.
        QCOMPARE(F->SuchtextLabel->buddy(), F->SuchtextEdit);
        // For these controls any name will do; the exact wording is checked just for the text
        // field and the group.
        for (QWidget *Control :
             QList<QWidget *>{F->GrossKleinKasten, F->RichtungGruppe->Items()[0],
                              F->RichtungGruppe->Items()[1], F->OkKnopf, F->AbbrechenKnopf})
            QVERIFY2(!Name(Control).isEmpty(), qPrintable(Control->objectName()));
        // The label's accelerator moves to the text field.
        F->AbbrechenKnopf->setFocus();
        QTest::keyClick(F->AbbrechenKnopf, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), F->SuchtextEdit);
    }

    // Too wide for the screen side by side: the controls one below the other across the work
    // area, scrolling above the buttons where still too tall.
    void GrosseSchriftUntereinander() {
        // Replaces the 12 points from init before the first showing, with a bold font so large
        // that the side-by-side layout no longer fits.
        F->SchriftartZuweisen(QFont(QStringLiteral("DejaVu Sans"), 48, QFont::Bold), Qt::darkBlue,
                              Qt::white);
        QVERIFY(Zeigen());
        QVERIFY(F->screen()->availableGeometry().contains(F->frameGeometry()));
        // An equal left edge and a position below the label show the single column; side by side
        // the field would start to the right of the label.
        QCOMPARE(F->SuchtextEdit->x(), F->SuchtextLabel->x());
        QVERIFY(F->SuchtextEdit->y() > F->SuchtextLabel->geometry().bottom());
        QVERIFY(F->GrossKleinKasten->y() > F->SuchtextEdit->geometry().bottom());
        QVERIFY(F->RichtungGruppe->y() > F->GrossKleinKasten->geometry().bottom());
        for (QPushButton *Knopf : {F->OkKnopf, F->AbbrechenKnopf}) {
            QVERIFY(Knopf->width() >= Knopf->sizeHint().width());
            // The buttons have to stay fully inside the window even when the controls above them
            // scroll.
            QVERIFY(F->rect().contains(Knopf->geometry()));
        }
    }

    void Layout_data() {
        QTest::addColumn<int>("Punkte");
        QTest::newRow("12 pt") << 12;
    }
    void Layout() {
        QFETCH(int, Punkte);
        const QFont Schrift(QStringLiteral("DejaVu Sans"), Punkte, QFont::Bold);
        const QColor Hintergrund(0xFF, 0xFF, 0xC0);
        F->SchriftartZuweisen(Schrift, Qt::darkBlue, Hintergrund);
        QVERIFY(Zeigen());
        // The whole layout follows from the font's line height and the label's width W. Take Zeile
        // as 20 and W as 100 for the numbers below.
        const int Zeile = QFontMetrics(Schrift).height();
        const int W = F->SuchtextLabel->width();
        QVERIFY(W >= F->SuchtextLabel->sizeHint().width());

        const QRect Feld = F->SuchtextEdit->geometry();
        // The field starts 5 after the label and is three labels wide: x 115, width 300, height
        // 28.
        QCOMPARE(Feld, QRect(10 + W + 5, 10, 3 * W, Zeile + 8));
        QCOMPARE(F->SuchtextLabel->x(), 10);
        // One pixel of tolerance, because the centre of an even height is rounded.
        QVERIFY(qAbs(F->SuchtextLabel->geometry().center().y() - Feld.center().y()) <= 1);
        const QRect Gruppe = F->RichtungGruppe->geometry();
        // right() is the last column inside the rectangle, hence the + 1 before the gap of 10. In
        // the example the group starts at 425 and is 200 wide and 112 high, room for four rows.
        QCOMPARE(Gruppe, QRect(Feld.right() + 1 + 10, 10, 2 * W, 4 * (Zeile + 8)));
        for (QRadioButton *Knopf : F->RichtungGruppe->Items()) {
            QVERIFY(F->RichtungGruppe->rect().contains(Knopf->geometry()));
            QVERIFY(Knopf->height() >= Zeile);
        }
        // The box ends level with the group's lower edge and spans label and field: y 94, width
        // 405.
        QCOMPARE(F->GrossKleinKasten->geometry(),
                 QRect(10, Gruppe.bottom() + 1 - (Zeile + 8), W + 5 + 3 * W, Zeile + 8));

        // Two buttons with equal gaps before, between and after them, 10 below the group.
        const int Breite = Gruppe.right() + 1 + 10;
        // In the example the window is 635 wide and 122 + 10 + 32 + 10 = 174 high.
        QCOMPARE(F->size(), QSize(Breite, Gruppe.bottom() + 1 + 10 + Zeile + 12 + 10));
        // Two buttons of 125 leave three gaps, rounded down: 385 / 3 = 128, so OK starts at 128
        // and Abbrechen at 381.
        const int Abstand = (Breite - 250) / 3;
        QCOMPARE(F->OkKnopf->geometry(), QRect(Abstand, Gruppe.bottom() + 11, 125, Zeile + 12));
        QCOMPARE(F->AbbrechenKnopf->geometry(),
                 QRect(2 * Abstand + 125, Gruppe.bottom() + 11, 125, Zeile + 12));
        QCOMPARE(F->OkKnopf->font().pointSize(), Punkte);

        // Centred on the screen, or at its edge when larger than it.
        const QRect Bildschirm = F->screen()->geometry();
        const QRect Rahmen = F->frameGeometry();
        // One pixel left of the centre: a frame of 640 on a screen of 1920 starts at 639. A frame
        // wider than the screen would give a negative value and starts at 0 instead.
        QCOMPARE(Rahmen.x(), std::max(0, (Bildschirm.width() - Rahmen.width()) / 2 - 1));
        QCOMPARE(Rahmen.y(), std::max(0, (Bildschirm.height() - Rahmen.height()) / 2 - 1));

        for (QWidget *Control : QList<QWidget *>{F->SuchtextLabel, F->SuchtextEdit,
                                                 F->RichtungGruppe, F->GrossKleinKasten}) {
            QCOMPARE(Control->font(), Schrift);
            // Without this flag a child widget shows its parent's background and the assigned
            // colour might not be seen.
            QVERIFY(Control->autoFillBackground());
        }
        // A text field paints its background with the Base colour, the group with Window, so the
        // same colour has to be in both roles.
        QCOMPARE(F->SuchtextEdit->palette().color(QPalette::Base), Hintergrund);
        QCOMPARE(F->RichtungGruppe->palette().color(QPalette::Window), Hintergrund);
    }
};

ZW_TEST(TSuchenTest);
#include "tst_Suchen.moc"
