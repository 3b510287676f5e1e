#include "BlockListe.h"

#include <algorithm>

TListe::TListe(std::initializer_list<TDatenRec> AEintraege) {
    reserve(qsizetype(AEintraege.size()));
    for (const TDatenRec &R : AEintraege)
        append(R);
}

void TListe::reserve(qsizetype AAnzahl) {
    FFolge.reserve(AAnzahl);
    FBloecke.reserve(std::size_t(AAnzahl + BlockGroesse - 1) / BlockGroesse);
}

quint32 TListe::NeuerPlatz() {
    if (FBelegt == FBloecke.size() * BlockGroesse)
        FBloecke.emplace_back(new TBlock);
    return FBelegt++;
}

quint32 TListe::Ablegen(TDatenRec &&ADatenRec) {
    const quint32 Platz = NeuerPlatz();
    FBloecke[Platz / BlockGroesse]->Eintraege[Platz % BlockGroesse] = std::move(ADatenRec);
    return Platz;
}

void TListe::append(TDatenRec ADatenRec) {
    FFolge.append(Ablegen(std::move(ADatenRec)));
}

void TListe::insert(qsizetype ANr, TDatenRec ADatenRec) {
    FFolge.insert(ANr, Ablegen(std::move(ADatenRec)));
}

// A block no other list shares lets go of the texts at once; in a shared block the other list
// still holds them, and the slot waits for the next move into new blocks.
void TListe::Freigeben(quint32 APlatz) {
    QSharedDataPointer<TBlock> &Block = FBloecke[APlatz / BlockGroesse];
    if (Block.constData()->ref.loadRelaxed() == 1)
        Block->Eintraege[APlatz % BlockGroesse] = TDatenRec();
}

void TListe::remove(qsizetype ANr, qsizetype AAnzahl) {
    for (qsizetype i = ANr; i < ANr + AAnzahl; ++i)
        Freigeben(FFolge.at(i));
    FFolge.remove(ANr, AAnzahl);
    VerdichtenWennNoetig();
}

void TListe::EntferneBereiche(const std::vector<std::pair<int, int>> &ABereiche) {
    QList<quint32> Rest;
    Rest.reserve(size());
    qsizetype Von = 0;
    const auto Behalten = [&](qsizetype Bis) {
        for (; Von < Bis; ++Von)
            Rest.append(FFolge.at(Von));
    };
    for (const auto &[Erste, Letzte] : ABereiche) {
        Behalten(Erste);
        for (; Von <= Letzte; ++Von)
            Freigeben(FFolge.at(Von));
    }
    Behalten(size());
    FFolge = std::move(Rest);
    VerdichtenWennNoetig();
}

void TListe::clear() {
    FFolge.clear();
    FBloecke.clear();
    FBelegt = 0;
}

// Slots left behind cost memory and keep texts alive: once they outnumber the list's entries (and
// fill more than a block), the entries move into new blocks, which the list shares with no other.
void TListe::VerdichtenWennNoetig() {
    const qsizetype Leer = qsizetype(FBelegt) - size();
    if (Leer <= size() || Leer <= qsizetype(BlockGroesse))
        return;
    TListe Dicht;
    Dicht.reserve(size());
    for (const TDatenRec &R : std::as_const(*this))
        Dicht.append(R);
    *this = std::move(Dicht);
}

TListe TListe::sliced(qsizetype ANr, qsizetype AAnzahl) const {
    TListe Teil;
    Teil.FFolge = FFolge.sliced(ANr, AAnzahl);
    Teil.FBloecke = FBloecke;
    Teil.FBelegt = FBelegt;
    Teil.VerdichtenWennNoetig();
    return Teil;
}

void TListe::detach() {
    FFolge.detach();
    for (QSharedDataPointer<TBlock> &Block : FBloecke)
        Block.detach();
}

bool TListe::TeiltNichts() const {
    return FFolge.isDetached() &&
           std::all_of(FBloecke.cbegin(), FBloecke.cend(), [](const auto &ABlock) {
               return ABlock.constData()->ref.loadRelaxed() == 1;
           });
}

void TListe::Umordnen(const std::vector<int> &AReihenfolge) {
    // A list that shares nothing moves its entries into new blocks in the new order: passes in
    // list order then read the blocks one after the other. A shared list only takes a new order.
    if (TeiltNichts()) {
        TListe Neu;
        Neu.reserve(size());
        for (int Nr : AReihenfolge)
            Neu.append(std::move((*this)[Nr]));
        *this = std::move(Neu);
        return;
    }
    QList<quint32> Neu(size());
    quint32 *Ziel = Neu.data();
    const quint32 *Alt = FFolge.constData();
    for (int Nr : AReihenfolge)
        *Ziel++ = Alt[Nr];
    FFolge = std::move(Neu);
}

std::vector<int> TListe::Speicherfolge() const {
    std::vector<int> NachPlatz(FBelegt, -1);
    for (qsizetype i = 0; i < size(); ++i)
        NachPlatz[FFolge.at(i)] = int(i);
    std::erase(NachPlatz, -1);
    return NachPlatz;
}

bool TListe::TeiltAlles(const TListe &AListe) const {
    return FFolge.constData() == AListe.FFolge.constData() && size() == AListe.size() &&
           std::equal(FBloecke.cbegin(), FBloecke.cend(), AListe.FBloecke.cbegin(),
                      AListe.FBloecke.cend(),
                      [](const auto &A, const auto &B) { return A.constData() == B.constData(); });
}

bool operator==(const TListe &A, const TListe &B) {
    if (A.TeiltAlles(B))
        return true;
    if (A.size() != B.size())
        return false;
    for (qsizetype i = 0; i < A.size(); ++i)
        if (!(A.at(i) == B.at(i)))
            return false;
    return true;
}
