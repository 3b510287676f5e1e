#pragma once
// What vCard and CSV files hold about a person, and how it maps onto the book's nine fields. The
// same mapping serves both ways, so what the program exports comes back as the same entries:
//
// | vCard                         | CSV columns (examples)                 | Field |
// |-------------------------------|----------------------------------------|------------------------|
// | N given (and additional)      | Vorname, First Name, Given Name        | Vorname | | N family;
// without N: FN split | Nachname, Last Name, Family Name       | Nachname               | |   at
// its last blank; only ORG |                                        |                        | |
// ADR street (first ADR, TYPE=  | Straße privat, Home Street, Address 1 -| Straße/Hausnr.         |
// |   home preferred)             |   Street                               | | | ADR postal code +
// locality    | Postleitzahl, Ort, Home City, ...      | Plz/Ort ("50667 Köln") | | ADR country |
// Land, Home Country/Region, ...         | Land                   | | every TEL, kind in brackets
// | Telefon privat, Mobile Phone, ...      | Telefon/Fax            | | every EMAIL |
// E-Mail-Adresse, E-mail Address, ...    | E-Mail                 | | every URL | Webseite, Web
// Page, Website 1 - Value  | Internet               | | NOTE                          | Notizen,
// Notes                         | Infos                  | | ORG, TITLE, BDAY, NICKNAME,   | every
// other column with a value        | Infos, one German line | |   further ADR, ...            | |
// each ("Firma: ...")  |

#include "DatenC.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Kinds as vCard's TYPE values (upper case): HOME, WORK, CELL, FAX, PAGER, ...
struct TKontaktAdresse {
    QString Postfach;
    QString Zusatz;
    QString Strasse;
    QString Ort;
    QString Region;
    QString Plz;
    QString Land;
    QStringList Arten;

    bool IstLeer() const;
};

struct TKontaktTelefon {
    QString Nummer;
    QStringList Arten;
};

struct TKontakt {
    QString Nachname;
    QString Vorname;
    QString WeitereVornamen;
    QString Praefix;
    QString Suffix;
    QString AnzeigeName;
    QString Firma;
    QList<TKontaktAdresse> Adressen;
    QList<TKontaktTelefon> Telefone;
    QStringList Mails;
    QStringList Webs;
    QString Notiz;
    // Values with no field of their own: a German label and the value, in the file's order.
    QList<QPair<QString, QString>> Weitere;
};

// What a reader of vCard or CSV found in a file.
struct TGeleseneKontakte {
    QList<TKontakt> Kontakte;
    // Cards or rows skipped because they were damaged (the import adds those that hold nothing).
    int Beschaedigt = 0;
    // Set when the file was refused as a whole: the reason, for the user.
    QString Fehler;
};

// The German labels of the values that go to Infos.
namespace InfoTitel {
inline const QString Firma = QStringLiteral("Firma");
inline const QString Position = QStringLiteral("Position");
inline const QString Abteilung = QStringLiteral("Abteilung");
inline const QString Funktion = QStringLiteral("Funktion");
inline const QString Geburtstag = QStringLiteral("Geburtstag");
inline const QString Jahrestag = QStringLiteral("Jahrestag");
inline const QString Spitzname = QStringLiteral("Spitzname");
inline const QString Namenszusatz = QStringLiteral("Namenszusatz");
inline const QString Kategorien = QStringLiteral("Kategorien");
inline const QString Messenger = QStringLiteral("Messenger");
inline const QString Beziehung = QStringLiteral("Beziehung");
inline const QString WeitereAdresse = QStringLiteral("Weitere Adresse");
inline const QString Adresszusatz = QStringLiteral("Adresszusatz");
inline const QString Region = QStringLiteral("Region");
} // namespace InfoTitel

// The address that fills the entry's address fields: the first of kind HOME, else the first;
// -1 when there is none.
qsizetype HauptAdresse(const QList<TKontaktAdresse> &AAdressen);
// The entry a contact becomes (before its characters are fitted to the book).
TDatenRec ZuEintrag(const TKontakt &AKontakt);
// The contact an entry is exported as; ZuEintrag(ZuKontakt(R)) == R for every entry.
TKontakt ZuKontakt(const TDatenRec &ADatenRec);

// A date of vCard or CSV (1980-03-14, 19800314, --0314, 14.03.1980) in German writing; any
// other text stays as it is.
QString DatumDeutsch(const QString &ADatum);
// Line breaks as the book keeps them (CR LF).
QString ZeilenumbruecheCrLf(const QString &AText);

// The book file holds ISO-8859-1 and at most 65535 characters per field. Letters with marks
// outside it become their base letter ("Dvořák" -> "Dvorák", "Łódź" -> "Lódz"), typographic
// quotes and dashes their plain forms, anything else "?"; a longer field is cut. True when
// anything was changed.
bool AnBuchAnpassen(TDatenRec &ADatenRec);
