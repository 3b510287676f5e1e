#pragma once
// The folded sort key: lower case, then "ä", "ö", "ü" spelt "ae", "oe", "ue".
// Keys compare by UTF-16 code units; a proper prefix is the smaller.

#include <QString>

QString SortSchluessel(const QString &AText);

// Compares the folded keys of A and B without building them: <0, 0 or >0.
int VergleicheSortSchluessel(const QString &A, const QString &B);
