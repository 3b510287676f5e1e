// What a screen reader user meets in every window of the program: a name for every control the
// keyboard reaches, no field that keeps the Tab key, Esc out of every dialog, every menu command
// by key, and layouts that hold at every font size on a small and a large screen.

#include "Aenderungen.h"
#include "HauptFixture.h"
#include "Hintergrund.h"
#include "Konto.h"
#include "Kontrast.h"
#include "Layout.h"
#include "ModalerDialog.h"
#include "Neu.h"
#include "QtPlattform.h"
#include "ReAnsicht.h"
#include "Suchen.h"
#include "SyncFortschritt.h"
#include "TestRegister.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyleOption>
#include <QTimer>
#include <QTreeView>

#include <functional>

Q_DECLARE_METATYPE(TMeldungsArt)
Q_DECLARE_METATYPE(TKnopf)

namespace {

// Gives a window of the main window the program font and colours, as the command that opens it
// does just before showing it.
template <class TForm> void SchriftWieBeimOeffnen(QWidget *AFenster, const TForm1 &AHaupt) {
    static_cast<TForm *>(AFenster)->SchriftartZuweisen(AHaupt.GlobalFont, AHaupt.GlobalFontFarbe,
                                                       AHaupt.GlobalHintergrundFarbe);
}

struct TFenster {
    const char *Name;
    std::function<QWidget *(TForm1 &)> Holen;
    // Null for the main window, which takes the font itself.
    void (*SchriftZuweisen)(QWidget *, const TForm1 &);
    bool DialogS = true;
};

const QList<TFenster> &AlleFenster() {
    static const QList<TFenster> Fenster = {
        {"Hauptfenster", [](TForm1 &F) -> QWidget * { return &F; }, nullptr, false},
        {"Neu", [](TForm1 &F) -> QWidget * { return F.NeuForm; }, SchriftWieBeimOeffnen<TNeuForm>},
        {"Suchen", [](TForm1 &F) -> QWidget * { return F.SuchenForm; },
         SchriftWieBeimOeffnen<TSuchenForm>},
        {"Hintergrund", [](TForm1 &F) -> QWidget * { return F.HintergrundForm; },
         SchriftWieBeimOeffnen<THintergrundForm>},
        {"ReAnsicht", [](TForm1 &F) -> QWidget * { return F.ReAnsichtForm; },
         SchriftWieBeimOeffnen<TReAnsichtForm>},
        {"Aenderungen", [](TForm1 &F) -> QWidget * { return new TAenderungenForm(&F); },
         SchriftWieBeimOeffnen<TAenderungenForm>, false},
        {"Konto", [](TForm1 &F) -> QWidget * { return new TKontoForm(&F); },
         SchriftWieBeimOeffnen<TKontoForm>},
        {"Fortschritt",
         [](TForm1 &F) -> QWidget * {
             auto *Fortschritt = new TSyncFortschritt(&F, [] {});
             Fortschritt->setLabelText(QStringLiteral("Adressbücher werden gesucht …"));
             return Fortschritt;
         },
         SchriftWieBeimOeffnen<TSyncFortschritt>},
    };
    return Fenster;
}

QString Name(QWidget *AControl) {
    QAccessibleInterface *Zugang = QAccessible::queryAccessibleInterface(AControl);
    return Zugang ? Zugang->text(QAccessible::Name) : QString();
}

// The controls the keyboard reaches: visible, enabled, taking focus by Tab.
QList<QWidget *> Fokussierbar(QWidget *AFenster) {
    QList<QWidget *> Liste;
    for (QWidget *W : AFenster->findChildren<QWidget *>())
        if (W->isVisibleTo(AFenster) && W->isEnabled() && (W->focusPolicy() & Qt::TabFocus) &&
            W->window() == AFenster)
            Liste << W;
    return Liste;
}

QString Bezeichnung(QWidget *AControl) {
    const QString N = Name(AControl);
    return QStringLiteral("%1 \"%2\"").arg(AControl->metaObject()->className(), N);
}

// The part of AControl that shows, in window coordinates: its rectangle clipped by every parent.
QRect Sichtbar(QWidget *AControl) {
    QRect R(AControl->mapTo(AControl->window(), QPoint(0, 0)), AControl->size());
    for (QWidget *P = AControl->parentWidget(); P && !P->isWindow(); P = P->parentWidget())
        R &= QRect(P->mapTo(AControl->window(), QPoint(0, 0)), P->size());
    return R;
}

// The width a control's caption needs, or 0 where it has none.
int CaptionBreite(QWidget *AControl) {
    if (auto *Gruppe = qobject_cast<QGroupBox *>(AControl))
        return QFontMetrics(Gruppe->font()).horizontalAdvance(Gruppe->title()) + 16;
    if (qobject_cast<QLabel *>(AControl) || qobject_cast<QAbstractButton *>(AControl))
        return AControl->sizeHint().width();
    return 0;
}

// What is hidden, cut, overlapping or off the screen in a shown window.
QStringList LayoutBefunde(QWidget *AFenster) {
    QStringList Befunde;
    const QRect Arbeit = AFenster->screen()->availableGeometry();
    if (!Arbeit.contains(AFenster->frameGeometry()))
        Befunde << QStringLiteral("window %1 outside the work area %2")
                       .arg(QDebug::toString(AFenster->frameGeometry()), QDebug::toString(Arbeit));
    QList<QWidget *> Behaelter = {AFenster};
    if (auto *Haupt = qobject_cast<QMainWindow *>(AFenster))
        Behaelter = {Haupt->centralWidget()};
    for (qsizetype b = 0; b < Behaelter.size(); ++b) {
        QList<QWidget *> Controls;
        for (QWidget *C : Behaelter[b]->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (C->isVisibleTo(AFenster) && !C->isWindow())
                Controls << C;
        for (qsizetype i = 0; i < Controls.size(); ++i) {
            QWidget *C = Controls[i];
            if (auto *Rolle = qobject_cast<QScrollArea *>(C))
                Behaelter << Rolle->widget();
            if (qobject_cast<QStatusBar *>(C))
                Behaelter << C;
            for (QRadioButton *Knopf : C->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
                Controls << Knopf;
            auto *Label = qobject_cast<QLabel *>(C);
            if (C->geometry().isEmpty() && !(Label && Label->text().isEmpty()))
                Befunde << QStringLiteral("%1 has no room").arg(Bezeichnung(C));
            else if (!C->parentWidget()->rect().contains(C->geometry()))
                Befunde << QStringLiteral("%1 %2 outside %3")
                               .arg(Bezeichnung(C), QDebug::toString(C->geometry()),
                                    QDebug::toString(C->parentWidget()->rect()));
            if (Label && Label->wordWrap()) {
                if (Label->heightForWidth(Label->width()) > Label->height())
                    Befunde << QStringLiteral("%1 cut: %2 of %3 lines' pixels")
                                   .arg(Bezeichnung(C))
                                   .arg(Label->height())
                                   .arg(Label->heightForWidth(Label->width()));
            } else if (CaptionBreite(C) > C->width())
                Befunde << QStringLiteral("%1 cut: %2 of %3 pixels")
                               .arg(Bezeichnung(C))
                               .arg(C->width())
                               .arg(CaptionBreite(C));
            if (qobject_cast<QLineEdit *>(C) &&
                C->width() < 12 * QFontMetrics(C->font()).averageCharWidth())
                Befunde << QStringLiteral("%1 narrower than 12 characters").arg(Bezeichnung(C));
            if (auto *Liste = qobject_cast<QTreeView *>(C))
                for (int s = 0; s < Liste->header()->count(); ++s)
                    if (Liste->header()->sectionSize(s) < Liste->header()->sectionSizeHint(s))
                        Befunde << QStringLiteral("column %1 narrower than its title").arg(s);
            for (qsizetype j = i + 1; j < Controls.size(); ++j)
                if (C->geometry().intersects(Controls[j]->geometry()) &&
                    C->parentWidget() == Controls[j]->parentWidget())
                    Befunde << QStringLiteral("%1 overlaps %2")
                                   .arg(Bezeichnung(C), Bezeichnung(Controls[j]));
        }
    }
    return Befunde;
}

// Each control that Tab reaches, given the focus, shows in full.
QStringList FokusBefunde(QWidget *AFenster) {
    QStringList Befunde;
    for (QWidget *C : Fokussierbar(AFenster)) {
        C->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QRect Ganz(C->mapTo(AFenster, QPoint(0, 0)), C->size());
        if (Sichtbar(C) != Ganz)
            Befunde << QStringLiteral("focused %1 shows %2 of %3")
                           .arg(Bezeichnung(C), QDebug::toString(Sichtbar(C)),
                                QDebug::toString(Ganz));
    }
    return Befunde;
}

} // namespace

class TZugangTest : public THauptTestBasis {
    Q_OBJECT

    // Makes a program font of APunkte the main window's, gives it to the window as the program
    // does, and shows the window, laid out. The face is one that every test machine has, so that
    // what fits does not depend on which face stands in for a missing one.
    QWidget *Zeigen(const TFenster &AFenster, int APunkte, bool AFettS = false) {
        F->GlobalFont =
            QFont(QStringLiteral("DejaVu Sans"), APunkte, AFettS ? QFont::Bold : QFont::Normal);
        F->SchriftartZuweisen();
        // The status line with its texts, which it wraps where they do not fit.
        Status();
        QWidget *W = AFenster.Holen(*F);
        if (AFenster.SchriftZuweisen) {
            AFenster.SchriftZuweisen(W, *F);
            W->show();
        }
        if (!QTest::qWaitForWindowExposed(W))
            qWarning("window not exposed");
        return W;
    }

    void Schliessen(QWidget *AFenster) {
        if (AFenster != F.get())
            AFenster->close();
    }

    static void FensterZeilen(bool NurDialogeS = false) {
        QTest::addColumn<int>("Nr");
        for (int i = 0; i < AlleFenster().size(); ++i)
            if (AlleFenster()[i].DialogS || !NurDialogeS)
                QTest::newRow(AlleFenster()[i].Name) << i;
    }

private slots:
    // Every control that Tab reaches has a name, and no "&" of a caption is spoken.
    void Namen_data() { FensterZeilen(); }
    void Namen() {
        QFETCH(int, Nr);
        QWidget *W = Zeigen(AlleFenster()[Nr], 12);
        const QList<QWidget *> Controls = Fokussierbar(W);
        QVERIFY(!Controls.isEmpty());
        for (QWidget *C : Controls) {
            const QString N = Name(C);
            QVERIFY2(!N.trimmed().isEmpty(), qPrintable(Bezeichnung(C)));
            QVERIFY2(!N.contains(u'&'), qPrintable(Bezeichnung(C)));
        }
        Schliessen(W);
    }

    // Tab and Shift+Tab leave every multi-line field.
    void KeineTastaturfalle_data() { FensterZeilen(); }
    void KeineTastaturfalle() {
        QFETCH(int, Nr);
        QWidget *W = Zeigen(AlleFenster()[Nr], 12);
        W->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(W));
        for (QPlainTextEdit *Feld : W->findChildren<QPlainTextEdit *>()) {
            if (Feld->window() != W || Fokussierbar(W).size() < 2)
                continue; // another window's, or the only control: Tab has nowhere to go
            for (Qt::KeyboardModifier Richtung : {Qt::NoModifier, Qt::ShiftModifier}) {
                Feld->setFocus();
                QCOMPARE(QApplication::focusWidget(), Feld);
                const QString Vorher = Feld->toPlainText();
                QTest::keyClick(Feld, Qt::Key_Tab, Richtung);
                QVERIFY2(QApplication::focusWidget() != Feld, qPrintable(Bezeichnung(Feld)));
                QCOMPARE(Feld->toPlainText(), Vorher);
            }
        }
        Schliessen(W);
    }

    // Esc closes every dialog, from whichever control has the focus first.
    void EscSchliesst_data() { FensterZeilen(true); }
    void EscSchliesst() {
        QFETCH(int, Nr);
        for (int Schritt = 0; Schritt < 3; ++Schritt) {
            // As the program does: a dialog it makes anew for each use is made anew here too.
            auto *Dialog = qobject_cast<QDialog *>(AlleFenster()[Nr].Holen(*F));
            QVERIFY(Dialog);
            const int Ergebnis = ModalAusfuehren(*Dialog, [&] {
                // Keys go to the application's active window, which may lag behind the dialog's.
                if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == Dialog; }))
                    return;
                for (int i = 0; i < Schritt; ++i)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
            QCOMPARE(Ergebnis, int(QDialog::Rejected));
            QVERIFY(!Dialog->isVisible());
        }
    }

    // Every menu command has a shortcut or an accelerator letter, and no two items of one menu
    // (nor two menus of the bar) share their letter.
    void MenuesPerTaste() {
        QList<QList<QAction *>> Menues = {F->menuBar()->actions()};
        for (QAction *Titel : F->menuBar()->actions()) {
            emit Titel->menu()->aboutToShow();
            Menues << Titel->menu()->actions();
        }
        Menues << F->PuMenu1->actions();
        for (const QList<QAction *> &Menu : Menues) {
            QSet<QChar> Buchstaben;
            for (QAction *A : Menu) {
                if (A->isSeparator() || !A->isVisible())
                    continue;
                const qsizetype Pos = A->text().indexOf(u'&');
                QVERIFY2(Pos >= 0 || !A->shortcut().isEmpty(), qPrintable(A->text()));
                if (Pos < 0 || Pos + 1 >= A->text().size())
                    continue;
                const QChar Buchstabe = A->text()[Pos + 1].toLower();
                QVERIFY2(!Buchstaben.contains(Buchstabe), qPrintable(A->text()));
                Buchstaben.insert(Buchstabe);
            }
        }
    }

    // On a screen of 1366 x 768 pixels and on one of 1920 x 1080, at every size, regular and
    // bold: every window inside the work area, no two controls overlapping, every control inside
    // its window or its scrolled content with its whole caption, no line field too narrow for
    // a dozen characters, every list column as wide as its title, and each control the
    // keyboard reaches in full view once it has the focus.
    void GrosseSchrift_data() {
        QTest::addColumn<int>("Nr");
        QTest::addColumn<int>("Punkte");
        QTest::addColumn<bool>("FettS");
        for (int i = 0; i < AlleFenster().size(); ++i)
            for (int Punkte : {8, 12, 24, 36, 48, 72})
                for (bool FettS : {false, true})
                    QTest::addRow("%s %d pt%s", AlleFenster()[i].Name, Punkte, FettS ? " bold" : "")
                        << i << Punkte << FettS;
    }
    void GrosseSchrift() {
        QFETCH(int, Nr);
        QFETCH(int, Punkte);
        QFETCH(bool, FettS);
        QWidget *W = Zeigen(AlleFenster()[Nr], Punkte, FettS);
        QStringList Befunde = LayoutBefunde(W);
        W->activateWindow();
        if (QTest::qWaitForWindowActive(W))
            Befunde << FokusBefunde(W);
        else
            Befunde << QStringLiteral("window never became active");
        Schliessen(W);
        QCOMPARE(Befunde.join(u'\n'), QString());
    }

    // An unchecked box and radio button show on the chosen background: their frames stand out
    // from it at least 3 to 1, on dark and on light backgrounds.
    void KaestchenSichtbar_data() {
        QTest::addColumn<QColor>("Schrift");
        QTest::addColumn<QColor>("Hintergrund");
        QTest::newRow("yellow on black") << QColor(Qt::yellow) << QColor(Qt::black);
        QTest::newRow("white on dark blue") << QColor(Qt::white) << QColor(0, 0, 128);
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white);
    }
    void KaestchenSichtbar() {
        QFETCH(QColor, Schrift);
        QFETCH(QColor, Hintergrund);
        F->GlobalFont = QFont(QStringLiteral("DejaVu Sans"), 36);
        F->SchriftartZuweisen();
        QWidget Fenster;
        auto *Kasten = new QCheckBox(QStringLiteral("Kasten"), &Fenster);
        auto *Kreis = new QRadioButton(QStringLiteral("Kreis"), &Fenster);
        SchriftUndFarbeZuweisen(&Fenster, F->GlobalFont, Schrift, Hintergrund);
        for (auto [Knopf, Element] : {std::pair<QAbstractButton *, QStyle::SubElement>{
                                          Kasten, QStyle::SE_CheckBoxIndicator},
                                      {Kreis, QStyle::SE_RadioButtonIndicator}}) {
            Knopf->adjustSize();
            QStyleOptionButton Option;
            Option.initFrom(Knopf);
            const QRect Box = Knopf->style()->subElementRect(Element, &Option, Knopf);
            const QImage Bild = Knopf->grab().toImage();
            double Beste = 1;
            for (int y = Box.top(); y <= Box.bottom(); ++y)
                for (int x = Box.left(); x <= Box.right(); ++x)
                    Beste = std::max(Beste, Kontrast(Bild.pixelColor(x, y), Hintergrund));
            QVERIFY2(Beste >= 3,
                     qPrintable(QStringLiteral("%1: %2").arg(Knopf->text()).arg(Beste)));
        }
    }

    // A message box at the largest font keeps every button in the work area: a text too tall for
    // it scrolls above the buttons, whole; a short one shows as Qt lays it out.
    void MeldungImBild_data() {
        QTest::addColumn<int>("Zeilen");
        QTest::addColumn<bool>("RollenS");
        QTest::newRow("short") << 1 << false;
        QTest::newRow("taller than the screen") << 40 << true;
    }
    void MeldungImBild() {
        QFETCH(int, Zeilen);
        QFETCH(bool, RollenS);
        F->GlobalFont = QFont(QStringLiteral("DejaVu Sans"), 72, QFont::Bold);
        F->SchriftartZuweisen();
        QStringList Text;
        for (int i = 1; i <= Zeilen; ++i)
            Text << QStringLiteral("Zeile %1 der Meldung").arg(i);
        QStringList Befunde;
        bool Gesehen = false;
        QTimer Pruefen;
        Pruefen.setSingleShot(true);
        connect(&Pruefen, &QTimer::timeout, F.get(), [&] {
            QMessageBox *Box = nullptr;
            if (!QTest::qWaitFor([&] {
                    Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                    return Box && Box->isVisible();
                }))
                return;
            Gesehen = true;
            const QRect Arbeit = Box->screen()->availableGeometry();
            if (!Arbeit.contains(Box->frameGeometry()))
                Befunde << QStringLiteral("box %1").arg(QDebug::toString(Box->frameGeometry()));
            for (QAbstractButton *Knopf : Box->buttons())
                if (!Arbeit.contains(QRect(Knopf->mapToGlobal(QPoint(0, 0)), Knopf->size())))
                    Befunde << Knopf->text();
            if (bool(Box->findChild<QScrollArea *>()) != RollenS)
                Befunde << QStringLiteral("scrolls: %1").arg(!RollenS);
            if (Box->text() != Text.join(u'\n'))
                Befunde << QStringLiteral("text changed");
            Box->escapeButton()->click();
        });
        // A box the check never reached goes after ten seconds, and the test fails.
        QTimer Notbremse;
        Notbremse.setSingleShot(true);
        connect(&Notbremse, &QTimer::timeout, F.get(), [] {
            if (QWidget *Box = QApplication::activeModalWidget())
                Box->close();
        });
        Pruefen.start(0);
        Notbremse.start(10000);
        TQtPlattform().Meldung(F.get(), TMeldungsArt::Bestaetigung, Text.join(u'\n'),
                               TKnopf::Ja | TKnopf::Nein | TKnopf::Abbrechen);
        QVERIFY(Gesehen);
        QCOMPARE(Befunde.join(u'\n'), QString());
    }

    // Return takes the default button, Esc the escape one: a warning answers both with Nein.
    void MeldungTasten_data() {
        QTest::addColumn<TMeldungsArt>("Art");
        QTest::addColumn<int>("Taste");
        QTest::addColumn<TKnopf>("Erwartet");
        QTest::newRow("Bestätigung, Return")
            << TMeldungsArt::Bestaetigung << int(Qt::Key_Return) << TKnopf::Ja;
        QTest::newRow("Warnung, Return")
            << TMeldungsArt::Warnung << int(Qt::Key_Return) << TKnopf::Nein;
        QTest::newRow("Warnung, Esc")
            << TMeldungsArt::Warnung << int(Qt::Key_Escape) << TKnopf::Nein;
    }
    void MeldungTasten() {
        QFETCH(TMeldungsArt, Art);
        QFETCH(int, Taste);
        QFETCH(TKnopf, Erwartet);
        bool Gesehen = false;
        QTimer::singleShot(0, F.get(), [&] {
            QMessageBox *Box = nullptr;
            if (!QTest::qWaitFor([&] {
                    Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                    return Box && Box->isVisible();
                }))
                return;
            Gesehen = true;
            QTest::keyClick(Box, Qt::Key(Taste));
            // A key the box ignored must not leave it open.
            if (Box->isVisible())
                Box->close();
        });
        QCOMPARE(TQtPlattform().Meldung(F.get(), Art, QStringLiteral("Frage"),
                                        TKnopf::Ja | TKnopf::Nein),
                 Erwartet);
        QVERIFY(Gesehen);
    }

    // The menus, message boxes and standard dialogs take the program font too, and the box of a
    // check box or radio button is as tall as the letters beside it.
    void ProgrammSchrift() {
        F->GlobalFont = QFont(QStringLiteral("DejaVu Sans"), 36);
        F->SchriftartZuweisen();
        QCOMPARE(QFontInfo(F->menuBar()->font()).pointSize(), 36);
        QCOMPARE(QFontInfo(F->PuMenu1->font()).pointSize(), 36);
        QMessageBox Meldung;
        QCOMPARE(QFontInfo(Meldung.font()).pointSize(), 36);
        QCheckBox Kasten(QStringLiteral("Kasten"));
        QRadioButton Kreis(QStringLiteral("Kreis"));
        for (auto [Knopf, Element] : {std::pair<QAbstractButton *, QStyle::SubElement>{
                                          &Kasten, QStyle::SE_CheckBoxIndicator},
                                      {&Kreis, QStyle::SE_RadioButtonIndicator}}) {
            QStyleOptionButton Option;
            Option.initFrom(Knopf);
            const QRect Box = Knopf->style()->subElementRect(Element, &Option, Knopf);
            QVERIFY2(Box.height() >= Knopf->fontMetrics().capHeight(), qPrintable(Knopf->text()));
            QVERIFY2(Box.width() >= Knopf->fontMetrics().capHeight(), qPrintable(Knopf->text()));
        }
    }
};

ZW_TEST(TZugangTest);
#include "tst_Zugang.moc"
