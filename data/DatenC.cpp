#include "DatenC.h"
#include "EintragsMenge.h"
#include "WortHash.h"

#include <QHash>

#include <vector>

bool operator==(const TDatenRec &A, const TDatenRec &B) {
    const auto FA = Felder(A);
    const auto FB = Felder(B);
    for (std::size_t i = 0; i < FeldAnzahl; ++i)
        if (*FA[i] != *FB[i])
            return false;
    return true;
}

size_t qHash(const TDatenRec &R, size_t Seed) noexcept {
    quint64 Hash = Seed;
    for (const QString *Feld : Felder(R))
        Hash = TextMischen(Hash, *Feld);
    return size_t(Hash ^ (Hash >> 32));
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
    FRaenge.reset();
}

void TDaten::Assign(const TDaten &ADaten) {
    if (&ADaten == this)
        return;
    AbName = ADaten.AbName;
    // Entries are values with shared text, so a copy of the whole list is a true copy.
    Liste = ADaten.Liste;
    FRaenge = ADaten.FRaenge;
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
    // A copy that was never changed shares its entries: nothing to compare.
    if (ADaten.Liste.TeiltAlles(Liste))
        return true;
    // After a command the two lists hold mostly the same entries, copies that share their texts,
    // in nearly the same order: an entry that changed and moved shifts the rows between its old
    // and its new place by one. Walking both lists pairs those off by the addresses of their
    // texts, without reading a text; only what is left is compared by content, as multisets.
    const TListe &A = Liste;
    const TListe &B = ADaten.Liste;
    const qsizetype N = A.size();
    std::vector<const TDatenRec *> RestA, RestB;
    qsizetype i = 0, j = 0;
    while (i < N && j < N) {
        if (TexteGeteilt(A[i], B[j])) {
            ++i;
            ++j;
        } else if (j + 1 < N && TexteGeteilt(A[i], B[j + 1])) {
            RestB.push_back(&B[j++]);
        } else if (i + 1 < N && TexteGeteilt(A[i + 1], B[j])) {
            RestA.push_back(&A[i++]);
        } else {
            RestA.push_back(&A[i++]);
            RestB.push_back(&B[j++]);
        }
    }
    for (; i < N; ++i)
        RestA.push_back(&A[i]);
    for (; j < N; ++j)
        RestB.push_back(&B[j]);
    QHash<TDatenRec, qsizetype> Anzahl;
    Anzahl.reserve(qsizetype(RestA.size()));
    for (const TDatenRec *R : RestA)
        ++Anzahl[*R];
    for (const TDatenRec *R : RestB) {
        auto It = Anzahl.find(*R);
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
