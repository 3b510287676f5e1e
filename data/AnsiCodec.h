#pragma once
// Windows-1252, the 8-bit code page of the text files the program writes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A character that the code page lacks becomes "?" (one per character, also for surrogate pairs).
// U+0080..U+009F become the bytes of the same value.
QByteArray ZuAnsi(QStringView AText);

// ISO-8859-1 bytes as the address book file stores them: a character above U+00FF becomes "?".
QByteArray ZuLatin1(QStringView AText);

// Windows-1252 bytes as text; the five bytes the code page leaves undefined keep their value.
QString VonAnsi(QByteArrayView ABytes);

// Text of a file that names no character set: UTF-8 when the bytes are valid UTF-8, else
// Windows-1252 (which files called ISO-8859-1 mostly are).
QString VonUtf8OderAnsi(QByteArrayView ABytes);
