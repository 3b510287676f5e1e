#pragma once
// The address book in memory: entries, the ordered list, its file format and sorting.

#include "BlockListe.h"
#include "DatenRec.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <memory>

enum TSortNr {
    snVorname = 0,
    snNachname = 1,
    snStrasse = 2,
    snOrt = 3,
    snLand = 4,
    snTel = 5,
    snMail = 6,
    snWeb = 7,
};
constexpr std::size_t SortNrAnzahl = 8;

// The field that column ASortNr shows and sorts by.
inline const QString &SortFeld(const TDatenRec &ADatenRec, TSortNr ASortNr) {
    return *Felder(ADatenRec)[std::size_t(ASortNr)];
}

struct TBuchRaenge;

class TDaten {
public:
    QString AbName;
    TListe Liste;

    TDaten() = default;
    explicit TDaten(const TDatenRec &ADatenRec);
    explicit TDaten(const TListe &AListe);
    TDaten(const TDaten &ADaten);
    TDaten &operator=(const TDaten &ADaten);

    int Count() const { return int(Liste.size()); }
    void Add(const TDatenRec &ADatenRec);
    void Add(const TListe &AListe);
    void Insert(const TDatenRec &ADatenRec, int ANr);
    void Delete(int ANr);
    void Clear();
    void ClearListe();
    void Assign(const TDaten &ADaten);
    void Import(const TDaten &ADaten);

    static bool Ident(const TDatenRec &ADatenRec, const TDatenRec &BDatenRec);
    bool Ident(const TDaten &ADaten) const;
    int FindDatenRecNr(const TDatenRec &ADatenRec) const;

    void Sort(TSortNr SortNr, bool AufS);

    bool SaveToFile(const QString &AFilename, bool TxtS) const;
    bool LoadFromFile(const QString &AFilename, bool FehlerMeldungS);

private:
    // The ranks of the sort keys of the texts sorted before, shared with the copies of this book:
    // two copies must not be sorted on two threads at once.
    std::shared_ptr<TBuchRaenge> FRaenge;
};

// The undo history: snapshots of the document, oldest first. A snapshot shares the entries that
// no command has changed since with the document.
struct TUndoDatenRec {
    QString Filename;
    int ItemIndex = -1;
    TDaten MarkDaten;
    TDaten Daten;
    TDaten SaveDaten;
};

using TUndoListe = QList<TUndoDatenRec>;

class TUndoDaten {
public:
    TUndoListe Liste;

    TUndoDaten() = default;
    TUndoDaten(const QString &AFilename, int AItemIndex, const TDaten &AMarkDaten,
               const TDaten &ADaten, const TDaten &ASaveDaten);

    int Count() const { return int(Liste.size()); }
    void Add(const QString &AFilename, int AItemIndex, const TDaten &AMarkDaten,
             const TDaten &ADaten, const TDaten &ASaveDaten);
    void Delete(int ANr);
    void Clear();

    int MaxLen() const { return FMaxLen; }
    void SetMaxLen(int AMaxLen);

private:
    int FMaxLen = 9;
};

// True when the file begins with the text item "ZWV01" of an address book file.
bool IstAdressbuchDatei(const QString &AFilename);
