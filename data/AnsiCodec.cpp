#include "AnsiCodec.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr std::array<char16_t, 32> Bereich80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// U+0080..U+009F are what the book file's reader makes of the Windows bytes 80..9F ("€" among
// them) in books written by older versions: they go back as those bytes.
char AnsiByte(char16_t c) {
    if (c <= 0xFF)
        return char(c);
    for (std::size_t i = 0; i < Bereich80.size(); ++i)
        if (Bereich80[i] == c && c != 0)
            return char(0x80 + i);
    return '?';
}

// Encodes character by character; a surrogate pair counts as one character. The text has at
// least as many code units as the result has bytes, so the bytes are written in place: appending
// them one by one would take most of the time of saving a file.
template <typename Umsetzer> QByteArray Kodiere(QStringView AText, Umsetzer Byte) {
    QByteArray Bytes(AText.size(), Qt::Uninitialized);
    char *Ziel = Bytes.data();
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const QChar c = AText[i];
        if (c.isHighSurrogate() && i + 1 < AText.size() && AText[i + 1].isLowSurrogate()) {
            *Ziel++ = '?';
            ++i;
        } else {
            *Ziel++ = Byte(c.unicode());
        }
    }
    Bytes.truncate(Ziel - Bytes.constData());
    return Bytes;
}

} // namespace

QByteArray ZuAnsi(QStringView AText) {
    return Kodiere(AText, AnsiByte);
}

QByteArray ZuLatin1(QStringView AText) {
    return Kodiere(AText, [](char16_t c) { return c <= 0xFF ? char(c) : '?'; });
}

QString VonAnsi(QByteArrayView ABytes) {
    QString Text(ABytes.size(), Qt::Uninitialized);
    QChar *Ziel = Text.data();
    for (const char Byte : ABytes) {
        const auto b = uchar(Byte);
        const char16_t c = b >= 0x80 && b < 0xA0 ? Bereich80[b - 0x80] : 0;
        *Ziel++ = QChar(c != 0 ? c : char16_t(b));
    }
    return Text;
}

QString VonUtf8OderAnsi(QByteArrayView ABytes) {
    // Pure ASCII, the common case, needs no decoder.
    if (std::all_of(ABytes.begin(), ABytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(ABytes);
    QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString Text = Utf8(ABytes);
    return Utf8.hasError() ? VonAnsi(ABytes) : Text;
}
