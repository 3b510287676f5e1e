// Sorting by a column with the other columns breaking ties.
//
// The order is the one of a selection sort that, in every step, starts from the second remaining
// entry as its candidate and replaces it only by a strictly smaller one. So the minimum class of
// entries (all eight keys equal) is always taken first, and within it the second remaining entry
// of the whole list wins when it belongs to the class, else the class's first entry in list order.
// We reproduce exactly that in O(n log n): sort the classes, then replay the tie rule per class
// with a linked list of the entries not yet placed.

#include "DatenC.h"
#include "SortRaenge.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

struct TBuchRaenge : std::array<TSortRaenge, SortNrAnzahl> {};

namespace {

// The sort column first, then the others in column order.
std::array<TSortNr, SortNrAnzahl> Spaltenfolge(TSortNr SortNr) {
    std::array<TSortNr, SortNrAnzahl> Folge;
    Folge[0] = SortNr;
    std::size_t k = 1;
    for (std::size_t Spalte = 0; Spalte < SortNrAnzahl; ++Spalte)
        if (TSortNr(Spalte) != SortNr)
            Folge[k++] = TSortNr(Spalte);
    return Folge;
}

// Sorts by rank, keeping the order of equal ranks: a long run by counting its ranks, a short one
// by comparing them.
void SortiereStabil(std::vector<std::pair<quint32, int>> &APosten, quint32 ARangAnzahl) {
    if (APosten.size() < ARangAnzahl / 4 || APosten.size() < 64) {
        std::stable_sort(APosten.begin(), APosten.end(),
                         [](const auto &A, const auto &B) { return A.first < B.first; });
        return;
    }
    std::vector<std::size_t> Anfang(std::size_t(ARangAnzahl) + 1, 0);
    for (const auto &P : APosten)
        ++Anfang[P.first + 1];
    for (std::size_t r = 1; r < Anfang.size(); ++r)
        Anfang[r] += Anfang[r - 1];
    std::vector<std::pair<quint32, int>> Sortiert(APosten.size());
    for (const auto &P : APosten)
        Sortiert[Anfang[P.first]++] = P;
    APosten = std::move(Sortiert);
}

// The entries in ascending order of their eight keys, entries with all keys equal in list order:
// a stable sort by the sort column, then, within each run of equal keys, by the next column, and
// so on. Only the entries still tied need the next column's keys. Anfang marks where a class of
// entries with all eight keys equal begins.
struct TKlassenfolge {
    std::vector<int> Nr;
    std::vector<char> Anfang;
};

TKlassenfolge SortiereKlassen(const TListe &Liste, TSortNr SortNr, TBuchRaenge &Raenge) {
    const int N = int(Liste.size());
    TKlassenfolge Folge{std::vector<int>(N), std::vector<char>(N, 0)};
    for (int i = 0; i < N; ++i)
        Folge.Nr[i] = i;
    Folge.Anfang[0] = 1;

    std::vector<quint32> Nummer(N); // the texts of the column being sorted, by list index
    std::vector<std::pair<quint32, int>> Posten; // rank and list index of a run's entries
    std::vector<char> Offen(N, 1);
    std::vector<std::pair<int, int>> Laeufe = {{0, N}}; // tied runs [Von, Bis) of positions
    const std::vector<int> Speicherfolge = Liste.Speicherfolge();
    for (TSortNr Spalte : Spaltenfolge(SortNr)) {
        TSortRaenge &Raenge_ = Raenge[std::size_t(Spalte)];
        // In the order of memory: the entries are then read one after the other, not at random.
        for (int i : Speicherfolge) {
            if (!Offen[i])
                continue;
            Nummer[i] = Raenge_.Nummer(SortFeld(Liste[i], Spalte));
            Offen[i] = 0;
        }
        Raenge_.Ordnen();

        std::vector<std::pair<int, int>> Gebunden;
        for (const auto &[Von, Bis] : Laeufe) {
            Posten.clear();
            for (int k = Von; k < Bis; ++k)
                Posten.push_back({Raenge_.Rang(Nummer[Folge.Nr[k]]), Folge.Nr[k]});
            // Within a run the entries are in list order: ties keep it.
            SortiereStabil(Posten, Raenge_.RangAnzahl());
            for (int k = Von; k < Bis; ++k)
                Folge.Nr[k] = Posten[std::size_t(k - Von)].second;
            for (int Lauf = Von, k = Von + 1; k <= Bis; ++k) {
                if (k < Bis &&
                    Posten[std::size_t(k - 1 - Von)].first == Posten[std::size_t(k - Von)].first)
                    continue;
                if (k < Bis)
                    Folge.Anfang[k] = 1;
                if (k - Lauf > 1) {
                    Gebunden.push_back({Lauf, k});
                    for (int j = Lauf; j < k; ++j)
                        Offen[Folge.Nr[j]] = 1;
                }
                Lauf = k;
            }
        }
        Laeufe = std::move(Gebunden);
    }
    return Folge;
}

// The order of indexes in which the selection places the entries, ascending.
std::vector<int> SelektionsReihenfolge(const TListe &Liste, TSortNr SortNr, TBuchRaenge &Raenge) {
    const int N = int(Liste.size());
    const TKlassenfolge Klassen = SortiereKlassen(Liste, SortNr, Raenge);
    const std::vector<int> &Index = Klassen.Nr;

    // Entries not yet placed, as a doubly linked list in list order (-1 ends it).
    std::vector<int> Naechster(N), Vorheriger(N);
    for (int i = 0; i < N; ++i) {
        Naechster[i] = i + 1 < N ? i + 1 : -1;
        Vorheriger[i] = i - 1;
    }
    int Kopf = N > 0 ? 0 : -1;
    std::vector<char> Platziert(N, 0);
    auto Entferne = [&](int i) {
        Platziert[i] = 1;
        if (Vorheriger[i] >= 0)
            Naechster[Vorheriger[i]] = Naechster[i];
        else
            Kopf = Naechster[i];
        if (Naechster[i] >= 0)
            Vorheriger[Naechster[i]] = Vorheriger[i];
    };

    std::vector<int> Ergebnis;
    Ergebnis.reserve(N);
    std::vector<char> InKlasse(N, 0);
    for (int Anfang = 0; Anfang < N;) {
        int Ende = Anfang + 1;
        while (Ende < N && !Klassen.Anfang[Ende])
            ++Ende;
        for (int k = Anfang; k < Ende; ++k)
            InKlasse[Index[k]] = 1;
        int Erster = Anfang; // first member of the class not yet placed, in list order
        for (int Rest = Ende - Anfang; Rest > 0; --Rest) {
            while (Platziert[Index[Erster]])
                ++Erster;
            const int Zweiter = Kopf >= 0 ? Naechster[Kopf] : -1;
            const int Wahl = (Zweiter >= 0 && InKlasse[Zweiter]) ? Zweiter : Index[Erster];
            Entferne(Wahl);
            Ergebnis.push_back(Wahl);
        }
        for (int k = Anfang; k < Ende; ++k)
            InKlasse[Index[k]] = 0;
        Anfang = Ende;
    }
    return Ergebnis;
}

} // namespace

void TDaten::Sort(TSortNr SortNr, bool AufS) {
    if (Count() < 2)
        return;
    if (!FRaenge)
        FRaenge = std::make_shared<TBuchRaenge>();
    // The ranks keep the texts of entries that left the book, until they outnumber its own.
    for (TSortRaenge &Spalte : *FRaenge)
        if (Spalte.Anzahl() > 2 * Liste.size() + 1024)
            Spalte.Leeren();
    std::vector<int> Reihenfolge = SelektionsReihenfolge(Liste, SortNr, *FRaenge);
    if (!AufS)
        std::reverse(Reihenfolge.begin(), Reihenfolge.end());
    // Only the order changes: the entries stay in their blocks, shared with the saved copy and
    // the undo snapshots.
    Liste.Umordnen(Reihenfolge);
    for (qsizetype i = 0; i < Liste.size(); ++i)
        if (!Liste.at(i).Akt)
            Liste[i].Akt = true;
}
