// What leaves the viewer: the saved files in the three file types, and the printed pages.

#include "OhneRootRechte.h"
#include "ReAnsichtFixture.h"
#include "TestRegister.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Lets QVariant carry a TKnopf, which the test data's column of that type needs.
Q_DECLARE_METATYPE(TKnopf)

namespace {
// Mixes characters inside Windows-1252 (ä, €, ó) with ones outside it (Ł, ź), and has a line end
// and a form feed, so one text exercises each conversion. The form feed also makes it two printed
// pages.
const QString Text = QStringLiteral("Anna Bär\r\n€ 5\fŁódź");

// Gives the byte order mark FF FE and then each UTF-16 unit with its low byte first: "€", U+20AC,
// becomes AC 20.
QByteArray Utf16Le(const QString &AText) {
    QByteArray Bytes("\xFF\xFE", 2);
    for (const QChar Zeichen : AText)
        Bytes.append(char(Zeichen.unicode() & 0xFF)).append(char(Zeichen.unicode() >> 8));
    return Bytes;
}

// The number of pages in a PDF file that Qt wrote.
int Seiten(const QByteArray &APdf) {
    // The lookahead skips the "/Type /Pages" nodes, which group pages and are no page themselves.
    // Latin-1 maps each byte to one character, so binary data in the file does no harm. An
    // unreadable file arrives as an empty array and counts as 0 pages.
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
        // Three clicks for the three queued answers, in that order: RTF, text, Unicode text.
        F->SpeichernKnopf->click();
        F->SpeichernKnopf->click();
        F->SpeichernKnopf->click();

        const QByteArray RtfInhalt = Lesen(Rtf);
        QVERIFY2(RtfInhalt.startsWith("{\\rtf1\\ansi\\ansicpg1252"), RtfInhalt.constData());
        // The font and colour come from init: darkBlue is red 0, green 0, blue 128, and \fs counts
        // half points, so 12 points are written as 24.
        QVERIFY(RtfInhalt.contains("\\fcharset0 DejaVu Sans;}"));
        QVERIFY(RtfInhalt.contains("\\red0\\green0\\blue128;"));
        QVERIFY(RtfInhalt.contains(
            "\\fs24\\cf1 Anna B\\'e4r\\par\r\n\\'80 5\\page \\u321?\\'f3d\\u378?}"));
        // Ł and ź have no byte in Windows-1252 and come out as "?". The file ends with a line end
        // that the text itself lacks. The literal is split after \xF3 because the following "d"
        // would be read as a further hex digit.
        QCOMPARE(Lesen(Ansi), QByteArray("Anna B\xE4r\r\n\x80 5\x0C?\xF3"
                                         "d?\r\n"));
        const QByteArray UnicodeInhalt = Lesen(Unicode);
        QVERIFY(UnicodeInhalt.startsWith("\xFF\xFE"));
        // Skips the two bytes of the byte order mark and halves the rest, as the length is counted
        // in 16-bit units.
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
        // The third dialog was opened after the second save, so it offers that save's file and
        // type 2.
        QCOMPARE(P->Dialoge[2].FileName, Ansi);
        QCOMPARE(P->Dialoge[2].FilterIndex, 2);
        QVERIFY(P->Meldungen.isEmpty());
    }

    // Every character typed reaches the file: a no-break space, a line separator (Shift+Enter)
    // and U+0080, what a book of an older version holds for the Windows byte of "€".
    void SpeichernBehaeltJedesZeichen_data() {
        QTest::addColumn<int>("Typ");
        QTest::addColumn<QByteArray>("Inhalt");
        // Just the end of the file is given here, because the RTF header before it depends on font
        // and colours.
        QTest::newRow("RTF") << 1 << QByteArray("\\cf1 a\\'a0b\\line c\\'80\\par\r\nd}\r\n");
        // The line separator has no byte in Windows-1252 and becomes "?", while U+00A0 and U+0080
        // keep their values as single bytes. The split keeps "b" out of the hex escape.
        QTest::newRow("text") << 2
                              << QByteArray("a\xA0"
                                            "b?c\x80\r\nd\r\n");
        QTest::newRow("Unicode text")
            << 3 << Utf16Le(QStringLiteral("a\u00A0b\u2028c\u0080\r\nd\r\n"));
    }
    void SpeichernBehaeltJedesZeichen() {
        QFETCH(int, Typ);
        QFETCH(QByteArray, Inhalt);
        QVERIFY(Zeigen(QStringLiteral("a\u00A0b\u2028c\u0080\nd")));
        const QString Pfad = Dir.filePath(QStringLiteral("zeichen"));
        P->DateiAntworten = {TDateiWahl{Pfad, Typ}};
        F->SpeichernKnopf->click();
        // The hex dump makes a difference in invisible characters readable when the check fails.
        QVERIFY2(Lesen(Pfad).endsWith(Inhalt), Lesen(Pfad).toHex(' ').constData());
        // The two plain types have no header that varies, so their files must match from the first
        // byte, byte order mark included.
        if (Typ != 1)
            QCOMPARE(Lesen(Pfad), Inhalt);
    }

    void FokusNachDemSpeichern() {
        QVERIFY(Zeigen(Text));
        // The second answer is empty and cancels the dialog, so the focus is checked after a save
        // and after a cancel.
        P->DateiAntworten = {TDateiWahl{Dir.filePath(QStringLiteral("a.txt")), 2}, std::nullopt};
        F->SpeichernKnopf->setFocus();
        F->SpeichernKnopf->click();
        QCOMPARE(QApplication::focusWidget(), F->SpeichernKnopf);
        F->DetailsText->setFocus();
        QTest::keyClick(F->DetailsText, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(P->Dialoge.size(), 2);
        QCOMPARE(QApplication::focusWidget(), F->DetailsText);
        // The text widget gives each line end back as a single line feed, so the sample is
        // converted before the comparison. It also shows that saving left the text unchanged.
        QCOMPARE(F->DetailsText->toPlainText(), QString(Text).replace(QLatin1String("\r\n"), "\n"));
    }

    void SpeichernInFehlendenOrdner() {
        QVERIFY(Zeigen(Text));
        // The folder "fehlt" is never created, so the file cannot be opened for writing.
        const QString Pfad = Dir.filePath(QStringLiteral("fehlt/d.txt"));
        P->DateiAntworten = {TDateiWahl{Pfad, 2}};
        F->SpeichernKnopf->click();
        QCOMPARE(P->Meldungen.size(), 1);
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Fehler);
        QCOMPARE(P->Meldungen[0].Text,
                 QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden!")
                     .arg(QDir::toNativeSeparators(Pfad)));
        // After a failed save the viewer stays open with its text, so the user can try another
        // place.
        QVERIFY(F->isVisible());
        QVERIFY(F->DetailsText->toPlainText().startsWith(QStringLiteral("Anna Bär")));
    }

    // A write-protected file is refused by the dialog, which then takes the next name.
    void SchreibgeschuetztAbgelehnt() {
        // Root may write to read-only files, which would defeat the test. If the rights cannot be
        // dropped it is skipped with the reason.
        TOhneRootRechte Rechte;
        if (!Rechte.Wirksam())
            QSKIP(qPrintable(Rechte.Grund()));
        // A folder of its own, made after the rights were dropped, as the fixture's Dir was made
        // before that. Being declared later, it is also removed before Rechte ends.
        QTemporaryDir Eigen;
        QVERIFY(Eigen.isValid());
        const QString Fest = Eigen.filePath(QStringLiteral("fest.txt"));
        const QString Frei = Eigen.filePath(QStringLiteral("frei.txt"));
        QFile Alt(Fest);
        QVERIFY(Alt.open(QIODevice::WriteOnly) && Alt.write("alt") == 3);
        Alt.close();
        QVERIFY(QFile::setPermissions(Fest, QFile::ReadOwner));
        QVERIFY(Zeigen(Text));
        // Both names answer a single click: the first is refused with a message, the second is
        // taken.
        P->DateiAntworten = {TDateiWahl{Fest, 2}, TDateiWahl{Frei, 2}};
        F->SpeichernKnopf->click();
        QCOMPARE(P->Texte(), QStringList{SchreibgeschuetztText(Fest)});
        QCOMPARE(Lesen(Fest), QByteArray("alt"));
        QVERIFY(QFile::exists(Frei));
    }

    // Without a printer the text can go to a PDF file, which needs no printer.
    void DruckenOhneDrucker_data() {
        QTest::addColumn<TKnopf>("Antwort");
        QTest::addColumn<QString>("Datei"); // empty: the file dialog is cancelled
        QTest::addColumn<int>("Anzahl");    // pages written, 0: no file
        QTest::addColumn<QStringList>("Fehler");
        QTest::newRow("declined") << TKnopf::Nein << QString() << 0 << QStringList();
        QTest::newRow("file dialog cancelled") << TKnopf::Ja << QString() << 0 << QStringList();
        // The sample text has one form feed, hence two pages.
        QTest::newRow("to a PDF file") << TKnopf::Ja << "druck.pdf" << 2 << QStringList();
        QTest::newRow("folder missing")
            << TKnopf::Ja << "fehlt/druck.pdf" << 0
            << QStringList{"Die Datei \"%1\" konnte nicht gespeichert werden!"};
    }
    void DruckenOhneDrucker() {
        QFETCH(TKnopf, Antwort);
        QFETCH(QString, Datei);
        QFETCH(int, Anzahl);
        QFETCH(QStringList, Fehler);
        QVERIFY(Zeigen(Text));
        F->DruckerDa = false;
        // With an empty Datei this is the folder itself, which cannot be read as a file, so the
        // page count below comes out as 0.
        const QString Pfad = Dir.filePath(Datei);
        P->Antworten = {Antwort};
        // A file answer is queued just where the file dialog is expected, after Yes; after No that
        // dialog must not appear.
        if (Antwort == TKnopf::Ja)
            P->DateiAntworten = {Datei.isEmpty() ? std::nullopt
                                                 : std::optional(TDateiWahl{Pfad, 1})};
        F->DruckenKnopf->setFocus();
        F->DruckenKnopf->click();

        QStringList Texte = {"Es ist kein Drucker installiert!\r\nSoll der Text in eine "
                             "PDF-Datei gedruckt werden?"};
        for (const QString &Meldung : Fehler)
            Texte << Meldung.arg(QDir::toNativeSeparators(Pfad));
        QCOMPARE(P->Texte(), Texte);
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Bestaetigung);
        // Writing the PDF bypasses the print dialog, so DruckerWaehlen is not called even when
        // pages are produced.
        QCOMPARE(F->DruckDialoge, 0);
        QCOMPARE(P->Dialoge.size(), Antwort == TKnopf::Ja ? 1 : 0);
        if (Antwort == TKnopf::Ja) {
            QCOMPARE(P->Dialoge[0].Art, TDateiDialog::Speichern);
            QCOMPARE(P->Dialoge[0].Filter, QStringLiteral("PDF-Dokument (*.PDF)|*.PDF"));
            QVERIFY(P->Dialoge[0].UeberschreibFrage);
        }
        QCOMPARE(Seiten(Lesen(Pfad)), Anzahl);
        // Printing moves the focus from the button to the text, also when it was declined or
        // failed, whereas saving leaves it where it was.
        QCOMPARE(QApplication::focusWidget(), F->DetailsText);
    }

    void DruckenSeitenFolgenDenSeitenumbruechen_data() {
        const QString FF = QString(QChar(12));
        QTest::addColumn<QString>("Inhalt");
        QTest::addColumn<int>("Anzahl");
        QTest::newRow("no page break") << QStringLiteral("eins\nzwei") << 1;
        QTest::newRow("two sections") << QStringLiteral("eins") + FF + "zwei" << 2;
        // The two breaks enclose an empty section, which still gets a page: "eins", nothing,
        // "drei".
        QTest::newRow("adjacent breaks leave an empty page")
            << QStringLiteral("eins") + FF + FF + "drei" << 3;
        QTest::newRow("a break at the end starts no page") << QStringLiteral("eins") + FF << 1;
        // -1 stands for at least three pages: the 200 lines need two or more, and "Ende" starts
        // another. The exact number depends on the font and page size.
        QTest::newRow("a full page continues on the next")
            << QStringLiteral("Zeile\n").repeated(200) + FF + "Ende" << -1;
    }
    void DruckenSeitenFolgenDenSeitenumbruechen() {
        QFETCH(QString, Inhalt);
        QFETCH(int, Anzahl);
        QVERIFY(Zeigen(Inhalt));
        // A path here makes DruckerWaehlen accept and send the output to this file.
        F->PdfDatei = Dir.filePath(QStringLiteral("druck.pdf"));
        // Dir outlives the single data row, so without this the PDF of the row before could be
        // counted when nothing was printed.
        QFile::remove(F->PdfDatei);
        F->DruckenKnopf->setFocus();
        F->DruckenKnopf->click();
        QCOMPARE(F->DruckDialoge, 1);
        const QByteArray Pdf = Lesen(F->PdfDatei);
        if (Anzahl > 0)
            QCOMPARE(Seiten(Pdf), Anzahl);
        else
            QVERIFY2(Seiten(Pdf) >= 3, qPrintable(QString::number(Seiten(Pdf))));
        // The job is named after the window; Qt writes the title in UTF-16.
        const QString Titel = QStringLiteral("Drucke Details des markierten Eintrags");
        // Here the high byte comes first, after the mark FE FF: "D" is written as 00 44.
        QByteArray Utf16Be("\xFE\xFF");
        for (const QChar Zeichen : Titel)
            Utf16Be.append(char(Zeichen.unicode() >> 8)).append(char(Zeichen.unicode() & 0xFF));
        QVERIFY(Pdf.contains(Utf16Be));
        QCOMPARE(QApplication::focusWidget(), F->DetailsText);
    }

    void DruckdialogAbgebrochen() {
        QVERIFY(Zeigen(Text));
        // PdfDatei is empty in a fresh viewer, so DruckerWaehlen counts the call and returns
        // false, as a cancelled dialog would.
        F->DruckenKnopf->click();
        QCOMPARE(F->DruckDialoge, 1);
        QVERIFY(P->Meldungen.isEmpty());
        QCOMPARE(QApplication::focusWidget(), F->DetailsText);
    }

    void DruckenPerTaste() {
        QVERIFY(Zeigen(Text));
        // The dialog is cancelled here too; the count alone shows that the key reached the print
        // command.
        QTest::keyClick(F->DetailsText, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(F->DruckDialoge, 1);
    }
};
ZW_TEST(TReAnsichtAusgabeTest);

#include "tst_ReAnsichtAusgabe.moc"
