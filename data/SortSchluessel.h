#pragma once
// The folded sort key: lower case, then "ä", "ö", "ü" spelt "ae", "oe", "ue".
// Keys compare by UTF-16 code units; a proper prefix is the smaller.

#include <QStringView>

#include <string>

// Appends the folded key of AText to AZiel, so that many keys can share one buffer.
void HaengeSortSchluesselAn(QStringView AText, std::u16string &AZiel);
