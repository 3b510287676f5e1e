#pragma once
// The user's settings as stored: value names, types and defaults. A value that is missing, of
// another type or out of range reads as its default; the others still load.

#include "DatenC.h"
#include "Einstellungsort.h"
#include "Utils.h"

#include <QString>

class QSettings;

// Bits of "FontStyle".
enum TFontStil : int { fsKursiv = 1, fsFett = 2, fsUnterstrichen = 4, fsDurchgestrichen = 8 };

struct TEinstellungen {
    bool DetailNamenS = true;
    TSortNr SortNr = snVorname;
    bool SortAufS = true;
    QString FontName = QStringLiteral("Arial");
    int FontSize = 12;
    quint32 FontColor = FensterTextFarbe;
    int FontCharSet = 0;
    int FontStyle = 0;
    int HintColor = 1;
    QString Filename;

    static TEinstellungen Laden(const QSettings &AStore);
    void Speichern(QSettings &AStore) const;
};
