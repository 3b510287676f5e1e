#pragma once
// Import of files of other address books: which kind a file is, reading it with its limits, and
// the entries it gives, fitted to what the book can hold.

#include "DatenC.h"

#include <QString>
#include <QStringList>

enum class TImportArt { Buch, VCard, Csv };

// Larger files are refused before they are read, so memory and time stay bounded.
constexpr qint64 MaxImportGroesse = qint64(128) << 20;

// The kind by the content; a file that shows none is taken by its name (.vcf, .vcard, .csv),
// else as a book, whose reader reports an unknown format.
TImportArt ImportArt(const QString &AFilename);

struct TImportErgebnis {
    TDaten Daten; // in file order
    int Beschaedigt = 0;
    // The names of the entries whose characters were changed to fit the book.
    QStringList Angepasst;
    // Set when nothing was imported: why, for the user.
    QString Fehler;
};

TImportErgebnis ImportiereFremd(const QString &AFilename, TImportArt AArt);

// The closing note after an import: read, added, already present, skipped and changed entries.
QString ImportZusammenfassung(const TImportErgebnis &AErgebnis, int AHinzugefuegt);
