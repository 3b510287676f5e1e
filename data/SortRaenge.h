#pragma once
// The ranks of the folded sort keys of every text a book has held, per column, kept from one sort
// to the next: sorting again compares integers, and only a text not seen before is folded and put
// in its place. A text is known by the address and length of its characters. The table keeps a
// reference to every text it knows, so that no other text can take its address while it is there
// (a text over foreign characters, QString::fromRawData, would not be kept; the program makes
// none).

#include <QString>

#include <string>
#include <vector>

class TSortRaenge {
public:
    // The number of AText in the column, taking it in when it is new.
    quint32 Nummer(const QString &AText);
    // Puts the texts taken in since the last call in their places; ranks change only here.
    void Ordnen();
    // Equal keys have equal ranks; a smaller key has a smaller rank.
    quint32 Rang(quint32 ANummer) const { return FRang[ANummer]; }
    // One more than the largest rank.
    quint32 RangAnzahl() const { return FRangAnzahl; }

    // The texts the table holds, also those the book no longer has.
    qsizetype Anzahl() const { return qsizetype(FTexte.size()); }
    void Leeren();

private:
    std::u16string_view Schluessel(quint32 ANummer) const;
    bool Kleiner(quint32 A, quint32 B) const { return Schluessel(A) < Schluessel(B); }
    void Wachsen();

    // Open addressing, a power of two: 0 is a free place, else a text's number + 1.
    std::vector<quint32> FPlaetze = std::vector<quint32>(64);
    std::vector<QString> FTexte;           // by number
    std::u16string FSchluessel;            // the folded keys, one after another
    std::vector<std::size_t> FStart = {0}; // by number; one more at the end
    std::vector<quint32> FFolge;           // ordered numbers, ascending keys
    std::vector<quint32> FRang;            // by number
    quint32 FRangAnzahl = 0;
};
