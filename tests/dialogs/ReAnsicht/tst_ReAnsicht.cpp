// The viewer as a window: enabling, the context menu and its keys, page breaks, layout, closing
// and the accessible names.

#include "Layout.h"
#include "ReAnsichtFixture.h"
#include "TestRegister.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// The form feed, character 12, which the viewer takes as a page break.
const QString FF = QString(QChar(12));
}

class TReAnsichtTest : public TReAnsichtTestBasis {
    Q_OBJECT

    // The captions of the context menu's entries that the menu's opening leaves enabled.
    QStringList Aktiv() {
        // Calls the menu's popup handler directly, so the entries are brought up to date for the
        // present text, selection and clipboard without a menu on the screen. Whatever a test
        // wants reflected must therefore be set before it calls this.
        F->TextMenuePopup();
        QStringList Namen;
        for (const QAction *Aktion : F->TextMenue->actions())
            if (Aktion->isEnabled())
                Namen << Aktion->text();
        return Namen;
    }

    // Selects from AAnfang up to, but not including, AEnde: 0 and 4 in "eins zwei" mark "eins".
    // Equal values leave a bare caret. The first setPosition also moves the anchor, the second
    // keeps it.
    void Markiere(int AAnfang, int AEnde) {
        QTextCursor Cursor = F->DetailsText->textCursor();
        Cursor.setPosition(AAnfang);
        Cursor.setPosition(AEnde, QTextCursor::KeepAnchor);
        F->DetailsText->setTextCursor(Cursor);
    }

private slots:
    void KnoepfeFolgenDemText_data() {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<bool>("Drucken");
        QTest::addColumn<bool>("Speichern");
        QTest::newRow("empty") << QString() << false << false;
        // Printing needs a visible character, saving just a text that is not empty, so this row is
        // where the two buttons differ.
        QTest::newRow("only blanks, line ends, tabs and page breaks")
            << QStringLiteral(" \r\n\t") + FF + FF << false << true;
        QTest::newRow("one visible character") << QStringLiteral("  !") << true << true;
        QTest::newRow("a character beyond ASCII") << QStringLiteral("€") << true << true;
    }
    void KnoepfeFolgenDemText() {
        QFETCH(QString, Text);
        QFETCH(bool, Drucken);
        QFETCH(bool, Speichern);
        // At showing and after each change of the text.
        QVERIFY(Zeigen(Text));
        QCOMPARE(F->DruckenKnopf->isEnabled(), Drucken);
        QCOMPARE(F->SpeichernKnopf->isEnabled(), Speichern);
        // The detour over "x" forces a real change in both directions: in the empty row "x" has to
        // enable the buttons and the empty text has to disable them again.
        F->DetailsText->setPlainText(QStringLiteral("x"));
        F->DetailsText->setPlainText(Text);
        QCOMPARE(F->DruckenKnopf->isEnabled(), Drucken);
        QCOMPARE(F->SpeichernKnopf->isEnabled(), Speichern);
    }

    void ZeigenSetztCursorFokusUndVergisstUndo() {
        QVERIFY(Zeigen(QStringLiteral("alt")));
        // Typing leaves a moved caret and an undoable edit behind, so the second showing has
        // something to reset.
        QTest::keyClicks(F->DetailsText, QStringLiteral("xy"));
        F->hide();
        QVERIFY(Zeigen(QStringLiteral("neuer Text")));
        QCOMPARE(F->DetailsText->textCursor().position(), 0);
        QCOMPARE(F->focusWidget(), F->DetailsText);
        QVERIFY(!F->DetailsText->document()->isUndoAvailable());
        QVERIFY(!Aktiv().contains(F->PuRueck->text()));
    }

    void KontextmenueEintraege() {
        QVERIFY(Zeigen(QString()));
        // The comparison covers the order of the entries too. New entries have to be added here,
        // in the caption list below and in the count of nine further down.
        QCOMPARE(F->TextMenue->actions(),
                 QList<QAction *>({F->PuSeitenumbruch, F->PuSeitenumbruchEntfernen, F->PuKopieren,
                                   F->PuAusschneiden, F->PuEinfuegen, F->PuAllesMarkieren,
                                   F->PuRueck, F->PuDrucken, F->PuSpeichern}));
        QStringList Texte;
        // Caption and key are joined into one string, so a key on the wrong entry shows up. An
        // entry without a key ends in the bare bar, as "Seitenumbrüche entfernen|" does.
        for (const QAction *Aktion : F->TextMenue->actions())
            Texte << Aktion->text() + QLatin1Char('|') + Aktion->shortcut().toString();
        QCOMPARE(Texte, QStringList({"&Seitenumbruch einfügen|Ctrl+S", "Seitenumbrüche entfernen|",
                                     "Kopieren|Ctrl+C", "Ausschneiden|Ctrl+X", "Einfügen|Ctrl+V",
                                     "Alles &markieren|Ctrl+A", "Rückgängig|Ctrl+Z",
                                     "&Drucken…|Ctrl+P", "Speichern &unter…|Ctrl+U"}));

        // An empty text with text on the clipboard: only paste and the page break.
        QGuiApplication::clipboard()->setText(QStringLiteral("aus der Ablage"));
        QCOMPARE(Aktiv(), QStringList({"&Seitenumbruch einfügen", "Einfügen"}));
        QGuiApplication::clipboard()->clear();
        // With the clipboard empty as well, paste drops out and the page break remains, since it
        // needs neither text nor selection.
        QCOMPARE(Aktiv(), QStringList({"&Seitenumbruch einfügen"}));

        // Text with a page break, a selection and an edit to undo: everything.
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        // Typing rather than setPlainText, because setPlainText clears the undo history and the
        // undo entry would stay disabled. The text becomes "ab" plus a form feed, and the selected
        // "a" then enables copy and cut.
        QTest::keyClicks(F->DetailsText, QStringLiteral("ab"));
        F->PuSeitenumbruchClick();
        Markiere(0, 1);
        QCOMPARE(Aktiv().size(), 9);
        // Only blanks and a page break: no printing.
        F->DetailsText->setPlainText(QStringLiteral(" ") + FF);
        // The blank and the form feed are both invisible, so printing is off, while the text is
        // not empty and can still be saved.
        QVERIFY(!Aktiv().contains(F->PuDrucken->text()));
        QVERIFY(Aktiv().contains(F->PuSpeichern->text()));
    }

    void MenueBefehleWirkenAufDenText() {
        QVERIFY(Zeigen(QStringLiteral("eins zwei")));
        Markiere(0, 4);
        F->PuAusschneiden->trigger();
        QCOMPARE(F->DetailsText->toPlainText(), QStringLiteral(" zwei"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("eins"));
        // The cut leaves the caret at 0 before " zwei". Two pastes give "einseins zwei", and one
        // undo takes back just the second, so each paste must stay an undo step of its own.
        F->PuEinfuegen->trigger();
        F->PuEinfuegen->trigger();
        QCOMPARE(F->DetailsText->toPlainText(), QStringLiteral("einseins zwei"));
        F->PuRueck->trigger();
        QCOMPARE(F->DetailsText->toPlainText(), QStringLiteral("eins zwei"));
        F->PuAllesMarkieren->trigger();
        // The clipboard still held "eins" from the cut, so the full text in it proves that select
        // all and copy both worked.
        F->PuKopieren->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("eins zwei"));
    }

    void SeitenumbruchPerTaste_data() {
        QTest::addColumn<int>("Anfang");
        QTest::addColumn<int>("Ende");
        QTest::addColumn<QString>("Ergebnis");
        // Equal start and end mean no selection: the break goes between "c" and "d" and no
        // character is lost.
        QTest::newRow("at the caret")
            << 3 << 3 << QStringLiteral("abc") + FF + QStringLiteral("def");
        // Positions 1 to 5 cover "bcde", which the break replaces, leaving "a" and "f" around it.
        QTest::newRow("replacing the selection")
            << 1 << 5 << QStringLiteral("a") + FF + QStringLiteral("f");
    }
    void SeitenumbruchPerTaste() {
        QFETCH(int, Anfang);
        QFETCH(int, Ende);
        QFETCH(QString, Ergebnis);
        QVERIFY(Zeigen(QStringLiteral("abcdef")));
        Markiere(Anfang, Ende);
        QTest::keyClick(F->DetailsText, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(F->DetailsText->toPlainText(), Ergebnis);
        // Ctrl+S inserts a page break here and must not open a save dialog, which many programs
        // tie to that key.
        QVERIFY(P->Dialoge.isEmpty());
    }

    // Only the page breaks go: a no-break space and a line separator stay as they are.
    void SeitenumbruecheEntfernen() {
        // The sample has three breaks in a row and one at the start of the second paragraph, so
        // removal has to cope with neighbours and with more than one paragraph.
        const QString Absatz = QChar(QChar::ParagraphSeparator);
        const QString Text = QStringLiteral("a") + FF + FF + FF + QStringLiteral("b\u00A0\u2028") +
                             Absatz + FF + "c";
        QVERIFY(Zeigen(Text));
        QVERIFY(Aktiv().contains(F->PuSeitenumbruchEntfernen->text()));

        // The answer No comes first: the text must be untouched and the question must be the one
        // message, without the closing report.
        P->Antworten = {TKnopf::Nein};
        F->PuSeitenumbruchEntfernen->trigger();
        // Compared as raw text, because toPlainText turns a no-break space into a blank and a line
        // separator into a line feed, which would hide their loss.
        QCOMPARE(F->DetailsText->document()->toRawText(), Text);
        QCOMPARE(P->Texte(), QStringList({"Sollen alle Seitenumbrüche entfernt werden?"}));

        // Emptied so that the indices 0 and 1 below mean the question and the report of this
        // second run.
        P->Meldungen.clear();
        P->Antworten = {TKnopf::Ja};
        // The caret starts at the end, so that position 0 afterwards shows that the command moved
        // it.
        F->DetailsText->moveCursor(QTextCursor::End);
        F->PuSeitenumbruchEntfernen->trigger();
        QCOMPARE(F->DetailsText->document()->toRawText(),
                 QStringLiteral("ab\u00A0\u2028") + Absatz + "c");
        QCOMPARE(F->DetailsText->textCursor().position(), 0);
        QCOMPARE(P->Meldungen.size(), 2);
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Bestaetigung);
        QCOMPARE(P->Meldungen[0].Knoepfe, TKnopf::Ja | TKnopf::Nein);
        QCOMPARE(P->Meldungen[1].Art, TMeldungsArt::Information);
        QCOMPARE(P->Meldungen[1].Text, QStringLiteral("Es wurden alle Seitenumbrüche entfernt!"));
        // With no break left the entry has to be disabled again at the menu's next opening.
        QVERIFY(!Aktiv().contains(F->PuSeitenumbruchEntfernen->text()));
    }

    // A key does not open the menu, yet a command that the menu would disable does nothing.
    void GesperrterBefehlPerTasteTutNichts() {
        // A single blank is a text but has nothing visible, so Ctrl+P must stop before the print
        // dialog and DruckDialoge stays 0. No message may explain the refusal either.
        QVERIFY(Zeigen(QStringLiteral(" ")));
        QTest::keyClick(F->DetailsText, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(F->DruckDialoge, 0);
        QVERIFY(P->Meldungen.isEmpty());
        // Saving needs an empty text to be refused; with the blank still there Ctrl+U would open
        // the dialog.
        F->DetailsText->clear();
        QTest::keyClick(F->DetailsText, Qt::Key_U, Qt::ControlModifier);
        QVERIFY(P->Dialoge.isEmpty());
    }

    void EscapeUndSchliessenBeendenMitAbbruch() {
        QVERIFY(Zeigen(QStringLiteral("Text")));
        QTest::keyClick(F->DetailsText, Qt::Key_Escape);
        QVERIFY(!F->isVisible());
        QCOMPARE(F->result(), int(QDialog::Rejected));
        // Escape has hidden the viewer, so it is shown again before the button is tried. Both ways
        // out must give Rejected.
        QVERIFY(Zeigen(QStringLiteral("Text")));
        F->SchliessenKnopf->click();
        QVERIFY(!F->isVisible());
        QCOMPARE(F->result(), int(QDialog::Rejected));
    }

    void TabVerlaesstDenText() {
        QVERIFY(Zeigen(QStringLiteral("Text")));
        // Tab has to move the focus on to the print button instead of inserting a tab character,
        // or keyboard users could not leave the text.
        QTest::keyClick(F->DetailsText, Qt::Key_Tab);
        QCOMPARE(F->DetailsText->toPlainText(), QStringLiteral("Text"));
        QCOMPARE(QApplication::focusWidget(), F->DruckenKnopf);
    }

    void LayoutAusDerSchrift_data() {
        QTest::addColumn<int>("Punkte");
        QTest::newRow("12 points") << 12;
    }
    void LayoutAusDerSchrift() {
        QFETCH(int, Punkte);
        F->SchriftartZuweisen(QFont(QStringLiteral("DejaVu Sans"), Punkte), Qt::black, Qt::white);
        QVERIFY(Zeigen(QStringLiteral("Text")));
        const QRect Bildschirm = F->screen()->geometry();
        // The height of one control in the button's own font is the unit of the whole layout: the
        // text area is fifteen of them high, each button one.
        const int H = GetControlHeight(F->DruckenKnopf->font(), F->DruckenKnopf);
        QCOMPARE(F->frameGeometry().width(), Bildschirm.width());
        QCOMPARE(F->frameGeometry().left(), 0);
        QCOMPARE(F->DetailsText->geometry(), QRect(10, 10, F->width() - 20, 15 * H));
        // Three buttons of 125 leave four equal gaps, rounded down. In a viewer 1000 wide g is
        // 156, and the buttons start at 156, 437 and 718.
        const int g = (F->width() - 3 * 125) / 4;
        // A margin of 10, the text area and a gap of 10. With H at 30 the buttons start at 470 and
        // the viewer is 470 + 30 + 10 = 510 high.
        const int Oben = 10 + 15 * H + 10;
        QCOMPARE(F->DruckenKnopf->geometry(), QRect(g, Oben, 125, H));
        QCOMPARE(F->SpeichernKnopf->geometry(), QRect(2 * g + 125, Oben, 125, H));
        QCOMPARE(F->SchliessenKnopf->geometry(), QRect(3 * g + 250, Oben, 125, H));
        QCOMPARE(F->height(), Oben + H + 10);
        // Centred vertically, one pixel higher. A frame of 600 on a screen of 800 starts at 99;
        // one taller than the screen gives a negative value, which max turns into 0 so that the
        // title bar stays reachable.
        const int Top = (Bildschirm.height() - F->frameGeometry().height()) / 2 - 1;
        QCOMPARE(F->frameGeometry().top(), std::max(0, Top));
    }

    // Fifteen lines at 72 points are taller than the screen: the text area takes what room the
    // buttons leave, the buttons grow to their captions and wrap, all inside the work area.
    void GrosseSchriftPasstAufBildschirm() {
        // Replaces the 12 points that init assigned, before the first showing lays the viewer out.
        F->SchriftartZuweisen(QFont(QStringLiteral("DejaVu Sans"), 72), Qt::black, Qt::white);
        QVERIFY(Zeigen(QStringLiteral("Text")));
        QVERIFY(F->screen()->availableGeometry().contains(F->frameGeometry()));
        for (QPushButton *Knopf : {F->DruckenKnopf, F->SpeichernKnopf, F->SchliessenKnopf}) {
            // A button narrower than its size hint would cut off its caption.
            QVERIFY(Knopf->width() >= Knopf->sizeHint().width());
            QVERIFY(F->rect().contains(Knopf->geometry()));
            // bottom() is the last row inside the rectangle, so a larger y means that button and
            // text do not overlap.
            QVERIFY(Knopf->y() > F->DetailsText->geometry().bottom());
        }
    }

    void SchriftUndFarben() {
        QVERIFY(Zeigen(QStringLiteral("Text")));
        QCOMPARE(F->DetailsText->font().family(), QStringLiteral("DejaVu Sans"));
        // The expected colours are the ones init passed to SchriftartZuweisen. They are wrapped in
        // QColor because QCOMPARE wants the same type on both sides.
        QCOMPARE(F->DetailsText->palette().color(QPalette::Text), QColor(Qt::darkBlue));
        QCOMPARE(F->DetailsText->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(F->DruckenKnopf->font().pointSize(), 12);
    }

    void ZugaenglicheNamen() {
        QVERIFY(Zeigen(QStringLiteral("Text")));
        // The search goes down into nested widgets and so also finds inner parts such as a
        // viewport. Those that cannot take the focus or are hidden are skipped, as the user never
        // lands on them.
        for (QWidget *Control : F->findChildren<QWidget *>()) {
            if (Control->focusPolicy() == Qt::NoFocus || !Control->isVisible())
                continue;
            QAccessibleInterface *Schnittstelle = QAccessible::queryAccessibleInterface(Control);
            // The class name goes into the failure message, since the loop alone would not tell
            // which control has no name.
            QVERIFY2(Schnittstelle && !Schnittstelle->text(QAccessible::Name).isEmpty(),
                     qPrintable(Control->metaObject()->className()));
        }
    }
};
ZW_TEST(TReAnsichtTest);

#include "tst_ReAnsicht.moc"
