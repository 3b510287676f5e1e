/*
 * Saves short texts as ANSI, Unicode or RTF and compares the resulting file byte for byte with
 * what the table expects. Most tests go through one helper that writes a file in a shared
 * temporary folder and reads it back, so each save there replaces the one before. The tests for a
 * full disk and a missing folder call SpeichereText directly, because they look at its result and
 * at what is left in the folder.
 */
#include "Kindprozess.h"
#include "SpeichereText.h"
#include "TestRegister.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Lets the test tables hold the format as a column and QFETCH read it back.
Q_DECLARE_METATYPE(TTextFormat)

namespace {
// The header of an RTF file in 12-point DejaVu Sans, plain, black, up to the first character.
const QByteArray RtfKopf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 "
                           "DejaVu Sans;}}{\\colortbl;\\red0\\green0\\blue0;}\r\n"
                           "\\pard\\plain\\f0\\fs24\\cf1 ";

// Writes the mark FF FE and then each code unit low byte first: € (U+20AC) becomes AC 20. The loop
// ends at the terminating zero, so a text with a NUL inside would be cut there.
QByteArray Utf16(const char16_t *AText) {
    QByteArray Bytes("\xFF\xFE", 2);
    for (const char16_t *Z = AText; *Z; ++Z)
        Bytes.append(char(*Z & 0xFF)).append(char(*Z >> 8));
    return Bytes;
}
} // namespace

class TSpeichereTextTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

    // A failed save or read comes back as a text in angle brackets that no row expects, so
    // QCOMPARE fails and shows which of the two steps went wrong.
    QByteArray Gespeichert(const QString &AText, TTextFormat AFormat,
                           const std::optional<TRtfSchrift> &ASchrift = std::nullopt) {
        const QString Pfad = Dir.filePath(QStringLiteral("text"));
        if (!SpeichereText(Pfad, AText, AFormat, ASchrift))
            return "<nicht gespeichert>";
        QFile Datei(Pfad);
        return Datei.open(QIODevice::ReadOnly) ? Datei.readAll() : QByteArray("<nicht lesbar>");
    }

private slots:
    void Formate_data() {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<TTextFormat>("Format");
        QTest::addColumn<QByteArray>("Inhalt");

        // Holds CR LF, a lone CR and a lone LF, each of which counts as one line end, and a last
        // line without any. ANSI and Unicode add the missing CR LF at the end; RTF does not add a
        // \par. Ł is not in code page 1252, while € is, as byte 80.
        const QString Gemischt = QStringLiteral("ä€\f\r\nx\ry\nŁ");
        QTest::newRow("ANSI: line ends unified, missing character as ?")
            << Gemischt << tfAnsi << QByteArray("\xE4\x80\x0C\r\nx\r\ny\r\n?\r\n");
        QTest::newRow("Unicode: byte-order mark, two bytes a character")
            << Gemischt << tfUnicode << Utf16(u"ä€\f\r\nx\r\ny\r\nŁ\r\n");
        QTest::newRow("RTF: code page escapes, page break, paragraphs, Unicode escape")
            << Gemischt << tfRtf
            << RtfKopf + "\\'e4\\'80\\page \\par\r\nx\\par\r\ny\\par\r\n\\u321?}\r\n";

        const QString Zeichen = QStringLiteral("{a\\b}\tz😀\r\n");
        QTest::newRow("ANSI: a character beyond the BMP is one ?")
            << Zeichen << tfAnsi << QByteArray("{a\\b}\tz?\r\n");
        QTest::newRow("RTF: own signs, tab, surrogates, final line end")
            << Zeichen << tfRtf << RtfKopf + "\\{a\\\\b\\}\\tab z\\u-10179?\\u-8704?\\par\r\n}\r\n";

        QTest::newRow("RTF: a line separator breaks the line within the paragraph")
            << QStringLiteral("a\u2028b") << tfRtf << RtfKopf + "a\\line b}\r\n";

        // The rule that the last line gets a line end does not apply to an empty text: no CR LF is
        // written.
        QTest::newRow("ANSI: empty text, empty file") << QString() << tfAnsi << QByteArray();
        QTest::newRow("Unicode: empty text, only the mark")
            << QString() << tfUnicode << QByteArray("\xFF\xFE", 2);
        QTest::newRow("RTF: empty text") << QString() << tfRtf << RtfKopf + "}\r\n";
        // LF, CR and CR LF stand side by side here, so three line ends follow the a. Only CR
        // directly before LF makes a pair.
        QTest::newRow("ANSI: adjacent line ends, LF CR is two")
            << QStringLiteral("a\n\r\r\nb") << tfAnsi << QByteArray("a\r\n\r\n\r\nb\r\n");
    }
    // The font goes along in every format; the ANSI and Unicode rows show that it leaves no trace
    // there.
    void Formate() {
        QFETCH(QString, Text);
        QFETCH(TTextFormat, Format);
        QFETCH(QByteArray, Inhalt);
        QCOMPARE(Gespeichert(Text, Format, TRtfSchrift{QFont(QStringLiteral("DejaVu Sans"), 12)}),
                 Inhalt);
    }

    // RTF counts font sizes in half points, so 36 points become \fs72. The colour table opens with
    // an empty entry, which makes the text colour number 1, as \cf1 says.
    void RtfSchriftMitStilUndFarbe() {
        // A ";" would end the name in the font table; braces and a backslash are RTF's own signs.
        QFont Font(QStringLiteral("Zoë;{1}\\ Sans"), 36);
        Font.setBold(true);
        Font.setItalic(true);
        Font.setUnderline(true);
        Font.setStrikeOut(true);
        QCOMPARE(
            Gespeichert(QStringLiteral("x"), tfRtf, TRtfSchrift{Font, QColor(255, 128, 1)}),
            QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 "
                       "Zo\\'eb\\'3b\\{1\\}\\\\ Sans;}}{\\colortbl;\\red255\\green128\\blue1;}\r\n"
                       "\\pard\\plain\\f0\\fs72\\cf1\\b\\i\\ul\\strike x}\r\n"));
    }

    void ErsetztVorhandeneDatei() {
        // The first text is longer than the second, so bytes left over from the old file would
        // show in the second comparison.
        QCOMPARE(Gespeichert(QStringLiteral("eine lange alte Zeile"), tfAnsi),
                 QByteArray("eine lange alte Zeile\r\n"));
        QCOMPARE(Gespeichert(QStringLiteral("neu"), tfAnsi), QByteArray("neu\r\n"));
    }

#ifndef Q_OS_WIN
    // The full disk is made with a limit on file sizes in a forked child: POSIX only.
    // A save that meets a full disk reports false and leaves the previous file as it was.
    void VolleFestplatte_data() {
        QTest::addColumn<qint64>("Platz");
        QTest::addColumn<bool>("Erfolg");
        // 10 000 bytes: less than Qt's write buffer, so buffered they would reach the disk only
        // when the file is closed.
        for (const qint64 Platz : {0, 4096, 8192, 9999})
            QTest::addRow("%lld bytes free", Platz) << Platz << false;
        // The text is exactly 10 000 bytes, so this row just fits while 9999 in the loop above is
        // one byte short.
        QTest::addRow("room for all") << qint64(10000) << true;
    }
    void VolleFestplatte() {
        QFETCH(qint64, Platz);
        QFETCH(bool, Erfolg);
        QTemporaryDir Ordner;
        const QString Pfad = Ordner.filePath(QStringLiteral("text.txt"));
        QFile Vorher(Pfad);
        QVERIFY(Vorher.open(QIODevice::WriteOnly) && Vorher.write("vorher") == 6);
        // Closing flushes the six bytes, so the old content is on disk before the child tries to
        // replace it.
        Vorher.close();
        // 998 letters and CR LF make 1000 bytes in ANSI, ten times that 10 000. The text already
        // ends with a line end, so none is added to upset the count.
        const QString Text = QString(998, QLatin1Char('x')) + QStringLiteral("\r\n");
        const auto Ergebnis =
            MitPlatzFuer(Platz, [&] { return SpeichereText(Pfad, Text.repeated(10), tfAnsi); });
        QVERIFY(Ergebnis.has_value());
        QCOMPARE(*Ergebnis, int(Erfolg));
        // After success and after failure alike, the folder may hold nothing but the target: no
        // temporary file stays behind.
        QCOMPARE(QDir(Ordner.path()).entryList(QDir::Files), QStringList{"text.txt"});
        QFile Nachher(Pfad);
        QVERIFY(Nachher.open(QIODevice::ReadOnly));
        QCOMPARE(Nachher.readAll(), Erfolg ? Text.repeated(10).toLatin1() : QByteArray("vorher"));
    }
#endif

    void FehlenderOrdnerGibtFalse() {
        const QString Pfad = Dir.filePath(QStringLiteral("fehlt/text.txt"));
        QVERIFY(!SpeichereText(Pfad, QStringLiteral("x"), tfUnicode));
        // The failed save must not have created the folder or the file on its way.
        QVERIFY(!QFile::exists(Pfad));
    }
};
ZW_TEST(TSpeichereTextTest);

#include "tst_SpeichereText.moc"
