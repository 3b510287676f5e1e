#pragma once
// Fixed texts of the program: column and field labels, titles and messages.

#include "DatenC.h"

#include <QString>
#include <array>

inline const QString ProgrammTitel = QStringLiteral("Zettelwerk V1.11");
inline const QString KeinName = QStringLiteral("KeinName");

// The home page named in the file-format message; the help menu opens the same address.
inline const QString ProgrammHomepage = QStringLiteral("https://www.zettelwerk.de");

// Where the help menu sends mail and donations, and the maker's lines of the program information.
inline const QString ProgrammiererMail = QStringLiteral("info@zettelwerk.de");
inline const QString SpendenSeite = ProgrammHomepage + QStringLiteral("/spenden.htm");
inline const QString HerstellerZeilen =
    QStringLiteral("Copyright © 2026 die Zettelwerk-Entwickler.\r\n"
                   "Freie Software unter der GNU General Public License, Version 3 oder "
                   "neuer (GPL-3.0-or-later).\r\n"
                   "E-Mail: ") +
    ProgrammiererMail + QStringLiteral("\r\nInternet: ") + ProgrammHomepage;

// The change history and the updater beside the program, and the file that hands over to it.
inline const QString HistoryName = QStringLiteral("History.txt");
#ifdef Q_OS_WIN
inline const QString UpdaterName = QStringLiteral("Neulader.exe");
#else
inline const QString UpdaterName = QStringLiteral("Neulader");
#endif
inline const QString UpdateDateiName = QStringLiteral("Zettelwerk.cfg");

// Column captions of the entry list, indexed by TSortNr.
inline const std::array<QString, SortNrAnzahl> SpaltenTitel = {
    QStringLiteral("Vorname"), QStringLiteral("Nachname"), QStringLiteral("Straße/Hausnr."),
    QStringLiteral("Plz/Ort"), QStringLiteral("Land"),     QStringLiteral("Telefon/Fax"),
    QStringLiteral("E-Mail"),  QStringLiteral("Internet"),
};

// The nine fields in record order, as the header line of the text export names them.
inline const std::array<QString, FeldAnzahl> FeldNamen = {
    QStringLiteral("Vorname"),
    QStringLiteral("Nachname"),
    QStringLiteral("Straße/Hausnummer"),
    QStringLiteral("Postleitzahl/Ort"),
    QStringLiteral("Land"),
    QStringLiteral("Telefon/Fax"),
    QStringLiteral("E-Mail"),
    QStringLiteral("Internet"),
    QStringLiteral("Infos"),
};

inline QString DateiformatUnbekanntText() {
    return QStringLiteral("Das Dateiformat ist unbekannt!\r\n"
                          "Bitte installieren Sie die neueste Version von ") +
           ProgrammHomepage + QLatin1Char('.');
}
