/*
 * Turns texts into integer ranks, so that sorting compares numbers instead of strings. Nummer
 * gives each new character buffer a number and appends its folded key to a shared string; Ordnen
 * later sorts the numbers added since its last run, merges them into the known order and
 * recomputes the ranks. A number therefore has a usable rank only after the next Ordnen.
 */
#include "SortRaenge.h"
#include "SortSchluessel.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>

namespace {

size_t AdressHash(const QChar *AAdresse, qsizetype ALaenge) {
    return qHashMulti(0, quintptr(AAdresse), ALaenge);
}

} // namespace

// Linear probing that ends at a match or a free place; one exists because at most half of the
// places stay taken. Equal texts in different buffers get different numbers, but later the same
// rank.
quint32 TSortRaenge::Nummer(const QString &AText) {
    const std::size_t Maske = FPlaetze.size() - 1;
    for (std::size_t i = AdressHash(AText.constData(), AText.size());; ++i) {
        quint32 &Platz = FPlaetze[i & Maske];
        if (Platz == 0) {
            const auto Neu = quint32(FTexte.size());
            Platz = Neu + 1;
            HaengeSortSchluesselAn(AText, FSchluessel);
            FStart.push_back(FSchluessel.size());
            FTexte.push_back(AText);
            // With 64 places, the 33rd text doubles the table. Platz dangles afterwards, so the
            // number is returned from Neu.
            if (2 * FTexte.size() > FPlaetze.size())
                Wachsen();
            return Neu;
        }
        const QString &Bekannt = FTexte[Platz - 1];
        if (Bekannt.constData() == AText.constData() && Bekannt.size() == AText.size())
            return Platz - 1;
    }
}

void TSortRaenge::Wachsen() {
    FPlaetze.assign(FPlaetze.size() * 2, 0);
    const std::size_t Maske = FPlaetze.size() - 1;
    for (quint32 n = 0; n < FTexte.size(); ++n) {
        std::size_t i = AdressHash(FTexte[n].constData(), FTexte[n].size());
        while (FPlaetze[i & Maske] != 0)
            ++i;
        // No comparison is needed, since the texts being placed again are already known to be
        // distinct.
        FPlaetze[i & Maske] = n + 1;
    }
}

std::u16string_view TSortRaenge::Schluessel(quint32 ANummer) const {
    return std::u16string_view(FSchluessel)
        .substr(FStart[ANummer], FStart[ANummer + 1] - FStart[ANummer]);
}

void TSortRaenge::Ordnen() {
    const auto Alt = quint32(FFolge.size());
    const auto Alle = quint32(FTexte.size());
    if (Alt == Alle)
        return;
    // The new texts sorted among themselves, then merged into the order of the known ones. The
    // first eight code units of a key, packed into two words and padded with 0, decide most
    // comparisons; where they agree and one key is that short, it is a prefix of the other.
    struct TNeu {
        std::array<quint64, 2> Praefix{};
        quint32 Laenge = 0;
        quint32 Nummer = 0;
    };
    std::vector<TNeu> Neu(Alle - Alt);
    for (quint32 n = Alt; n < Alle; ++n) {
        const std::u16string_view Key = Schluessel(n);
        TNeu &Eintrag = Neu[n - Alt];
        // The earlier unit lands in the higher bits, so integer order is key order: "ab" gives
        // 0x0061006200000000 and 0.
        for (std::size_t i = 0; i < 8; ++i)
            Eintrag.Praefix[i / 4] = Eintrag.Praefix[i / 4] << 16 | (i < Key.size() ? Key[i] : 0u);
        Eintrag.Laenge = quint32(Key.size());
        Eintrag.Nummer = n;
    }
    std::sort(Neu.begin(), Neu.end(), [this](const TNeu &A, const TNeu &B) {
        if (A.Praefix != B.Praefix)
            return A.Praefix < B.Praefix;
        if (std::min(A.Laenge, B.Laenge) <= 8)
            return A.Laenge < B.Laenge;
        return Kleiner(A.Nummer, B.Nummer);
    });
    for (const TNeu &N : Neu)
        FFolge.push_back(N.Nummer);
    // Both halves must already be ascending: the front from earlier calls, the back from the sort
    // above.
    std::inplace_merge(FFolge.begin(), FFolge.begin() + Alt, FFolge.end(),
                       [this](quint32 A, quint32 B) { return Kleiner(A, B); });
    FRang.resize(Alle);
    quint32 Rang = 0;
    for (std::size_t k = 0; k < FFolge.size(); ++k) {
        // Keys "a", "a", "b" get the ranks 0, 0, 1, and FRangAnzahl becomes 2.
        if (k > 0 && Schluessel(FFolge[k - 1]) != Schluessel(FFolge[k]))
            ++Rang;
        FRang[FFolge[k]] = Rang;
    }
    FRangAnzahl = Rang + 1;
}

void TSortRaenge::Leeren() {
    *this = TSortRaenge();
}
