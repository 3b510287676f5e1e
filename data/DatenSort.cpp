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

#include <QHashFunctions>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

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

constexpr int PraefixLaenge = 8; // code units of a key kept beside it, four to a word

// An entry's place while sorting: its list index and its folded key in the column being sorted,
// which lies in a shared buffer. The first code units of the key, padded with 0, are kept here
// too: where they differ they give the order of the full keys, so most comparisons never leave
// this array.
struct TPosten {
    std::array<quint64, PraefixLaenge / 4> Praefix{};
    std::size_t Start = 0;
    int Laenge = 0;
    int Nr = 0;
};

class TSchluesselPuffer {
public:
    void Leeren() {
        Puffer.clear();
        std::fill(Gefaltet.begin(), Gefaltet.end(), TGefaltet());
    }

    void Falte(TPosten &APosten, QStringView AText) {
        // Texts read from a file share one buffer per repeated value (first names, countries):
        // such a text is folded once. The same buffer and length are the same text, as the list
        // holds all its texts unchanged while it is sorted.
        TGefaltet &Eintrag = Gefaltet[qHash(quintptr(AText.data())) % Gefaltet.size()];
        if (Eintrag.Text.data() == AText.data() && Eintrag.Text.size() == AText.size() &&
            !AText.isEmpty()) {
            APosten.Praefix = Eintrag.Posten.Praefix;
            APosten.Start = Eintrag.Posten.Start;
            APosten.Laenge = Eintrag.Posten.Laenge;
            return;
        }
        FalteNeu(APosten, AText);
        Eintrag = {AText, APosten};
    }

    int Vergleiche(const TPosten &A, const TPosten &B) const {
        for (std::size_t w = 0; w < A.Praefix.size(); ++w)
            if (A.Praefix[w] != B.Praefix[w])
                return A.Praefix[w] < B.Praefix[w] ? -1 : 1;
        // Equal prefixes hold the whole shorter key when it is short: that one is then a prefix
        // of the other, which is the common case of names that are equal.
        if (std::min(A.Laenge, B.Laenge) <= PraefixLaenge)
            return A.Laenge == B.Laenge ? 0 : (A.Laenge < B.Laenge ? -1 : 1);
        return Schluessel(A).compare(Schluessel(B));
    }

private:
    void FalteNeu(TPosten &APosten, QStringView AText) {
        APosten.Start = Puffer.size();
        HaengeSortSchluesselAn(AText, Puffer);
        APosten.Laenge = int(Puffer.size() - APosten.Start);
        APosten.Praefix = {};
        for (int i = 0; i < PraefixLaenge; ++i) {
            quint64 &Wort = APosten.Praefix[i / 4];
            Wort = Wort << 16 | (i < APosten.Laenge ? Puffer[APosten.Start + i] : 0u);
        }
    }

    std::u16string_view Schluessel(const TPosten &APosten) const {
        return std::u16string_view(Puffer).substr(APosten.Start, std::size_t(APosten.Laenge));
    }

    struct TGefaltet {
        QStringView Text;
        TPosten Posten;
    };

    std::u16string Puffer;
    std::vector<TGefaltet> Gefaltet = std::vector<TGefaltet>(4096);
};

// The entries in ascending order of their eight keys, entries with all keys equal in list order:
// a stable sort by the sort column, then, within each run of equal keys, by the next column, and
// so on. Only the entries still tied need the next column's keys. Anfang marks where a class of
// entries with all eight keys equal begins.
struct TKlassenfolge {
    std::vector<TPosten> Posten;
    std::vector<char> Anfang;
};

TKlassenfolge SortiereKlassen(const TListe &Liste, TSortNr SortNr) {
    const int N = int(Liste.size());
    TKlassenfolge Folge{std::vector<TPosten>(N), std::vector<char>(N, 0)};
    std::vector<TPosten> &Posten = Folge.Posten;
    std::vector<TPosten> NachNr(N); // the keys of the column being sorted, by list index
    for (int i = 0; i < N; ++i)
        Posten[i].Nr = NachNr[i].Nr = i;
    Folge.Anfang[0] = 1;

    TSchluesselPuffer Schluessel;
    std::vector<char> Offen(N, 1);
    std::vector<std::pair<int, int>> Laeufe = {{0, N}}; // tied runs [Von, Bis) of positions
    for (TSortNr Spalte : Spaltenfolge(SortNr)) {
        // Fold in list order: the entries are then read one after the other, not at random.
        Schluessel.Leeren();
        for (int i = 0; i < N; ++i) {
            if (!Offen[i])
                continue;
            Schluessel.Falte(NachNr[i], SortFeld(Liste[i], Spalte));
            Offen[i] = 0;
        }
        for (const auto &[Von, Bis] : Laeufe)
            for (int k = Von; k < Bis; ++k)
                Posten[k] = NachNr[Posten[k].Nr];

        std::vector<std::pair<int, int>> Gebunden;
        for (const auto &[Von, Bis] : Laeufe) {
            std::stable_sort(Posten.begin() + Von, Posten.begin() + Bis,
                             [&](const TPosten &A, const TPosten &B) {
                                 return Schluessel.Vergleiche(A, B) < 0;
                             });
            for (int Lauf = Von, k = Von + 1; k <= Bis; ++k) {
                if (k < Bis && Schluessel.Vergleiche(Posten[k - 1], Posten[k]) == 0)
                    continue;
                if (k < Bis)
                    Folge.Anfang[k] = 1;
                if (k - Lauf > 1) {
                    Gebunden.push_back({Lauf, k});
                    for (int j = Lauf; j < k; ++j)
                        Offen[Posten[j].Nr] = 1;
                }
                Lauf = k;
            }
        }
        Laeufe = std::move(Gebunden);
    }
    return Folge;
}

// The order of indexes in which the selection places the entries, ascending.
std::vector<int> SelektionsReihenfolge(const TListe &Liste, TSortNr SortNr) {
    const int N = int(Liste.size());
    const TKlassenfolge Klassen = SortiereKlassen(Liste, SortNr);
    std::vector<int> Index(N);
    for (int k = 0; k < N; ++k)
        Index[k] = Klassen.Posten[k].Nr;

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
    std::vector<int> Reihenfolge = SelektionsReihenfolge(Liste, SortNr);
    if (!AufS)
        std::reverse(Reihenfolge.begin(), Reihenfolge.end());
    TListe Sortiert;
    Sortiert.reserve(Liste.size());
    // A list shared with a saved copy or an undo snapshot is read, not detached: detaching would
    // copy every entry once more only to move it.
    if (Liste.isDetached()) {
        for (int i : Reihenfolge)
            Sortiert.append(std::move(Liste[i]));
    } else {
        const TListe &Quelle = Liste;
        for (int i : Reihenfolge)
            Sortiert.append(Quelle[i]);
    }
    for (TDatenRec &R : Sortiert)
        R.Akt = true;
    Liste = std::move(Sortiert);
}
