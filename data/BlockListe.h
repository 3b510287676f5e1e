#pragma once
// The ordered list of a book's entries, built so that copies of a book (the undo snapshots, the
// saved state) share what they have in common. The entries live in blocks that copies share until
// one of them changes an entry of the block; the order is an array of slot numbers into the
// blocks, shared as well until it changes. Changing an entry copies its block; sorting, moving
// and removing entries change only the order. So a copy costs about what changed after it, at
// most four bytes per entry for an order of its own.
//
// New entries always take a slot after the last one used; removed entries leave their slots
// behind, until they outnumber the entries in the list and the list moves its entries into new
// blocks, in list order.
//
// The interface is the part of QList's that the program uses, with the same meaning.

#include "DatenRec.h"

#include <QList>
#include <QSharedData>
#include <QSharedDataPointer>

#include <array>
#include <compare>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

class TListe {
    template <bool Konst> class TIterator;

public:
    using value_type = TDatenRec;
    using iterator = TIterator<false>;
    using const_iterator = TIterator<true>;

    TListe() = default;
    TListe(std::initializer_list<TDatenRec> AEintraege);

    qsizetype size() const { return FFolge.size(); }
    bool isEmpty() const { return FFolge.isEmpty(); }

    const TDatenRec &at(qsizetype ANr) const {
        const quint32 Platz = FFolge.at(ANr);
        return FBloecke[Platz / BlockGroesse]->Eintraege[Platz % BlockGroesse];
    }
    const TDatenRec &operator[](qsizetype ANr) const { return at(ANr); }
    // Copies the entry's block first if another list shares it.
    TDatenRec &operator[](qsizetype ANr) {
        const quint32 Platz = FFolge.at(ANr);
        return FBloecke[Platz / BlockGroesse]->Eintraege[Platz % BlockGroesse];
    }
    const TDatenRec &last() const { return at(size() - 1); }
    TDatenRec &last() { return (*this)[size() - 1]; }

    inline const_iterator begin() const;
    inline const_iterator end() const;
    inline const_iterator cbegin() const;
    inline const_iterator cend() const;
    inline iterator begin();
    inline iterator end();

    void reserve(qsizetype AAnzahl);
    void append(TDatenRec ADatenRec);
    void insert(qsizetype ANr, TDatenRec ADatenRec);
    void removeAt(qsizetype ANr) { remove(ANr, 1); }
    void remove(qsizetype ANr, qsizetype AAnzahl = 1);
    void clear();
    // The entries ANr to ANr + AAnzahl - 1, sharing their blocks with this list.
    TListe sliced(qsizetype ANr, qsizetype AAnzahl) const;
    void swapItemsAt(qsizetype A, qsizetype B) { FFolge.swapItemsAt(A, B); }
    void move(qsizetype AVon, qsizetype ANach) { FFolge.move(AVon, ANach); }
    // Gives the list blocks and an order of its own, shared with no other list.
    void detach();

    // Entry i becomes the entry that was at AReihenfolge[i]; AReihenfolge is a permutation.
    void Umordnen(const std::vector<int> &AReihenfolge);
    // Removes the entries of the ranges [first, second], which ascend and do not overlap.
    void EntferneBereiche(const std::vector<std::pair<int, int>> &ABereiche);
    // The positions of the entries in the order in which they lie in memory. A pass over many
    // entries reads them fastest in this order: the list order, once sorted, jumps about the
    // blocks.
    std::vector<int> Speicherfolge() const;
    // True when both lists are copies of each other, unchanged since: then they hold the same
    // entries in the same order, which is known without reading an entry.
    bool TeiltAlles(const TListe &AListe) const;

    friend bool operator==(const TListe &A, const TListe &B);

private:
    static constexpr quint32 BlockGroesse = 64;
    struct TBlock : QSharedData {
        std::array<TDatenRec, BlockGroesse> Eintraege;
    };

    bool TeiltNichts() const;
    quint32 NeuerPlatz();
    // Puts the entry into a new slot and gives its number.
    quint32 Ablegen(TDatenRec &&ADatenRec);
    void Freigeben(quint32 APlatz);
    void VerdichtenWennNoetig();

    QList<quint32> FFolge; // the slots of the entries, in list order
    std::vector<QSharedDataPointer<TBlock>> FBloecke;
    quint32 FBelegt = 0; // slots taken, of the list's entries or left behind by removed ones
};

// Reads and writes through the list, so that writing copies only the entry's block.
template <bool Konst> class TListe::TIterator {
    using TZiel = std::conditional_t<Konst, const TListe, TListe>;

public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = TDatenRec;
    using difference_type = qsizetype;
    using reference = std::conditional_t<Konst, const TDatenRec &, TDatenRec &>;
    using pointer = std::conditional_t<Konst, const TDatenRec *, TDatenRec *>;

    TIterator() = default;
    TIterator(TZiel *AListe, qsizetype ANr) : FListe(AListe), FNr(ANr) {}
    operator TIterator<true>() const requires(!Konst) { return {FListe, FNr}; }

    reference operator*() const { return (*FListe)[FNr]; }
    pointer operator->() const { return &(*FListe)[FNr]; }
    reference operator[](difference_type AAbstand) const { return (*FListe)[FNr + AAbstand]; }

    TIterator &operator++() {
        ++FNr;
        return *this;
    }
    TIterator operator++(int) { return {FListe, FNr++}; }
    TIterator &operator--() {
        --FNr;
        return *this;
    }
    TIterator operator--(int) { return {FListe, FNr--}; }
    TIterator &operator+=(difference_type AAbstand) {
        FNr += AAbstand;
        return *this;
    }
    TIterator &operator-=(difference_type AAbstand) {
        FNr -= AAbstand;
        return *this;
    }
    friend TIterator operator+(TIterator I, difference_type AAbstand) { return I += AAbstand; }
    friend TIterator operator+(difference_type AAbstand, TIterator I) { return I += AAbstand; }
    friend TIterator operator-(TIterator I, difference_type AAbstand) { return I -= AAbstand; }
    friend difference_type operator-(const TIterator &A, const TIterator &B) {
        return A.FNr - B.FNr;
    }
    friend bool operator==(const TIterator &A, const TIterator &B) { return A.FNr == B.FNr; }
    friend std::strong_ordering operator<=>(const TIterator &A, const TIterator &B) {
        return A.FNr <=> B.FNr;
    }

private:
    TZiel *FListe = nullptr;
    qsizetype FNr = 0;
};

TListe::const_iterator TListe::begin() const {
    return {this, 0};
}
TListe::const_iterator TListe::end() const {
    return {this, size()};
}
TListe::const_iterator TListe::cbegin() const {
    return begin();
}
TListe::const_iterator TListe::cend() const {
    return end();
}
TListe::iterator TListe::begin() {
    return {this, 0};
}
TListe::iterator TListe::end() {
    return {this, size()};
}
