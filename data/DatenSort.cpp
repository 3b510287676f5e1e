// Sorting by a column with the other columns breaking ties.
//
// The order is the one of a selection sort that, in every step, starts from the second remaining
// entry as its candidate and replaces it only by a strictly smaller one. So the minimum class of
// entries (all eight keys equal) is always taken first, and within it the second remaining entry
// of the whole list wins when it belongs to the class, else the class's first entry in list order.
// We reproduce exactly that in O(n log n): sort the classes, then replay the tie rule per class
// with a linked list of the entries not yet placed.

#include "DatenC.h"
#include "SortSchluessel.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr std::array<TSortNr, SortNrAnzahl> AlleSpalten = {
    snVorname, snNachname, snStrasse, snOrt, snLand, snTel, snMail, snWeb};

// The order of indexes in which the selection places the entries, ascending.
std::vector<int> SelektionsReihenfolge(const TListe &Liste, TSortNr SortNr) {
    const int N = int(Liste.size());
    std::vector<QString> Hauptschluessel(N);
    for (int i = 0; i < N; ++i)
        Hauptschluessel[i] = SortSchluessel(SortFeld(Liste[i], SortNr));

    auto Vergleiche = [&](int A, int B) {
        if (int c = Hauptschluessel[A].compare(Hauptschluessel[B], Qt::CaseSensitive))
            return c;
        for (TSortNr Spalte : AlleSpalten) {
            if (Spalte == SortNr)
                continue;
            if (int c = VergleicheSortSchluessel(SortFeld(Liste[A], Spalte),
                                                 SortFeld(Liste[B], Spalte)))
                return c;
        }
        return 0;
    };

    // Classes of equal keys in ascending order; inside a class, list order.
    std::vector<int> Index(N);
    std::iota(Index.begin(), Index.end(), 0);
    std::stable_sort(Index.begin(), Index.end(),
                     [&](int A, int B) { return Vergleiche(A, B) < 0; });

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
        while (Ende < N && Vergleiche(Index[Anfang], Index[Ende]) == 0)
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
    std::vector<int> Reihenfolge = SelektionsReihenfolge(Liste, SortNr);
    if (!AufS)
        std::reverse(Reihenfolge.begin(), Reihenfolge.end());
    TListe Sortiert;
    Sortiert.reserve(Liste.size());
    for (int i : Reihenfolge) {
        Sortiert.append(std::move(Liste[i]));
        Sortiert.last().Akt = true;
    }
    Liste = std::move(Sortiert);
}
