// The entry dialog as the user meets it: OK, the checks on OK, the keys, the focus and its speech,
// the context menu.

#include "FensterWechsel.h"
#include "NeuFixture.h"
#include "ResConst.h"
#include "TestRegister.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Compared in full, so a change of wording in the dialog makes the refused rows of PruefungBeiOk
// fail.
const QString EintragExistiert = QStringLiteral("Ein solcher Eintrag existiert bereits!");
}

// The inherited init() and cleanup() run around every data row, not just around every test
// function, so each row starts with a new, empty dialog and an empty list of messages. Tests may
// therefore leave the dialog open, closed or half filled.
class TNeuTest : public TNeuTestBasis {
    Q_OBJECT

private slots:
    // Frei tells whether the two names are enough for OK. Blanks, tabs and control characters
    // alone count as empty, while blanks around a word do no harm.
    void OkFreigabe_data() {
        QTest::addColumn<QString>("Vorname");
        QTest::addColumn<QString>("Nachname");
        QTest::addColumn<bool>("Frei");
        const auto Zeile = [](const char *AName, const char *AVorname, const char *ANachname,
                              bool AFrei) {
            QTest::newRow(AName) << QString(AVorname) << QString(ANachname) << AFrei;
        };
        Zeile("drei Blanks als Vorname", "   ", "Berg", false);
        Zeile("Wort mit Blanks davor und danach", " Anna ", "Berg", true);
        Zeile("Nachname leer", "Anna", "", false);
        Zeile("nur Tab und Steuerzeichen", "Anna", "\t\x01\x1f", false);
    }
    void OkFreigabe() {
        QFETCH(QString, Vorname);
        QFETCH(QString, Nachname);
        QFETCH(bool, Frei);
        QVERIFY(Zeigen());
        QVERIFY(!F->OkKnopf->isEnabled());
        F->VornameEdit->insert(Vorname);
        F->NachnameEdit->insert(Nachname);
        // The button need not follow the text within insert() itself, so this polls until it has
        // the expected state.
        QTRY_COMPARE(F->OkKnopf->isEnabled(), Frei);
        // Enter in a one-line field presses OK, and only while it is enabled.
        QTest::keyClick(F->StrasseEdit, Qt::Key_Return);
        // Accepting hides the dialog, so it is still visible exactly in the rows where OK stays
        // disabled. The record comes back trimmed: " Anna " was put in and "Anna" is expected.
        QCOMPARE(F->isVisible(), !Frei);
        if (Frei)
            QCOMPARE(F->GetNeuDatenRec(), Eintrag(Vorname.trimmed(), Nachname));
    }

    // Each row is checked against a book that already holds Anna Berg with the notes "Notiz". The
    // comparison takes the trimmed texts, so "Anna " and "Notiz\r\n" still count as the same
    // entry. Other notes or another case, as in "anna", make it a different one.
    void PruefungBeiOk_data() {
        QTest::addColumn<TDatenRec>("Eingabe");
        QTest::addColumn<bool>("Angenommen");
        QTest::newRow("bearbeiten ohne Änderung") << Eintrag("Anna", "Berg", "Notiz") << false;
        QTest::newRow("nur ein Blank am Ende mehr") << Eintrag("Anna ", "Berg", "Notiz") << false;
        QTest::newRow("nur eine Leerzeile am Ende der Infos mehr")
            << Eintrag("Anna", "Berg", "Notiz\r\n") << false;
        QTest::newRow("duplizieren mit anderen Infos")
            << Eintrag("Anna", "Berg", "Notiz 2") << true;
        QTest::newRow("Groß- und Kleinschreibung zählt")
            << Eintrag("anna", "Berg", "Notiz") << true;
    }
    void PruefungBeiOk() {
        QFETCH(TDatenRec, Eingabe);
        QFETCH(bool, Angenommen);
        TDaten Buch;
        // The matching entry stands second, so the check has to look beyond the first one to find
        // it.
        Buch.Add(Eintrag("Carl", "Adam"));
        Buch.Add(Eintrag("Anna", "Berg", "Notiz"));
        F->SetNeuDatenRec(Eingabe);
        F->DatenRef = &Buch;
        QVERIFY(Zeigen());
        // Starting in another field makes the later check on VornameEdit prove that the refusal
        // moved the focus.
        F->StrasseEdit->setFocus();
        QTRY_VERIFY(F->OkKnopf->isEnabled());
        QTest::keyClick(F->StrasseEdit, Qt::Key_Return);
        QCOMPARE(F->isVisible(), !Angenommen);
        if (Angenommen) {
            QCOMPARE(F->result(), int(QDialog::Accepted));
            QVERIFY(P->Meldungen.isEmpty());
            return;
        }
        // The list must hold this one text and nothing else, which also rules out a second message
        // box for the same attempt.
        QCOMPARE(P->Texte(), QStringList{EintragExistiert});
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Information);
        QCOMPARE(P->Meldungen[0].Knoepfe, TKnoepfe(TKnopf::Ok));
        QCOMPARE(F->focusWidget(), F->VornameEdit);
        // A refusal leaves the input as typed. In the row with "Anna " the field still holds five
        // characters, blank included, and all five are selected; trimming affects the comparison
        // and the result, not the fields.
        QCOMPARE(F->VornameEdit->selectedText(), Eingabe.Vorname);
        QCOMPARE(F->VornameEdit->text(), Eingabe.Vorname);
        QCOMPARE(F->InfosEdit->Text(), Eingabe.Infos);
    }

    // Feld is an index in the order of Felder(), from 0 for the first name to 8 for the notes.
    // Zeichen is what must be selected after the refusal, and an empty Meldung marks a row that is
    // accepted. The limit lies at U+00FF: ÿ passes, Ł (U+0141) does not.
    void FremdeZeichen_data() {
        QTest::addColumn<int>("Feld");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Zeichen");
        QTest::addColumn<QString>("Meldung");
        const auto Zeile = [](const char *AName, int AFeld, const char *AText, const char *AZeichen,
                              const char *AMeldung) {
            QTest::newRow(AName) << AFeld << QString(AText) << QString(AZeichen)
                                 << QString(AMeldung);
        };
        Zeile("Euro im Ort", 3, "12345 Berlin €", "€",
              "Das Zeichen „€“ (U+20AC) im Feld „Postleitzahl/Ort“ kann in einer "
              "Adressbuchdatei nicht gespeichert werden!");
        Zeile("Ł im Vornamen", 0, "Łukasz", "Ł",
              "Das Zeichen „Ł“ (U+0141) im Feld „Vorname“ kann in einer Adressbuchdatei "
              "nicht gespeichert werden!");
        // The stored text has two characters for a line break, the text cursor counts one. The
        // emoji is at 19 in the stored text (7 + 4 + 8) but at 17 in the editor, so selecting it
        // needs a conversion. It also fills two QChars, yet the message must give the one code
        // point U+1F600.
        Zeile("Zeichen aus zwei Code-Einheiten nach Zeilenumbrüchen in den Infos", 8,
              "Zeile 1\r\n\r\nZeile 3 😀 Ende", "😀",
              "Das Zeichen „😀“ (U+1F600) im Feld „Infos“ kann in einer Adressbuchdatei "
              "nicht gespeichert werden!");
        Zeile("ÿ ist das letzte, das eine Datei hält", 1, "Berg ÿ", "", "");
    }
    void FremdeZeichen() {
        QFETCH(int, Feld);
        QFETCH(QString, Text);
        QFETCH(QString, Zeichen);
        QFETCH(QString, Meldung);
        // The global ::Felder reaches the strings of a record, the inherited Felder() the controls
        // of the dialog. Both use the same order, so one index serves for input and for the focus
        // check.
        TDatenRec Eingabe = Eintrag("Anna", "Berg");
        *::Felder(Eingabe)[Feld] = Text;
        F->SetNeuDatenRec(Eingabe);
        QVERIFY(Zeigen());
        // Calling accept() directly leaves out the button, so there is no need to wait until it is
        // enabled.
        F->accept();
        if (Meldung.isEmpty()) {
            QVERIFY(!F->isVisible());
            QVERIFY(P->Meldungen.isEmpty());
            return;
        }
        QVERIFY(F->isVisible());
        QCOMPARE(P->Texte(), QStringList{Meldung});
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Information);
        QCOMPARE(P->Meldungen[0].Knoepfe, TKnoepfe(TKnopf::Ok));
        QCOMPARE(F->focusWidget(), Felder()[Feld]->Control());
        // Index 8 is the multi-line editor, which has its selection in a text cursor. The other
        // fields are QLineEdits, and the focus check just above makes sure that the cast gets the
        // expected one.
        const QString Markiert = Feld == 8
                                     ? F->InfosEdit->textCursor().selectedText()
                                     : static_cast<QLineEdit *>(F->focusWidget())->selectedText();
        QCOMPARE(Markiert, Zeichen);
    }

    // The modal showing as the entry commands use it.
    void ModalSchliessen_data() {
        // The notes appear only with Esc, because Enter starts a new line there instead of closing
        // the dialog.
        QTest::addColumn<int>("Feld");
        QTest::addColumn<int>("Taste");
        QTest::addColumn<int>("Ergebnis");
        QTest::newRow("Enter in StrasseEdit") << 2 << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Esc in LandEdit") << 4 << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::newRow("Esc in den Infos") << 8 << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void ModalSchliessen() {
        QFETCH(int, Feld);
        QFETCH(int, Taste);
        QFETCH(int, Ergebnis);
        // An empty book, so the Enter row cannot be refused as a duplicate.
        TDaten Buch;
        F->SetNeuDatenRec(Eintrag("Anna", "Berg", "Zeile"));
        F->DatenRef = &Buch;
        QWidget *Control = Felder()[Feld]->Control();
        const int Gezeigt = Modal([&] {
            Control->setFocus();
            QTest::keyClick(Control, Qt::Key(Taste));
        });
        QCOMPARE(Gezeigt, Ergebnis);
        // Closing either way must stop the pending check of the OK button. The texts stay readable
        // afterwards, even after Esc, so a caller has to go by the result and not by the record.
        QVERIFY(!F->OkPruefTimer->isActive());
        QCOMPARE(F->GetNeuDatenRec(), Eintrag("Anna", "Berg", "Zeile"));
    }

    void EnterInDenInfosBeginntZeile() {
        QVERIFY(Zeigen());
        F->InfosEdit->setFocus();
        QTest::keyClicks(F->InfosEdit, "a");
        QTest::keyClick(F->InfosEdit, Qt::Key_Return);
        QTest::keyClicks(F->InfosEdit, "b");
        QVERIFY(F->isVisible());
        // The editor's line break comes back as "\r\n", the form in which notes are stored.
        QCOMPARE(F->GetNeuDatenRec().Infos, QStringLiteral("a\r\nb"));
    }

    void Leeren() {
        TDatenRec Voll;
        for (QString *Text : ::Felder(Voll))
            *Text = QStringLiteral("x");
        F->SetNeuDatenRec(Voll);
        QVERIFY(Zeigen());
        // Puts the focus away from VornameEdit, so that its return there after the click can be
        // seen.
        F->TelefonEdit->setFocus();
        QTRY_VERIFY(F->OkKnopf->isEnabled());
        QTest::mouseClick(F->LeerenKnopf, Qt::LeftButton);
        QVERIFY(F->isVisible());
        for (TTextFeld *Feld : Felder())
            QCOMPARE(Feld->Text(), QString());
        QCOMPARE(F->focusWidget(), F->VornameEdit);
        // Emptying the names takes OK away again, possibly a little later, hence the polling.
        QTRY_VERIFY(!F->OkKnopf->isEnabled());
    }

    // Tab walks every control and comes round again: the notes let Tab through.
    void TabFolgeUndSprache() {
        // Both names are filled in because Tab skips a disabled button, and OkKnopf is one of the
        // expected stops.
        F->SetNeuDatenRec(Eintrag("Anna", "Berg"));
        QVERIFY(Zeigen());
        QCOMPARE(Gesprochen(), QStringList{"Vorname:"});
        // Twelve stops, beginning after VornameEdit, which has the focus on showing, and ending
        // there again.
        const QList<QWidget *> Folge = {F->NachnameEdit, F->StrasseEdit,    F->OrtEdit,
                                        F->LandEdit,     F->TelefonEdit,    F->EmailEdit,
                                        F->InternetEdit, F->InfosEdit,      F->OkKnopf,
                                        F->LeerenKnopf,  F->AbbrechenKnopf, F->VornameEdit};
        QList<QWidget *> Erreicht;
        for (int i = 0; i < Folge.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Erreicht << QApplication::focusWidget();
        }
        QCOMPARE(Erreicht, Folge);
        // Twelve key presses give nine texts: the three buttons send no speech by this route.
        // Gesprochen() returns only what is new, so the "Vorname:" at the end comes from the last
        // Tab and not from the showing.
        QCOMPARE(Gesprochen(),
                 (QStringList{"Nachname:", "Straße/Hausnummer:", "Postleitzahl/Ort:", "Land:",
                              "Telefon/Fax:", "E-Mail:", "Internet:", "Infos:", "Vorname:"}));
        F->OkKnopf->setFocus();
        QTest::keyClick(F->OkKnopf, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), F->InfosEdit);
        QTest::keyClick(F->InfosEdit, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), F->InternetEdit);
        QCOMPARE(Gesprochen(), (QStringList{"Infos:", "Internet:"}));
    }

    // Coming back to the same field from a message box does not speak it again.
    void RueckkehrSprichtNicht() {
        QVERIFY(Zeigen());
        // This call also uses up the speech of the first showing; the empty list below then speaks
        // for the return alone.
        QCOMPARE(Gesprochen(), QStringList{"Vorname:"});
        QVERIFY(AnderesFensterDazwischen(F.get()));
        QCOMPARE(F->focusWidget(), F->VornameEdit);
        QCOMPARE(Gesprochen(), QStringList());
    }

    void NamenUndTasten() {
        // Same order as Felder() and FeldNamen, since one index runs through the three of them.
        const std::array<QLabel *, FeldAnzahl> Labels = {
            F->VornameLabel, F->NachnameLabel, F->StrasseLabel,  F->OrtLabel,  F->LandLabel,
            F->TelefonLabel, F->EmailLabel,    F->InternetLabel, F->InfosLabel};
        QVERIFY(Zeigen());
        for (std::size_t i = 0; i < FeldAnzahl; ++i) {
            QWidget *Control = Felder()[i]->Control();
            const QString Name = FeldNamen[i] + QLatin1Char(':');
            QCOMPARE(QAccessible::queryAccessibleInterface(Control)->text(QAccessible::Name), Name);
            QCOMPARE(Labels[i]->buddy(), Control);
            // Alt with the letter after "&" moves to the field.
            const QString Caption = Labels[i]->text();
            const QChar Taste = Caption.at(Caption.indexOf(QLatin1Char('&')) + 1).toUpper();
            // With the focus on a button before each shortcut, a key that does nothing cannot pass
            // because the field had the focus already.
            F->AbbrechenKnopf->setFocus();
            QTest::keyClick(F->AbbrechenKnopf, Taste.toLatin1(), Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), Control);
        }
        for (QPushButton *Knopf : {F->OkKnopf, F->LeerenKnopf, F->AbbrechenKnopf})
            QVERIFY(
                !QAccessible::queryAccessibleInterface(Knopf)->text(QAccessible::Name).isEmpty());
    }

    void Kontextmenue() {
        // Starts with nothing to paste, whatever an earlier test left in the clipboard.
        QApplication::clipboard()->clear();
        F->SetNeuDatenRec(Eintrag("Anna", "Berg"));
        F->StrasseEdit->SetText(QStringLiteral("Hauptstr. 1"));
        QVERIFY(Zeigen());
        // As the menu does it: the open handler runs before every item.
        const auto Ausloesen = [this](QAction *AAktion) {
            F->FeldMenuePopup();
            QVERIFY(AAktion->isEnabled());
            AAktion->trigger();
        };
        // The states come in the order copy, cut, paste, delete, undo, select all. They are read
        // after the open handler, which brings them up to date with focus, selection and
        // clipboard.
        const auto Frei = [this] {
            F->FeldMenuePopup();
            QList<bool> An;
            for (QAction *A : {F->FeldKopieren, F->FeldAusschneiden, F->FeldEinfuegen,
                               F->FeldLoeschen, F->FeldRueckgaengig, F->FeldAllesMarkieren})
                An << A->isEnabled();
            return An;
        };
        F->StrasseEdit->setFocus();
        F->StrasseEdit->deselect();
        // Without a selection, with an empty clipboard and with text set by the program, which
        // must not count as undoable, only select all is left.
        QCOMPARE(Frei(), (QList<bool>{false, false, false, false, false, true}));

        // Marks "Haupt", the first five characters of "Hauptstr. 1"; cutting leaves "str. 1".
        F->StrasseEdit->setSelection(0, 5);
        QCOMPARE(Frei(), (QList<bool>{true, true, false, true, false, true}));
        Ausloesen(F->FeldAusschneiden);
        QCOMPARE(F->StrasseEdit->text(), QStringLiteral("str. 1"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Haupt"));
        // The cut removed the selection, so copy, cut and delete are off again, while paste and
        // undo have become possible.
        QCOMPARE(Frei(), (QList<bool>{false, false, true, false, true, true}));
        Ausloesen(F->FeldRueckgaengig);
        QCOMPARE(F->StrasseEdit->text(), QStringLiteral("Hauptstr. 1"));

        // The items act on the field with the focus, the notes included.
        F->InfosEdit->setFocus();
        // The notes are empty, so there is nothing to select, and undo is judged by this field
        // alone. Paste stays on because the clipboard still holds "Haupt".
        QCOMPARE(Frei(), (QList<bool>{false, false, true, false, false, false}));
        Ausloesen(F->FeldEinfuegen);
        Ausloesen(F->FeldEinfuegen);
        QCOMPARE(F->InfosEdit->Text(), QStringLiteral("HauptHaupt"));
        Ausloesen(F->FeldAllesMarkieren);
        Ausloesen(F->FeldLoeschen);
        QCOMPARE(F->InfosEdit->Text(), QString());
        QCOMPARE(F->StrasseEdit->text(), QStringLiteral("Hauptstr. 1"));

        // A new showing forgets what could be undone.
        F->hide();
        QVERIFY(Zeigen());
        for (QWidget *Control :
             {static_cast<QWidget *>(F->StrasseEdit), static_cast<QWidget *>(F->InfosEdit)}) {
            Control->setFocus();
            // Index 4 is undo. The notes had two pastes and a deletion behind them before the
            // dialog was hidden.
            QVERIFY(!Frei()[4]);
        }
    }
};

ZW_TEST(TNeuTest);
#include "tst_Neu.moc"
