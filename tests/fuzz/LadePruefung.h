#pragma once
// What must hold after loading a file, whatever its bytes: checked by the fuzz target on every
// input and by the regression test on the inputs that once broke the reader.

#include "FehlerAnzeige.h"

#include <QString>

struct TLadeBefund {
    bool Geladen = false; // what LoadFromFile returned
    int Anzahl = 0;       // entries in the list afterwards
    QString Verstoss;     // the first rule broken, empty when all hold
};

class TLadePruefung {
public:
    // Counts the format messages instead of showing them while it lives; AKopiePfad is where a
    // loaded list is saved to be read back.
    explicit TLadePruefung(const QString &AKopiePfad);
    ~TLadePruefung();
    TLadePruefung(const TLadePruefung &) = delete;
    TLadePruefung &operator=(const TLadePruefung &) = delete;

    // Loads APfad, with messages asked for, into a list that already holds an entry.
    TLadeBefund Pruefe(const QString &APfad);

private:
    QString KopiePfad;
    int Meldungen = 0;
    TFehlerAnzeige AlteAnzeige;
};
