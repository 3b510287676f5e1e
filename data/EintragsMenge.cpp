/*
 * Tells whether a list already holds an entry with the same nine texts, trying cheap tests first:
 * shared text addresses, then a bit filter over text lengths, then a content index built when
 * first needed. After entries are appended, Nachtragen must run before the next lookup can find
 * them. Lookups are const yet update counters and the index, so two threads must not query one set
 * at once.
 */
#include "EintragsMenge.h"
#include "WortHash.h"

#include <algorithm>

namespace {

constexpr qsizetype Probefragen = 256;

// Equal texts in separate buffers hash differently here, so a miss says nothing about content.
size_t AdressHash(const TDatenRec &R) {
    quint64 Hash = 0;
    for (const QString *Feld : Felder(R))
        Hash = WortMischen(Hash, quintptr(Feld->constData()) ^ quint64(Feld->size()) << 48);
    return size_t(Hash);
}

size_t LaengenHash(const TDatenRec &R) {
    quint64 Hash = 0;
    for (const QString *Feld : Felder(R))
        Hash = WortMischen(Hash, quint64(Feld->size()));
    return size_t(Hash);
}

size_t InhaltsHash(const TDatenRec &R) {
    return qHash(R, QHashSeed::globalSeed());
}

} // namespace

bool TexteGeteilt(const TDatenRec &A, const TDatenRec &B) {
    const auto FA = Felder(A);
    const auto FB = Felder(B);
    for (std::size_t i = 0; i < FeldAnzahl; ++i)
        if (FA[i]->constData() != FB[i]->constData() || FA[i]->size() != FB[i]->size())
            return false;
    return true;
}

TEintragsMenge::TEintragsMenge(const TListe &AListe) : FListe(AListe) {
    FNachAdressen.reserve(FListe.size());
    // About sixteen bits per member, at least one word.
    std::size_t Worte = 1;
    // Five entries ask for 80 bits and get two words, 128 bits. The filter keeps this size as the
    // list grows, which only lets more lookups through to the content comparison.
    while (Worte * 64 < std::size_t(FListe.size()) * 16)
        Worte *= 2;
    FLaengen.assign(Worte, 0);
    Nachtragen();
}

void TEintragsMenge::Nachtragen() {
    // The stored indexes stay right only while the list grows at its end.
    for (; FAufgenommen < FListe.size(); ++FAufgenommen) {
        const TDatenRec &R = FListe.at(FAufgenommen);
        if (!FNurInhalt)
            FNachAdressen.insert(AdressHash(R), FAufgenommen);
        const size_t Bit = LaengenHash(R) % (FLaengen.size() * 64);
        FLaengen[Bit / 64] |= quint64(1) << (Bit % 64);
        if (FNachInhalt)
            FNachInhalt->insert(InhaltsHash(R), FAufgenommen);
    }
}

bool TEintragsMenge::Enthaelt(const TDatenRec &ADatenRec) const {
    if (!FNurInhalt && DurchAdressen(ADatenRec))
        return true;
    return LaengenMoeglich(ADatenRec) && InhaltGleich(ADatenRec);
}

bool TEintragsMenge::DurchAdressen(const TDatenRec &ADatenRec) const {
    const auto It = FNachAdressen.constFind(AdressHash(ADatenRec));
    const bool Treffer =
        It != FNachAdressen.cend() && TexteGeteilt(FListe.at(It.value()), ADatenRec);
    FAdressTreffer += Treffer;
    // Decided once, at query 256: with fewer than 128 hits, address lookups stop for good.
    if (++FFragen == Probefragen && FAdressTreffer < Probefragen / 2)
        FNurInhalt = true;
    return Treffer;
}

// A clear bit proves that no member has these nine lengths; a set bit may stem from a different
// entry.
bool TEintragsMenge::LaengenMoeglich(const TDatenRec &ADatenRec) const {
    const size_t Bit = LaengenHash(ADatenRec) % (FLaengen.size() * 64);
    return FLaengen[Bit / 64] & (quint64(1) << (Bit % 64));
}

bool TEintragsMenge::InhaltGleich(const TDatenRec &ADatenRec) const {
    if (!FNachInhalt) {
        FNachInhalt.emplace();
        FNachInhalt->reserve(FAufgenommen);
        for (qsizetype i = 0; i < FAufgenommen; ++i)
            FNachInhalt->insert(InhaltsHash(FListe.at(i)), i);
    }
    const auto [Von, Bis] = FNachInhalt->equal_range(InhaltsHash(ADatenRec));
    return std::any_of(Von, Bis, [&](qsizetype ANr) { return FListe.at(ANr) == ADatenRec; });
}
