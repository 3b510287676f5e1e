#pragma once
// Writes a text to a file as RTF, as 8-bit ANSI text or as UTF-16 text.

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

enum TTextFormat { tfAnsi = 1, tfUnicode = 2, tfRtf = 3 };

// The font an RTF file is formatted with throughout: face, size, style and text colour.
struct TRtfSchrift {
    QFont Font;
    QColor Farbe = Qt::black;
};

// Replaces the file AFileName with AText in AFormat; a failed write leaves any old file intact.
// The text formats end every line with CR LF (a lone CR or LF becomes CR LF); RTF turns each line
// end into a paragraph end and each form feed into a page break. False when the file could not
// be written.
bool SpeichereText(const QString &AFileName, const QString &AText, TTextFormat AFormat,
                   const std::optional<TRtfSchrift> &ASchrift = std::nullopt);
