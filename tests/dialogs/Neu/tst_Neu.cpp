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
const QString EintragExistiert = QStringLiteral("Ein solcher Eintrag existiert bereits!");
}

class TNeuTest : public TNeuTestBasis {
    Q_OBJECT

private slots:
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
        QVERIFY(!F->Button1->isEnabled());
        F->Edit1->insert(Vorname);
        F->Edit2->insert(Nachname);
        QTRY_COMPARE(F->Button1->isEnabled(), Frei);
        // Enter in a one-line field presses OK, and only while it is enabled.
        QTest::keyClick(F->Edit3, Qt::Key_Return);
        QCOMPARE(F->isVisible(), !Frei);
        if (Frei)
            QCOMPARE(F->GetNeuDatenRec(), Eintrag(Vorname.trimmed(), Nachname));
    }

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
        Buch.Add(Eintrag("Carl", "Adam"));
        Buch.Add(Eintrag("Anna", "Berg", "Notiz"));
        F->SetNeuDatenRec(Eingabe);
        F->DatenRef = &Buch;
        QVERIFY(Zeigen());
        F->Edit3->setFocus();
        QTRY_VERIFY(F->Button1->isEnabled());
        QTest::keyClick(F->Edit3, Qt::Key_Return);
        QCOMPARE(F->isVisible(), !Angenommen);
        if (Angenommen) {
            QCOMPARE(F->result(), int(QDialog::Accepted));
            QVERIFY(P->Meldungen.isEmpty());
            return;
        }
        QCOMPARE(P->Texte(), QStringList{EintragExistiert});
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Information);
        QCOMPARE(P->Meldungen[0].Knoepfe, TKnoepfe(TKnopf::Ok));
        QCOMPARE(F->focusWidget(), F->Edit1);
        QCOMPARE(F->Edit1->selectedText(), Eingabe.Vorname);
        QCOMPARE(F->Edit1->text(), Eingabe.Vorname);
        QCOMPARE(F->RichEdit1->Text(), Eingabe.Infos);
    }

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
        TDatenRec Eingabe = Eintrag("Anna", "Berg");
        *::Felder(Eingabe)[Feld] = Text;
        F->SetNeuDatenRec(Eingabe);
        QVERIFY(Zeigen());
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
        const QString Markiert = Feld == 8
                                     ? F->RichEdit1->textCursor().selectedText()
                                     : static_cast<QLineEdit *>(F->focusWidget())->selectedText();
        QCOMPARE(Markiert, Zeichen);
    }

    // The modal showing as the entry commands use it.
    void ModalSchliessen_data() {
        QTest::addColumn<int>("Feld");
        QTest::addColumn<int>("Taste");
        QTest::addColumn<int>("Ergebnis");
        QTest::newRow("Enter in Edit3") << 2 << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Esc in Edit5") << 4 << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::newRow("Esc in den Infos") << 8 << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void ModalSchliessen() {
        QFETCH(int, Feld);
        QFETCH(int, Taste);
        QFETCH(int, Ergebnis);
        TDaten Buch;
        F->SetNeuDatenRec(Eintrag("Anna", "Berg", "Zeile"));
        F->DatenRef = &Buch;
        QWidget *Control = Felder()[Feld]->Control();
        const int Gezeigt = Modal([&] {
            Control->setFocus();
            QTest::keyClick(Control, Qt::Key(Taste));
        });
        QCOMPARE(Gezeigt, Ergebnis);
        QVERIFY(!F->Timer1->isActive());
        QCOMPARE(F->GetNeuDatenRec(), Eintrag("Anna", "Berg", "Zeile"));
    }

    void EnterInDenInfosBeginntZeile() {
        QVERIFY(Zeigen());
        F->RichEdit1->setFocus();
        QTest::keyClicks(F->RichEdit1, "a");
        QTest::keyClick(F->RichEdit1, Qt::Key_Return);
        QTest::keyClicks(F->RichEdit1, "b");
        QVERIFY(F->isVisible());
        QCOMPARE(F->GetNeuDatenRec().Infos, QStringLiteral("a\r\nb"));
    }

    void Leeren() {
        TDatenRec Voll;
        for (QString *Text : ::Felder(Voll))
            *Text = QStringLiteral("x");
        F->SetNeuDatenRec(Voll);
        QVERIFY(Zeigen());
        F->Edit6->setFocus();
        QTRY_VERIFY(F->Button1->isEnabled());
        QTest::mouseClick(F->Button2, Qt::LeftButton);
        QVERIFY(F->isVisible());
        for (TTextFeld *Feld : Felder())
            QCOMPARE(Feld->Text(), QString());
        QCOMPARE(F->focusWidget(), F->Edit1);
        QTRY_VERIFY(!F->Button1->isEnabled());
    }

    // Tab walks every control and comes round again: the notes let Tab through.
    void TabFolgeUndSprache() {
        F->SetNeuDatenRec(Eintrag("Anna", "Berg"));
        QVERIFY(Zeigen());
        QCOMPARE(Gesprochen(), QStringList{"Vorname:"});
        const QList<QWidget *> Folge = {F->Edit2,   F->Edit3,   F->Edit4,   F->Edit5,
                                        F->Edit6,   F->Edit7,   F->Edit8,   F->RichEdit1,
                                        F->Button1, F->Button2, F->Button3, F->Edit1};
        QList<QWidget *> Erreicht;
        for (int i = 0; i < Folge.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Erreicht << QApplication::focusWidget();
        }
        QCOMPARE(Erreicht, Folge);
        QCOMPARE(Gesprochen(),
                 (QStringList{"Nachname:", "Straße/Hausnummer:", "Postleitzahl/Ort:", "Land:",
                              "Telefon/Fax:", "E-Mail:", "Internet:", "Infos:", "Vorname:"}));
        F->Button1->setFocus();
        QTest::keyClick(F->Button1, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), F->RichEdit1);
        QTest::keyClick(F->RichEdit1, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), F->Edit8);
        QCOMPARE(Gesprochen(), (QStringList{"Infos:", "Internet:"}));
    }

    // Coming back to the same field from a message box does not speak it again.
    void RueckkehrSprichtNicht() {
        QVERIFY(Zeigen());
        QCOMPARE(Gesprochen(), QStringList{"Vorname:"});
        QVERIFY(AnderesFensterDazwischen(F.get()));
        QCOMPARE(F->focusWidget(), F->Edit1);
        QCOMPARE(Gesprochen(), QStringList());
    }

    void NamenUndTasten() {
        const std::array<QLabel *, FeldAnzahl> Labels = {
            F->LabelEdit1, F->LabelEdit2, F->LabelEdit3, F->LabelEdit4, F->LabelEdit5,
            F->LabelEdit6, F->LabelEdit7, F->LabelEdit8, F->LabelRe1};
        QVERIFY(Zeigen());
        for (std::size_t i = 0; i < FeldAnzahl; ++i) {
            QWidget *Control = Felder()[i]->Control();
            const QString Name = FeldNamen[i] + QLatin1Char(':');
            QCOMPARE(QAccessible::queryAccessibleInterface(Control)->text(QAccessible::Name), Name);
            QCOMPARE(Labels[i]->buddy(), Control);
            // Alt with the letter after "&" moves to the field.
            const QString Caption = Labels[i]->text();
            const QChar Taste = Caption.at(Caption.indexOf(QLatin1Char('&')) + 1).toUpper();
            F->Button3->setFocus();
            QTest::keyClick(F->Button3, Taste.toLatin1(), Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), Control);
        }
        for (QPushButton *Knopf : {F->Button1, F->Button2, F->Button3})
            QVERIFY(
                !QAccessible::queryAccessibleInterface(Knopf)->text(QAccessible::Name).isEmpty());
    }

    void Kontextmenue() {
        QApplication::clipboard()->clear();
        F->SetNeuDatenRec(Eintrag("Anna", "Berg"));
        F->Edit3->SetText(QStringLiteral("Hauptstr. 1"));
        QVERIFY(Zeigen());
        // As the menu does it: the open handler runs before every item.
        const auto Ausloesen = [this](QAction *AAktion) {
            F->PuMenu1Popup();
            QVERIFY(AAktion->isEnabled());
            AAktion->trigger();
        };
        const auto Frei = [this] {
            F->PuMenu1Popup();
            QList<bool> An;
            for (QAction *A : {F->Pu1Kopieren, F->Pu1Ausschneiden, F->Pu1Einfuegen, F->Pu1Loeschen,
                               F->Pu1Rueckgaengig, F->Pu1AllesMarkieren})
                An << A->isEnabled();
            return An;
        };
        F->Edit3->setFocus();
        F->Edit3->deselect();
        QCOMPARE(Frei(), (QList<bool>{false, false, false, false, false, true}));

        F->Edit3->setSelection(0, 5);
        QCOMPARE(Frei(), (QList<bool>{true, true, false, true, false, true}));
        Ausloesen(F->Pu1Ausschneiden);
        QCOMPARE(F->Edit3->text(), QStringLiteral("str. 1"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Haupt"));
        QCOMPARE(Frei(), (QList<bool>{false, false, true, false, true, true}));
        Ausloesen(F->Pu1Rueckgaengig);
        QCOMPARE(F->Edit3->text(), QStringLiteral("Hauptstr. 1"));

        // The items act on the field with the focus, the notes included.
        F->RichEdit1->setFocus();
        QCOMPARE(Frei(), (QList<bool>{false, false, true, false, false, false}));
        Ausloesen(F->Pu1Einfuegen);
        Ausloesen(F->Pu1Einfuegen);
        QCOMPARE(F->RichEdit1->Text(), QStringLiteral("HauptHaupt"));
        Ausloesen(F->Pu1AllesMarkieren);
        Ausloesen(F->Pu1Loeschen);
        QCOMPARE(F->RichEdit1->Text(), QString());
        QCOMPARE(F->Edit3->text(), QStringLiteral("Hauptstr. 1"));

        // A new showing forgets what could be undone.
        F->hide();
        QVERIFY(Zeigen());
        for (QWidget *Control :
             {static_cast<QWidget *>(F->Edit3), static_cast<QWidget *>(F->RichEdit1)}) {
            Control->setFocus();
            QVERIFY(!Frei()[4]);
        }
    }
};

ZW_TEST(TNeuTest);
#include "tst_Neu.moc"
