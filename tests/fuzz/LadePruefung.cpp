#include "LadePruefung.h"

#include "DatenC.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QByteArray Magie = QByteArrayLiteral("\x00\x05ZWV01");
constexpr qsizetype KleinsterEintrag = 18; // nine empty text items
constexpr qsizetype LeeresBuch = 13;       // magic text, empty name, count 0
// The format holds only U+0000 to U+00FF, so no file can bring back this mark.
const QString AltMarke = QString(QChar(0x20AC)) + QStringLiteral("alt");

TDaten AlteDaten() {
    TDatenRec R;
    R.Vorname = AltMarke;
    TDaten D(R);
    D.AbName = AltMarke;
    return D;
}

QByteArray Inhalt(const QString &APfad) {
    QFile Datei(APfad);
    return Datei.open(QIODevice::ReadOnly) ? Datei.readAll() : QByteArray();
}

QString Abgelehnt(bool AGeladen, int AMeldungen, const TDaten &ADaten) {
    if (AGeladen)
        return QStringLiteral("a file of another format was loaded");
    if (AMeldungen != 1)
        return QStringLiteral("the format message was shown %1 times").arg(AMeldungen);
    if (ADaten.AbName != AltMarke || ADaten.Count() != 1 || ADaten.Liste[0].Vorname != AltMarke)
        return QStringLiteral("a refused file changed the list");
    return {};
}

QString Gelesen(const QByteArray &ABytes, int AMeldungen, const TDaten &ADaten,
                const QString &AKopiePfad) {
    if (AMeldungen != 0)
        return QStringLiteral("a file of this format showed the format message");
    if (ADaten.AbName == AltMarke ||
        std::any_of(ADaten.Liste.cbegin(), ADaten.Liste.cend(),
                    [](const TDatenRec &R) { return R.Vorname == AltMarke; }))
        return QStringLiteral("the list was not emptied before reading");
    if (ADaten.Count() * KleinsterEintrag > ABytes.size())
        return QStringLiteral("%1 entries from %2 bytes").arg(ADaten.Count()).arg(ABytes.size());
    if (std::any_of(ADaten.Liste.cbegin(), ADaten.Liste.cend(),
                    [](const TDatenRec &R) { return !R.Akt; }))
        return QStringLiteral("an entry was read with Akt false");

    // Whatever was read, complete or not, must come back unchanged from its own file.
    if (!ADaten.SaveToFile(AKopiePfad, false))
        return QStringLiteral("the loaded list cannot be saved");
    // Saving adds nothing but the count of a file without groups, and the name and count of a
    // file that ends before its name is complete; several groups are saved as one.
    const qint64 Groesse = QFileInfo(AKopiePfad).size();
    if (Groesse > qMax(ABytes.size() + 4, LeeresBuch))
        return QStringLiteral("%1 bytes saved from %2 read").arg(Groesse).arg(ABytes.size());
    TDaten Zurueck;
    if (!Zurueck.LoadFromFile(AKopiePfad, true) || Zurueck.AbName != ADaten.AbName ||
        Zurueck.Liste != ADaten.Liste)
        return QStringLiteral("saving and loading again changed the list");
    return {};
}

} // namespace

TLadePruefung::TLadePruefung(const QString &AKopiePfad)
    : KopiePfad(AKopiePfad),
      AlteAnzeige(SetFehlerAnzeige([this](const QString &) { ++Meldungen; })) {}

TLadePruefung::~TLadePruefung() {
    SetFehlerAnzeige(AlteAnzeige);
}

TLadeBefund TLadePruefung::Pruefe(const QString &APfad) {
    const QByteArray Bytes = Inhalt(APfad);
    TDaten Daten = AlteDaten();
    Meldungen = 0;
    TLadeBefund Befund;
    Befund.Geladen = Daten.LoadFromFile(APfad, true);
    Befund.Anzahl = Daten.Count();
    Befund.Verstoss = Bytes.startsWith(Magie) ? Gelesen(Bytes, Meldungen, Daten, KopiePfad)
                                              : Abgelehnt(Befund.Geladen, Meldungen, Daten);
    return Befund;
}
