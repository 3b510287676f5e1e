// What a screen reader user meets in every window of the program: a name for every control the
// keyboard reaches, no field that keeps the Tab key, Esc out of every dialog, every menu command
// by key, and layouts that hold at very large fonts.

#include "Aenderungen.h"
#include "HauptFixture.h"
#include "Hintergrund.h"
#include "ModalerDialog.h"
#include "Neu.h"
#include "ReAnsicht.h"
#include "Suchen.h"
#include "TestRegister.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <functional>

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

// The controls the window places itself, in window coordinates.
QList<std::pair<QWidget *, QRect>> Platzierte(QWidget *AFenster) {
    QList<QWidget *> Behaelter = {AFenster};
    if (auto *Haupt = qobject_cast<QMainWindow *>(AFenster))
        Behaelter = {Haupt->centralWidget(), Haupt->statusBar()};
    QList<std::pair<QWidget *, QRect>> Liste;
    for (QWidget *B : Behaelter)
        for (QWidget *W : B->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (W->isVisibleTo(AFenster) && !W->isWindow())
                Liste.append({W, QRect(W->mapTo(AFenster, QPoint(0, 0)), W->size())});
    return Liste;
}

QString Bezeichnung(QWidget *AControl) {
    const QString N = Name(AControl);
    return QStringLiteral("%1 \"%2\"").arg(AControl->metaObject()->className(), N);
}

} // namespace

class TZugangTest : public THauptTestBasis {
    Q_OBJECT

    // Makes a program font of APunkte the main window's, gives it to the window as the program
    // does, and shows the window, laid out. The face is one that every test machine has, so that
    // what fits does not depend on which face stands in for a missing one.
    QWidget *Zeigen(const TFenster &AFenster, int APunkte) {
        F->GlobalFont = QFont(QStringLiteral("DejaVu Sans"), APunkte);
        F->SchriftartZuweisen();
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
        auto *Dialog = qobject_cast<QDialog *>(AlleFenster()[Nr].Holen(*F));
        QVERIFY(Dialog);
        for (int Schritt = 0; Schritt < 3; ++Schritt) {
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

    // On a screen of 1366 x 768 pixels, at every size, no two controls overlap and all lie
    // inside their window, except where the layout formulas themselves run out of room: there
    // the finding is listed.
    void GrosseSchrift_data() {
        QTest::addColumn<int>("Nr");
        QTest::addColumn<int>("Punkte");
        QTest::addColumn<QStringList>("Erwartet");
        // The entry dialog fills the screen. At 72 pt its widest labels of the two columns leave
        // the line fields no width, and its four rows leave the notes label less room than its
        // height, so that its foot reaches under the OK button.
        QStringList Neu72;
        for (const char *Feld : {"Vorname:", "Nachname:", "Straße/Hausnummer:", "Postleitzahl/Ort:",
                                 "Land:", "Telefon/Fax:", "E-Mail:", "Internet:"})
            Neu72 << QStringLiteral("TZeilenEdit \"%1\" has no room").arg(QString::fromUtf8(Feld));
        Neu72 << QStringLiteral("QLabel \"Infos:\" overlaps QPushButton \"OK\"");
        for (int i = 0; i < AlleFenster().size(); ++i)
            for (int Punkte : {12, 24, 48, 72})
                QTest::addRow("%s %d pt", AlleFenster()[i].Name, Punkte)
                    << i << Punkte
                    << (AlleFenster()[i].Name == QLatin1String("Neu") && Punkte == 72
                            ? Neu72
                            : QStringList());
    }
    void GrosseSchrift() {
        QFETCH(int, Nr);
        QFETCH(int, Punkte);
        QFETCH(QStringList, Erwartet);
        QWidget *W = Zeigen(AlleFenster()[Nr], Punkte);
        const QList<std::pair<QWidget *, QRect>> Controls = Platzierte(W);
        QStringList Befunde;
        for (qsizetype i = 0; i < Controls.size(); ++i) {
            const auto &[C, R] = Controls[i];
            if (R.isEmpty())
                Befunde << QStringLiteral("%1 has no room").arg(Bezeichnung(C));
            else if (!W->rect().contains(R))
                Befunde << QStringLiteral("%1 %2 outside %3")
                               .arg(Bezeichnung(C))
                               .arg(QDebug::toString(R), QDebug::toString(W->rect()));
            for (qsizetype j = i + 1; j < Controls.size(); ++j)
                if (R.intersects(Controls[j].second) &&
                    C->parentWidget() == Controls[j].first->parentWidget())
                    Befunde << QStringLiteral("%1 overlaps %2")
                                   .arg(Bezeichnung(C), Bezeichnung(Controls[j].first));
        }
        Schliessen(W);
        QCOMPARE(Befunde, Erwartet);
    }
};

ZW_TEST(TZugangTest);
#include "tst_Zugang.moc"
