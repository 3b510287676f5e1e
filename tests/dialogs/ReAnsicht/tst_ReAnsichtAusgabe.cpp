// What leaves the viewer: the saved files in the three file types, and the printed pages.

#include "ReAnsichtFixture.h"
#include "TestRegister.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {
const QString Text = QStringLiteral("Anna Bär\r\n€ 5\fŁódź");

// The number of pages in a PDF file that Qt wrote.
int Seiten(const QByteArray &APdf) {
    static const QRegularExpression Seite(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(APdf).count(Seite));
}
} // namespace

class TReAnsichtAusgabeTest : public TReAnsichtTestBasis {
    Q_OBJECT

private slots:
    void SpeichernInDenDreiDateitypen() {
        QVERIFY(Zeigen(Text));
        const QString Rtf = Dir.filePath(QStringLiteral("d.rtf"));
        const QString Ansi = Dir.filePath(QStringLiteral("d.txt"));
        const QString Unicode = Dir.filePath(QStringLiteral("u.rtf"));
        // The file type decides the format, not the extension.
        P->DateiAntworten = {TDateiWahl{Rtf, 1}, TDateiWahl{Ansi, 2}, TDateiWahl{Unicode, 3}};
        F->Button2->click();
        F->Button2->click();
        F->Button2->click();

        const QByteArray RtfInhalt = Lesen(Rtf);
        QVERIFY2(RtfInhalt.startsWith("{\\rtf1\\ansi\\ansicpg1252"), RtfInhalt.constData());
        QVERIFY(RtfInhalt.contains("\\fcharset0 DejaVu Sans;}"));
        QVERIFY(RtfInhalt.contains("\\red0\\green0\\blue128;"));
        QVERIFY(RtfInhalt.contains(
            "\\fs24\\cf1 Anna B\\'e4r\\par\r\n\\'80 5\\page \\u321?\\'f3d\\u378?}"));
        QCOMPARE(Lesen(Ansi), QByteArray("Anna B\xE4r\r\n\x80 5\x0C?\xF3"
                                         "d?\r\n"));
        const QByteArray UnicodeInhalt = Lesen(Unicode);
        QVERIFY(UnicodeInhalt.startsWith("\xFF\xFE"));
        QCOMPARE(
            QString::fromUtf16(reinterpret_cast<const char16_t *>(UnicodeInhalt.constData() + 2),
                               (UnicodeInhalt.size() - 2) / 2),
            Text + QStringLiteral("\r\n"));

        // Set up once, and the last choice comes back in the next showing of the dialog.
        QCOMPARE(P->Dialoge.size(), 3);
        const TDateiDialog &Erster = P->Dialoge[0];
        QCOMPARE(Erster.Art, TDateiDialog::Speichern);
        QCOMPARE(Erster.DefaultExt, QStringLiteral("RTF"));
        QCOMPARE(Erster.Filter,
                 QStringLiteral("Rich Text Format (*.RTF)|*.RTF|Textdokument (*.TXT)|"
                                "*.TXT|Unicode-Textdokument (*.TXT)|*.TXT|"));
        QCOMPARE(Erster.FilterIndex, 1);
        QVERIFY(Erster.UeberschreibFrage);
        QCOMPARE(P->Dialoge[2].FileName, Ansi);
        QCOMPARE(P->Dialoge[2].FilterIndex, 2);
        QVERIFY(P->Meldungen.isEmpty());
    }

    void FokusNachDemSpeichern() {
        QVERIFY(Zeigen(Text));
        P->DateiAntworten = {TDateiWahl{Dir.filePath(QStringLiteral("a.txt")), 2}, std::nullopt};
        F->Button2->setFocus();
        F->Button2->click();
        QCOMPARE(QApplication::focusWidget(), F->Button2);
        F->RichEdit1->setFocus();
        QTest::keyClick(F->RichEdit1, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(P->Dialoge.size(), 2);
        QCOMPARE(QApplication::focusWidget(), F->RichEdit1);
        QCOMPARE(F->RichEdit1->toPlainText(), QString(Text).replace(QLatin1String("\r\n"), "\n"));
    }

    void SpeichernInFehlendenOrdner() {
        QVERIFY(Zeigen(Text));
        const QString Pfad = Dir.filePath(QStringLiteral("fehlt/d.txt"));
        P->DateiAntworten = {TDateiWahl{Pfad, 2}};
        F->Button2->click();
        QCOMPARE(P->Meldungen.size(), 1);
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Fehler);
        QCOMPARE(P->Meldungen[0].Text,
                 QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden!")
                     .arg(QDir::toNativeSeparators(Pfad)));
        QVERIFY(F->isVisible());
        QVERIFY(F->RichEdit1->toPlainText().startsWith(QStringLiteral("Anna Bär")));
    }

    void DruckenOhneDrucker() {
        QVERIFY(Zeigen(Text));
        F->DruckerDa = false;
        F->Button1->click();
        QCOMPARE(P->Texte(), QStringList({"Es ist kein Drucker installiert!"}));
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Information);
        QCOMPARE(F->DruckDialoge, 0);
    }

    void DruckenSeitenFolgenDenSeitenumbruechen_data() {
        const QString FF = QString(QChar(12));
        QTest::addColumn<QString>("Inhalt");
        QTest::addColumn<int>("Anzahl");
        QTest::newRow("no page break") << QStringLiteral("eins\nzwei") << 1;
        QTest::newRow("two sections") << QStringLiteral("eins") + FF + "zwei" << 2;
        QTest::newRow("adjacent breaks leave an empty page")
            << QStringLiteral("eins") + FF + FF + "drei" << 3;
        QTest::newRow("a break at the end starts no page") << QStringLiteral("eins") + FF << 1;
        QTest::newRow("a full page continues on the next")
            << QStringLiteral("Zeile\n").repeated(200) + FF + "Ende" << -1;
    }
    void DruckenSeitenFolgenDenSeitenumbruechen() {
        QFETCH(QString, Inhalt);
        QFETCH(int, Anzahl);
        QVERIFY(Zeigen(Inhalt));
        F->PdfDatei = Dir.filePath(QStringLiteral("druck.pdf"));
        QFile::remove(F->PdfDatei);
        F->Button1->setFocus();
        F->Button1->click();
        QCOMPARE(F->DruckDialoge, 1);
        const QByteArray Pdf = Lesen(F->PdfDatei);
        if (Anzahl > 0)
            QCOMPARE(Seiten(Pdf), Anzahl);
        else
            QVERIFY2(Seiten(Pdf) >= 3, qPrintable(QString::number(Seiten(Pdf))));
        // The job is named after the window; Qt writes the title in UTF-16.
        const QString Titel = QStringLiteral("Drucke Details des markierten Eintrags");
        QByteArray Utf16Be("\xFE\xFF");
        for (const QChar Zeichen : Titel)
            Utf16Be.append(char(Zeichen.unicode() >> 8)).append(char(Zeichen.unicode() & 0xFF));
        QVERIFY(Pdf.contains(Utf16Be));
        QCOMPARE(QApplication::focusWidget(), F->RichEdit1);
    }

    void DruckdialogAbgebrochen() {
        QVERIFY(Zeigen(Text));
        F->Button1->click();
        QCOMPARE(F->DruckDialoge, 1);
        QVERIFY(P->Meldungen.isEmpty());
        QCOMPARE(QApplication::focusWidget(), F->RichEdit1);
    }

    void DruckenPerTaste() {
        QVERIFY(Zeigen(Text));
        QTest::keyClick(F->RichEdit1, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(F->DruckDialoge, 1);
    }
};
ZW_TEST(TReAnsichtAusgabeTest);

#include "tst_ReAnsichtAusgabe.moc"
