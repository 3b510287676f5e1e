#pragma once
// Windows-1252, the 8-bit code page of the text files the program writes.

#include <QByteArray>
#include <QString>

// A character that the code page lacks becomes "?" (one per character, also for surrogate pairs).
// U+0080..U+009F become the bytes of the same value.
QByteArray ZuAnsi(QStringView AText);

// ISO-8859-1 bytes as the address book file stores them: a character above U+00FF becomes "?".
QByteArray ZuLatin1(QStringView AText);
