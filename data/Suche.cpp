#include "Suche.h"

namespace {

// Each UTF-16 unit in its upper-case form, so that the text keeps its length and "ß" stays one
// character. Characters beyond U+FFFF keep their case; an address book holds none of them.
void Grossschreiben(const QString &AText, QString &AZiel) {
    AZiel.resize(AText.size());
    QChar *Ziel = AZiel.data();
    for (const QChar Zeichen : AText)
        *Ziel++ = Zeichen.toUpper();
}

} // namespace

int SuchStart(int AItemIndex, bool AVorwaertsS, bool AWeiterS) {
    if (AVorwaertsS)
        return AWeiterS || AItemIndex < 0 ? AItemIndex + 1 : AItemIndex;
    return AWeiterS ? AItemIndex - 1 : AItemIndex;
}

int SucheEintrag(const TDaten &ADaten, const QString &ASuchtext, int AStart, bool AVorwaertsS,
                 bool AGrossKleinS) {
    if (ASuchtext.isEmpty())
        return -1;
    QString Nadel = ASuchtext;
    if (!AGrossKleinS)
        Grossschreiben(ASuchtext, Nadel);
    const int Schritt = AVorwaertsS ? 1 : -1;
    // One buffer for the upper-case form of every field, so the search allocates no memory per
    // entry.
    QString Feld;
    for (int Nr = AStart; Nr >= 0 && Nr < ADaten.Count(); Nr += Schritt) {
        for (const QString *Text : Felder(ADaten.Liste.at(Nr))) {
            if (Text->size() < Nadel.size())
                continue;
            if (!AGrossKleinS) {
                Grossschreiben(*Text, Feld);
                Text = &Feld;
            }
            if (Text->contains(Nadel))
                return Nr;
        }
    }
    return -1;
}
