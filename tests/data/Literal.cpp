/*
 * Sorts, compares and merges address lists by plain repeated searching, with no index or cached
 * key. Sorting rests on Kleiner, which compares folded texts field by field; comparing and merging
 * rest on FindeLiteral, which asks TDaten::Ident about one entry after another. Sort and Import
 * change the book passed to them, while Ident works on a copy.
 */
#include "Literal.h"

namespace {

// Lowercasing comes first because only small umlauts are replaced afterwards: MÜLLER becomes
// müller and then mueller, the same key as Mueller. ß stays as it is.
QString Falte(const QString &AText) {
    QString Klein;
    for (QChar c : AText)
        Klein.append(c.toLower());
    Klein.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    Klein.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    Klein.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    return Klein;
}

// <0, 0, >0 by UTF-16 code units, a proper prefix being smaller.
int Vergleiche(const QString &A, const QString &B) {
    const QString FA = Falte(A), FB = Falte(B);
    for (qsizetype i = 0; i < FA.size() && i < FB.size(); ++i)
        if (FA[i].unicode() != FB[i].unicode())
            return FA[i].unicode() < FB[i].unicode() ? -1 : 1;
    return FA.size() < FB.size() ? -1 : (FA.size() > FB.size() ? 1 : 0);
}

} // namespace

bool Literal::Kleiner(const TDatenRec &A, const TDatenRec &B, TSortNr S) {
    if (int c = Vergleiche(SortFeld(A, S), SortFeld(B, S)))
        return c < 0;
    // On a tie in the chosen field the others decide, in the order of their numbers and without
    // the one already compared. Entries equal in all of them are not smaller in either direction.
    for (int k = snVorname; k <= snWeb; ++k) {
        if (k == S)
            continue;
        if (int c = Vergleiche(SortFeld(A, TSortNr(k)), SortFeld(B, TSortNr(k))))
            return c < 0;
    }
    return false;
}

void Literal::Sort(TDaten &ADaten, TSortNr SortNr, bool AufS) {
    if (ADaten.Count() < 2)
        return;
    TListe Alt = ADaten.Liste;
    // Akt serves here as the mark for "not yet taken"; entries in the result carry it as true.
    for (TDatenRec &R : Alt)
        R.Akt = true;
    TListe Ergebnis;
    for (;;) {
        QList<int> Rest;
        for (int i = 0; i < Alt.size(); ++i)
            if (Alt[i].Akt)
                Rest.append(i);
        if (Rest.isEmpty())
            break;
        if (Rest.size() == 1) {
            Ergebnis.append(Alt[Rest[0]]);
            break;
        }
        // The search starts from the second remaining entry, and only a strictly smaller one
        // displaces it. Three equal entries A, B, C therefore come out as B, C, A; starting from
        // the first would change the order of ties.
        int Kandidat = Rest[1];
        for (int c : Rest)
            if (c != Kandidat && Kleiner(Alt[c], Alt[Kandidat], SortNr))
                Kandidat = c;
        Ergebnis.append(Alt[Kandidat]);
        Ergebnis.last().Akt = true;
        Alt[Kandidat].Akt = false;
    }
    // Descending is the finished ascending list reversed, ties included: B, C, A becomes A, C, B.
    if (AufS) {
        ADaten.Liste = Ergebnis;
    } else {
        ADaten.Liste.clear();
        for (qsizetype i = Ergebnis.size() - 1; i >= 0; --i)
            ADaten.Liste.append(Ergebnis[i]);
    }
}

namespace {
int FindeLiteral(const TListe &Liste, const TDatenRec &R) {
    for (int i = 0; i < Liste.size(); ++i)
        if (TDaten::Ident(Liste[i], R))
            return i;
    return -1;
}
} // namespace

bool Literal::Ident(const TDaten &Diese, const TDaten &ADaten) {
    if (ADaten.Count() != Diese.Count() || ADaten.AbName != Diese.AbName)
        return false;
    // Each match is removed from the copy, so duplicates must agree in number: for A, A against A,
    // B the second A finds no partner. The order of the entries does not matter.
    TListe Kopie = Diese.Liste;
    for (const TDatenRec &R : ADaten.Liste) {
        const int Nr = FindeLiteral(Kopie, R);
        if (Nr < 0)
            return false;
        Kopie.removeAt(Nr);
    }
    return true;
}

// The search covers entries appended during this loop too, so one that occurs twice in ADaten is
// added once.
void Literal::Import(TDaten &Diese, const TDaten &ADaten) {
    for (const TDatenRec &R : ADaten.Liste)
        if (FindeLiteral(Diese.Liste, R) < 0)
            Diese.Liste.append(R);
}
