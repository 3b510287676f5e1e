#include "DatenC.h"
#include "EintragsMenge.h"

#include <QHash>

std::array<const QString *, FeldAnzahl> Felder(const TDatenRec &R) {
    return {&R.Vorname, &R.Nachname, &R.Strasse, &R.Ort,  &R.Land,
            &R.Tel,     &R.Mail,     &R.Web,     &R.Infos};
}

std::array<QString *, FeldAnzahl> Felder(TDatenRec &R) {
    return {&R.Vorname, &R.Nachname, &R.Strasse, &R.Ort,  &R.Land,
            &R.Tel,     &R.Mail,     &R.Web,     &R.Infos};
}

bool operator==(const TDatenRec &A, const TDatenRec &B) {
    const auto FA = Felder(A);
    const auto FB = Felder(B);
    for (std::size_t i = 0; i < FeldAnzahl; ++i)
        if (*FA[i] != *FB[i])
            return false;
    return true;
}

size_t qHash(const TDatenRec &R, size_t Seed) noexcept {
    return qHashMulti(Seed, R.Vorname, R.Nachname, R.Strasse, R.Ort, R.Land, R.Tel, R.Mail, R.Web,
                      R.Infos);
}

const QString &SortFeld(const TDatenRec &R, TSortNr ASortNr) {
    return *Felder(R)[std::size_t(ASortNr)];
}

TDaten::TDaten(const TDatenRec &ADatenRec) {
    Add(ADatenRec);
}

TDaten::TDaten(const TListe &AListe) {
    Add(AListe);
}

TDaten::TDaten(const TDaten &ADaten) {
    Assign(ADaten);
}

TDaten &TDaten::operator=(const TDaten &ADaten) {
    Assign(ADaten);
    return *this;
}

void TDaten::Add(const TDatenRec &ADatenRec) {
    Liste.append(ADatenRec);
    Liste.last().Akt = true;
}

void TDaten::Add(const TListe &AListe) {
    for (const TDatenRec &R : AListe)
        Add(R);
}

void TDaten::Insert(const TDatenRec &ADatenRec, int ANr) {
    if (ANr < 0)
        return;
    if (ANr >= Count()) {
        Add(ADatenRec);
        return;
    }
    Liste.insert(ANr, ADatenRec);
    Liste[ANr].Akt = true;
}

void TDaten::Delete(int ANr) {
    if (ANr >= 0 && ANr < Count())
        Liste.removeAt(ANr);
}

void TDaten::Clear() {
    AbName.clear();
    ClearListe();
}

void TDaten::ClearListe() {
    Liste.clear();
}

void TDaten::Assign(const TDaten &ADaten) {
    if (&ADaten == this)
        return;
    AbName = ADaten.AbName;
    // Entries are values with shared text, so a copy of the whole list is a true copy.
    Liste = ADaten.Liste;
}

void TDaten::Import(const TDaten &ADaten) {
    // Importing a list into itself would read it while it grows.
    const TListe Neu = ADaten.Liste;
    TEintragsMenge Vorhanden(Liste);
    for (const TDatenRec &R : Neu) {
        if (Vorhanden.Enthaelt(R))
            continue;
        Add(R);
        Vorhanden.Nachtragen();
    }
}

bool TDaten::Ident(const TDatenRec &ADatenRec, const TDatenRec &BDatenRec) {
    return ADatenRec == BDatenRec;
}

bool TDaten::Ident(const TDaten &ADaten) const {
    if (ADaten.Count() != Count() || ADaten.AbName != AbName)
        return false;
    // A copy that was never changed shares its entries: nothing to compare. Otherwise the lists
    // mostly agree entry by entry, and only the rest after the first difference needs pairing.
    if (ADaten.Liste.constData() == Liste.constData())
        return true;
    qsizetype Gleich = 0;
    while (Gleich < Liste.size() && Liste[Gleich] == ADaten.Liste[Gleich])
        ++Gleich;
    // Multiset comparison of the rest: count every entry of this list, then pair off those of
    // ADaten.
    QHash<TDatenRec, int> Anzahl;
    Anzahl.reserve(Liste.size() - Gleich);
    for (qsizetype i = Gleich; i < Liste.size(); ++i)
        ++Anzahl[Liste[i]];
    for (qsizetype i = Gleich; i < ADaten.Liste.size(); ++i) {
        auto It = Anzahl.find(ADaten.Liste[i]);
        if (It == Anzahl.end() || It.value() == 0)
            return false;
        --It.value();
    }
    return true;
}

int TDaten::FindDatenRecNr(const TDatenRec &ADatenRec) const {
    for (int i = 0; i < Count(); ++i)
        if (Liste[i] == ADatenRec)
            return i;
    return -1;
}
