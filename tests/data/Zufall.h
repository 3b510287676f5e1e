#pragma once
// Random books with many ties: few distinct values per field, case variants, umlauts spelt both
// ways and empty fields, so that whole entries and single keys compare equal often.

#include "DatenC.h"

#include <QRandomGenerator>
#include <QStringList>

inline TDatenRec ZufallsEintrag(QRandomGenerator &Zufall) {
    static const QStringList Werte = {
        QString(), QStringLiteral("Müller"), QStringLiteral("Mueller"), QStringLiteral("müller"),
        QStringLiteral("MÜLLER"), QStringLiteral("Ägypten"), QStringLiteral("aegypten"),
        QStringLiteral("Abel"), QStringLiteral("abel"), QStringLiteral("ärger"),
        QStringLiteral("Zander"), QStringLiteral("Straße"), QStringLiteral("Strasse"),
        QStringLiteral("é"), QStringLiteral("10115 Berlin"), QStringLiteral("Öl"),
        QStringLiteral("oel"), QStringLiteral("Ab"), QStringLiteral("ab "),
        // Keys that agree in their first eight code units, and a NUL inside a key.
        QStringLiteral("Hauptstraße 12"), QStringLiteral("Hauptstraße 1"),
        QStringLiteral("hauptstrasse 1"), QStringView(u"ab\0c", 4).toString(),
        QStringLiteral("ab")};
    auto Wert = [&](int Vielfalt) { return Werte[Zufall.bounded(Vielfalt)]; };
    TDatenRec R;
    R.Vorname = Wert(6);
    R.Nachname = Wert(int(Werte.size()));
    R.Strasse = Wert(int(Werte.size()));
    R.Ort = Wert(2);
    R.Land = Wert(8);
    R.Tel = Wert(2);
    R.Mail = Wert(2);
    R.Web = Wert(2);
    R.Infos = Wert(3);
    return R;
}

inline TDaten ZufallsBuch(QRandomGenerator &Zufall, int Anzahl) {
    TDaten Daten;
    for (int i = 0; i < Anzahl; ++i)
        Daten.Add(ZufallsEintrag(Zufall));
    return Daten;
}
