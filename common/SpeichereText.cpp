#include "SpeichereText.h"

#include "AnsiCodec.h"
#include "DateiSchreiber.h"

#include <QFontInfo>
#include <QStringList>

#include <cmath>

namespace {

// The lines of AText, split at CR LF, a lone CR and a lone LF. A line end at the very end opens
// no further line, and an empty text has none.
QStringList Zeilen(const QString &AText) {
    QStringList Liste;
    qsizetype Anfang = 0;
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const QChar Zeichen = AText[i];
        if (Zeichen != QLatin1Char('\r') && Zeichen != QLatin1Char('\n'))
            continue;
        Liste << AText.mid(Anfang, i - Anfang);
        if (Zeichen == QLatin1Char('\r') && i + 1 < AText.size() &&
            AText[i + 1] == QLatin1Char('\n'))
            ++i;
        Anfang = i + 1;
    }
    if (Anfang < AText.size())
        Liste << AText.mid(Anfang);
    return Liste;
}

QString MitCrLf(const QString &AText) {
    QString Ergebnis;
    for (const QString &Zeile : Zeilen(AText))
        Ergebnis += Zeile + QStringLiteral("\r\n");
    return Ergebnis;
}

QByteArray Utf16Le(const QString &AText) {
    QByteArray Bytes("\xFF\xFE", 2);
    Bytes.reserve(2 + AText.size() * 2);
    for (const QChar Zeichen : AText) {
        Bytes.append(char(Zeichen.unicode() & 0xFF));
        Bytes.append(char(Zeichen.unicode() >> 8));
    }
    return Bytes;
}

QByteArray HexEscape(uchar AByte) {
    return QByteArray("\\'") + QByteArray::number(AByte, 16).rightJustified(2, '0');
}

// One character of RTF text: RTF's own signs escaped, ASCII as it is, a character of
// Windows-1252 as its code, any other as its UTF-16 unit with "?" for readers without Unicode.
QByteArray RtfZeichen(QChar AZeichen) {
    const char16_t Code = AZeichen.unicode();
    if (Code == '\\' || Code == '{' || Code == '}')
        return QByteArray(1, '\\') + char(Code);
    if (Code == '\t')
        return "\\tab ";
    if (Code == '\f')
        return "\\page ";
    if (Code == QChar::LineSeparator)
        return "\\line ";
    if (Code < 0x20)
        return HexEscape(uchar(Code));
    if (Code < 0x80)
        return QByteArray(1, char(Code));
    const QByteArray Ansi = ZuAnsi(QStringView(&AZeichen, 1));
    if (Ansi != "?")
        return HexEscape(uchar(Ansi[0]));
    return "\\u" + QByteArray::number(qint16(Code)) + '?';
}

QByteArray RtfText(const QString &AText) {
    QByteArray Rtf;
    for (const QChar Zeichen : AText)
        Rtf += RtfZeichen(Zeichen);
    return Rtf;
}

// In the font table a ";" ends the name, so one inside the name goes as its code.
QByteArray RtfSchriftName(const QString &AName) {
    return RtfText(AName).replace(';', "\\'3b");
}

int HalbePunkte(const QFont &AFont) {
    const qreal Punkte =
        AFont.pointSizeF() > 0 ? AFont.pointSizeF() : QFontInfo(AFont).pointSizeF();
    return int(std::lround(Punkte * 2));
}

QByteArray RtfDokument(const QString &AText, const TRtfSchrift &ASchrift) {
    const QFont &Font = ASchrift.Font;
    const QColor Farbe = ASchrift.Farbe.toRgb();
    QByteArray Rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 " +
                     RtfSchriftName(Font.family()) + ";}}{\\colortbl;\\red" +
                     QByteArray::number(Farbe.red()) + "\\green" +
                     QByteArray::number(Farbe.green()) + "\\blue" +
                     QByteArray::number(Farbe.blue()) + ";}\r\n\\pard\\plain\\f0\\fs" +
                     QByteArray::number(HalbePunkte(Font)) + "\\cf1";
    if (Font.bold())
        Rtf += "\\b";
    if (Font.italic())
        Rtf += "\\i";
    if (Font.underline())
        Rtf += "\\ul";
    if (Font.strikeOut())
        Rtf += "\\strike";
    Rtf += ' ';
    const QStringList Liste = Zeilen(AText);
    for (qsizetype i = 0; i < Liste.size(); ++i) {
        Rtf += RtfText(Liste[i]);
        // A line end at the very end of the text is a paragraph end as well.
        if (i + 1 < Liste.size() || AText.endsWith(QLatin1Char('\r')) ||
            AText.endsWith(QLatin1Char('\n')))
            Rtf += "\\par\r\n";
    }
    return Rtf + "}\r\n";
}

QByteArray TextDateiInhalt(const QString &AText, TTextFormat AFormat,
                           const std::optional<TRtfSchrift> &ASchrift) {
    switch (AFormat) {
    case tfAnsi:
        return ZuAnsi(MitCrLf(AText));
    case tfUnicode:
        return Utf16Le(MitCrLf(AText));
    case tfRtf:
        break;
    }
    return RtfDokument(AText, ASchrift.value_or(TRtfSchrift()));
}

} // namespace

bool SpeichereText(const QString &AFileName, const QString &AText, TTextFormat AFormat,
                   const std::optional<TRtfSchrift> &ASchrift) {
    return SchreibeDatei(AFileName, TextDateiInhalt(AText, AFormat, ASchrift));
}
