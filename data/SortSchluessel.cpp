#include "SortSchluessel.h"

#include <array>

namespace {

// Lower case of the 256 code units of Latin-1, which is nearly every character an address book
// holds: the sort folds the keys of several columns, and a table lookup is many times cheaper
// than the general Unicode mapping.
const std::array<char16_t, 256> KleinLatin1 = [] {
    std::array<char16_t, 256> Tabelle;
    for (std::size_t c = 0; c < Tabelle.size(); ++c)
        Tabelle[c] = QChar(char16_t(c)).toLower().unicode();
    return Tabelle;
}();

char16_t Klein(QChar c) {
    return c.unicode() < KleinLatin1.size() ? KleinLatin1[c.unicode()] : c.toLower().unicode();
}

} // namespace

void HaengeSortSchluesselAn(QStringView AText, std::u16string &AZiel) {
    // Room for the longest key (every character an umlaut), then cut to what was written.
    const std::size_t Start = AZiel.size();
    AZiel.resize(Start + 2 * std::size_t(AText.size()));
    char16_t *Ziel = AZiel.data() + Start;
    for (QChar c : AText) {
        const char16_t k = Klein(c);
        switch (k) {
        case u'ä':
            *Ziel++ = u'a';
            *Ziel++ = u'e';
            break;
        case u'ö':
            *Ziel++ = u'o';
            *Ziel++ = u'e';
            break;
        case u'ü':
            *Ziel++ = u'u';
            *Ziel++ = u'e';
            break;
        default:
            *Ziel++ = k;
        }
    }
    AZiel.resize(std::size_t(Ziel - AZiel.data()));
}
