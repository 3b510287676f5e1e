#pragma once
// The first names of a book's entries in list order: what order tests compare.

#include "DatenC.h"

#include <QStringList>

inline QStringList Vornamen(const TDaten &ADaten) {
    QStringList Namen;
    for (const TDatenRec &R : ADaten.Liste)
        Namen << R.Vorname;
    return Namen;
}
