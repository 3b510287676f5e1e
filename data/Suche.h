#pragma once
// Finding the next entry of an address list that contains a text in any of its fields.

#include "DatenC.h"

#include <QString>

// What the user is told when a search ran off the list without a match.
inline const QString SucheAnfangText = QStringLiteral("Daten wurden bis zum Anfang durchsucht!");
inline const QString SucheEndeText = QStringLiteral("Daten wurden bis zum Ende durchsucht!");

// The row at which a search begins. AItemIndex is the focused row, -1 for none. A new search
// (AWeiterS false) may find the focused row itself; continuing starts one row further on. A
// forward search without a focused row begins at the first row, a backward one finds nothing.
int SuchStart(int AItemIndex, bool AVorwaertsS, bool AWeiterS);

// The index of the first entry from AStart on, stepping forward or backward and never wrapping,
// with ASuchtext in one of its nine fields; -1 when there is none, when AStart lies outside the
// list or when ASuchtext is empty. With AGrossKleinS false upper and lower case count as equal,
// character by character: "ä" matches "Ä", but "ß" matches only itself, never "SS".
// A match never spans two fields; line breaks in the notes are ordinary characters.
int SucheEintrag(const TDaten &ADaten, const QString &ASuchtext, int AStart, bool AVorwaertsS,
                 bool AGrossKleinS);
