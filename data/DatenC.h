#pragma once
// The address book in memory: entries, the ordered list, its file format and sorting.

#include <QList>
#include <QString>

#include <array>
#include <cstddef>
#include <memory>

struct TDatenRec {
    bool Akt = true;
    QString Vorname;
    QString Nachname;
    QString Strasse;
    QString Ort;
    QString Land;
    QString Tel;
    QString Mail;
    QString Web;
    QString Infos;
};

constexpr std::size_t FeldAnzahl = 9;

// The nine text fields in record order (the order of the file and of the identity test). Inline:
// sorting, hashing and comparing call it for every entry.
inline std::array<const QString *, FeldAnzahl> Felder(const TDatenRec &R) {
    return {&R.Vorname, &R.Nachname, &R.Strasse, &R.Ort,  &R.Land,
            &R.Tel,     &R.Mail,     &R.Web,     &R.Infos};
}
inline std::array<QString *, FeldAnzahl> Felder(TDatenRec &R) {
    return {&R.Vorname, &R.Nachname, &R.Strasse, &R.Ort,  &R.Land,
            &R.Tel,     &R.Mail,     &R.Web,     &R.Infos};
}

// Identity of two entries: all nine texts equal, exactly; Akt does not count.
bool operator==(const TDatenRec &A, const TDatenRec &B);
size_t qHash(const TDatenRec &ADatenRec, size_t Seed = 0) noexcept;

// Entries move in memory as plain bytes when the list grows or sorts.
Q_DECLARE_TYPEINFO(TDatenRec, Q_RELOCATABLE_TYPE);

using TListe = QList<TDatenRec>;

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

// The undo history: full snapshots of the document, oldest first.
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
