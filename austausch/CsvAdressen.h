#pragma once
// Address lists as comma- or semicolon-separated text: the exports of Google Contacts, Outlook
// (German and English) and Thunderbird, and the program's own CSV export. Columns are found by
// their header names; a column with no field goes to Infos under its name.

#include "DatenC.h"
#include "Feldzuordnung.h"

#include <QByteArray>
#include <QByteArrayView>

// More columns than this in the header line refuse the file; a value of more characters than
// MaxCsvFeld makes its row damaged. A hostile file cannot make the reader take the memory.
constexpr int MaxCsvSpalten = 1000;
constexpr qsizetype MaxCsvFeld = 1 << 20;

// True when the first line of the file names at least one column the program knows.
bool IstAdressCsv(QByteArrayView AAnfang);
TGeleseneKontakte LeseCsv(QByteArrayView ADaten);
// UTF-8 with a byte order mark, semicolons, CR LF, a German header line; a value is quoted
// where it holds a separator, a quote, a line break or blanks at its ends.
QByteArray SchreibeCsv(const TDaten &ADaten);
