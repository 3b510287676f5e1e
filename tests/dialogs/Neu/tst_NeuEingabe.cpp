// What the entry dialog takes in and hands back: the texts exactly as put in, trimmed on the way
// out, and the limits for typing and pasting that leave a longer text from a file whole.

#include "NeuFixture.h"
#include "TestRegister.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {
// Notes of ALaenge stored characters in lines of 100, as a long text usually comes; one endless
// line would make the text layout, not the dialog, the slow part of these tests.
QString Infos(int ALaenge) {
    const QString Zeile = QString(98, QLatin1Char('x')) + QStringLiteral("\r\n");
    return Zeile.repeated(ALaenge / 100) + QString(ALaenge % 100, QLatin1Char('x'));
}
} // namespace

class TNeuEingabeTest : public TNeuTestBasis {
    Q_OBJECT

private slots:
    void Trimmen_data() {
        QTest::addColumn<int>("Feld");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Gespeichert");
        const auto Zeile = [](const char *AName, int AFeld, const char *AText,
                              const char *AGespeichert) {
            QTest::newRow(AName) << AFeld << QString(AText) << QString(AGespeichert);
        };
        Zeile("Blanks um den Vornamen", 0, " Anna ", "Anna");
        Zeile("Tab, Steuerzeichen und Zeilenende um die Webadresse", 7, "\t\x1fwww.berg.de \r\n",
              "www.berg.de");
        Zeile("Tab und Zeilenumbruch im Innern bleiben", 2, " Hauptstr.\t1\r\nHof ",
              "Hauptstr.\t1\r\nHof");
        Zeile("geschütztes Leerzeichen ist kein Steuerzeichen", 5, "\u00a0030 1234\u00a0",
              "\u00a0030 1234\u00a0");
        Zeile("zwei Leerzeilen am Ende der Infos", 8, "Zeile 1\r\n\r\n\r\n", "Zeile 1");
        Zeile("Infos beginnen mit Leerzeile und Blanks", 8, "\r\n  Zeile 2 \t", "\r\n  Zeile 2");
        Zeile("Leerzeile in den Infos", 8, "a\r\n\r\n\tb", "a\r\n\r\n\tb");
    }
    void Trimmen() {
        QFETCH(int, Feld);
        QFETCH(QString, Text);
        QFETCH(QString, Gespeichert);
        TDatenRec Eingabe;
        Eingabe.Akt = false;
        *::Felder(Eingabe)[Feld] = Text;
        F->SetNeuDatenRec(Eingabe);
        QCOMPARE(Felder()[Feld]->Text(), Text);
        TDatenRec Erwartet;
        *::Felder(Erwartet)[Feld] = Gespeichert;
        const TDatenRec Ergebnis = F->GetNeuDatenRec();
        QCOMPARE(Ergebnis, Erwartet);
        QVERIFY(Ergebnis.Akt);
    }

    // A first name of 200 characters from a file is shown and kept whole; typing, pasting or
    // undoing never makes it longer, and emptying the dialog brings the limit of 150 back.
    void LangerNameAusDatei() {
        const QString Lang(200, QLatin1Char('a'));
        F->SetNeuDatenRec(Eintrag(Lang, "Berg"));
        QVERIFY(Zeigen());
        QCOMPARE(F->VornameEdit->text(), Lang);
        QCOMPARE(F->GetNeuDatenRec().Vorname, Lang);
        F->VornameEdit->end(false);
        QTest::keyClicks(F->VornameEdit, "b");
        QCOMPARE(F->VornameEdit->text(), Lang);
        QTest::keyClick(F->VornameEdit, Qt::Key_Backspace);
        QTest::keyClicks(F->VornameEdit, "b");
        QCOMPARE(F->VornameEdit->text(), Lang.left(199));
        F->VornameEdit->undo();
        QCOMPARE(F->VornameEdit->text(), Lang);

        QApplication::clipboard()->setText(QString(200, QLatin1Char('x')));
        F->NachnameEdit->selectAll();
        F->NachnameEdit->paste();
        QCOMPARE(F->NachnameEdit->text(), QString(150, QLatin1Char('x')));
        F->ClearText();
        F->VornameEdit->paste();
        QCOMPARE(F->VornameEdit->text(), QString(150, QLatin1Char('x')));
    }

    void InfosGrenzeBeimEinfuegen_data() {
        QTest::addColumn<QString>("Vorher");
        QTest::addColumn<QString>("Ablage");
        QTest::addColumn<QString>("Danach");
        const QString X = Infos(65530);
        QTest::newRow("passt genau") << X << "abcde" << X + "abcde";
        QTest::newRow("Rest fällt weg") << X << "abcdefghij" << X + "abcde";
        QTest::newRow("Zeilenumbruch zählt zwei") << X << "abc\r\nde" << X + "abc\r\n";
        QTest::newRow("Umbruch passt nicht mehr halb") << X << "abcd\r\ne" << X + "abcd";
        QTest::newRow("Zeichen aus zwei Code-Einheiten wird nicht zerteilt")
            << X << "abcd😀" << X + "abcd";
        QTest::newRow("längerer Text aus Datei nimmt nichts mehr")
            << Infos(70000) << "abc" << Infos(70000);
    }
    void InfosGrenzeBeimEinfuegen() {
        QFETCH(QString, Vorher);
        QFETCH(QString, Ablage);
        QFETCH(QString, Danach);
        F->SetNeuDatenRec(Eintrag("Anna", "Berg", Vorher));
        QVERIFY(Zeigen());
        QCOMPARE(F->InfosEdit->Text(), Vorher);
        F->InfosEdit->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(Ablage);
        F->InfosEdit->paste();
        QCOMPARE(F->InfosEdit->Text(), Danach);
        // Undo takes the paste back as one step, never leaving more than fits.
        F->InfosEdit->undo();
        QCOMPARE(F->InfosEdit->Text(), Vorher);
    }

    void InfosGrenzeBeimTippen() {
        const QString X = Infos(65532);
        F->SetNeuDatenRec(Eintrag("Anna", "Berg", X));
        QVERIFY(Zeigen());
        F->InfosEdit->setFocus();
        F->InfosEdit->moveCursor(QTextCursor::End);
        QTest::keyClicks(F->InfosEdit, "a");
        QTest::keyClick(F->InfosEdit, Qt::Key_Return);
        QCOMPARE(F->InfosEdit->Text(), X + "a\r\n");
        QTest::keyClicks(F->InfosEdit, "b");
        QTest::keyClick(F->InfosEdit, Qt::Key_Return);
        QCOMPARE(F->InfosEdit->Text(), X + "a\r\n");
        // Room made by deleting can be typed into again.
        QTest::keyClick(F->InfosEdit, Qt::Key_Backspace);
        QTest::keyClicks(F->InfosEdit, "bc");
        QCOMPARE(F->InfosEdit->Text(), X + "abc");
    }
};

ZW_TEST(TNeuEingabeTest);
#include "tst_NeuEingabe.moc"
