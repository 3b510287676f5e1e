#include "SortSchluessel.h"

namespace {

// Walks the folded key of a text one code unit at a time.
class TSchluesselLeser {
public:
    explicit TSchluesselLeser(const QString &AText) : Text(AText) {}

    // The next code unit of the key, or -1 at its end.
    int Naechstes() {
        if (Ausstehend) {
            const int c = Ausstehend;
            Ausstehend = 0;
            return c;
        }
        if (Pos >= Text.size())
            return -1;
        const char16_t c = Text[Pos++].toLower().unicode();
        switch (c) {
        case u'ä':
            Ausstehend = u'e';
            return u'a';
        case u'ö':
            Ausstehend = u'e';
            return u'o';
        case u'ü':
            Ausstehend = u'e';
            return u'u';
        default:
            return c;
        }
    }

private:
    const QString &Text;
    qsizetype Pos = 0;
    int Ausstehend = 0;
};

} // namespace

QString SortSchluessel(const QString &AText) {
    QString Schluessel;
    Schluessel.reserve(AText.size());
    TSchluesselLeser Leser(AText);
    for (int c = Leser.Naechstes(); c >= 0; c = Leser.Naechstes())
        Schluessel.append(QChar(char16_t(c)));
    return Schluessel;
}

int VergleicheSortSchluessel(const QString &A, const QString &B) {
    TSchluesselLeser LA(A), LB(B);
    for (;;) {
        const int a = LA.Naechstes();
        const int b = LB.Naechstes();
        if (a != b)
            return a < b ? -1 : 1; // -1 (end) is below every code unit: a prefix is smaller
        if (a < 0)
            return 0;
    }
}
