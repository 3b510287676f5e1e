#pragma once
// One entry of the address book: nine texts and whether the entry is current.

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>

struct TDatenRec {
    bool Akt = true;
    QString Vorname;
    QString Nachname;
    QString Strasse;
    QString Ort;
    QString Land;
    QString Tel;
    QString Mail;
    QString Web;
    QString Infos;
};

constexpr std::size_t FeldAnzahl = 9;

// The nine text fields in record order (the order of the file and of the identity test). Inline:
// sorting, hashing and comparing call it for every entry.
inline std::array<const QString *, FeldAnzahl> Felder(const TDatenRec &R) {
    return {&R.Vorname, &R.Nachname, &R.Strasse, &R.Ort,  &R.Land,
            &R.Tel,     &R.Mail,     &R.Web,     &R.Infos};
}
inline std::array<QString *, FeldAnzahl> Felder(TDatenRec &R) {
    return {&R.Vorname, &R.Nachname, &R.Strasse, &R.Ort,  &R.Land,
            &R.Tel,     &R.Mail,     &R.Web,     &R.Infos};
}

// Identity of two entries: all nine texts equal, exactly; Akt does not count.
bool operator==(const TDatenRec &A, const TDatenRec &B);
size_t qHash(const TDatenRec &ADatenRec, size_t Seed = 0) noexcept;

// Entries move in memory as plain bytes when a block of them is copied.
Q_DECLARE_TYPEINFO(TDatenRec, Q_RELOCATABLE_TYPE);
