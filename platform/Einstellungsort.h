#pragma once
// Where the user's settings live.

#include <QSettings>

#include <memory>

// The program's settings store, positioned at its key: on Windows the registry key
// "HKEY_CURRENT_USER\Software\Zettelwerk", elsewhere the section [Zettelwerk] of an INI file in
// the user's configuration folder. Numbers are stored as 32-bit numbers, Booleans as 0 and 1.
std::unique_ptr<QSettings> EinstellungenOeffnen();
