#pragma once
// Where the user's settings live.

#include <QSettings>

#include <memory>

// The program's settings store, positioned at its key: on Windows the registry key
// "HKEY_CURRENT_USER\Software\Zettelwerk", elsewhere the section [Zettelwerk] of the INI file
// Zettelwerk/Zettelwerk.ini in the user's configuration folder. Numbers are stored as 32-bit
// numbers, Booleans as 0 and 1. Nothing when the store cannot be opened. In Qt's test mode the
// store lies in Qt's test folder, on Windows under the key "Zettelwerk-Test" beside the program's.
std::unique_ptr<QSettings> EinstellungenOeffnen();

// The INI file APfad as a settings store; nothing when it cannot be opened. Only a regular file,
// or none yet, is taken: reading a FIFO or a device would wait for a writer.
std::unique_ptr<QSettings> IniOeffnen(const QString &APfad);
