#pragma once
// The entries of a list as a set that answers whether it holds one identical to a given entry
// (all nine texts equal). Hashing an entry's texts reads nine scattered blocks of memory; in a
// large book that is the cost of marking and merging. Most questions are cheaper: a copy of a
// member shares its texts, which the addresses of the texts show without reading them, and an
// entry whose text lengths match no member's cannot be identical to one. Only the rest is
// compared by content.

#include "DatenC.h"

#include <QHash>

#include <optional>
#include <vector>

// Whether the two entries share all nine texts (equal addresses and lengths): then they are
// identical, which is known without reading a text.
bool TexteGeteilt(const TDatenRec &A, const TDatenRec &B);

class TEintragsMenge {
public:
    // The list must outlive the set and may meanwhile only grow at its end: its entries keep
    // their texts, so that no address of a member's text can be taken by another text.
    explicit TEintragsMenge(const TListe &AListe);

    bool Enthaelt(const TDatenRec &ADatenRec) const;
    // Takes in the entries appended to the list since.
    void Nachtragen();

private:
    bool DurchAdressen(const TDatenRec &ADatenRec) const;
    bool LaengenMoeglich(const TDatenRec &ADatenRec) const;
    bool InhaltGleich(const TDatenRec &ADatenRec) const;

    const TListe &FListe;
    qsizetype FAufgenommen = 0;
    QHash<size_t, qsizetype> FNachAdressen; // hash of the texts' addresses -> a member
    // One bit per hash of the members' text lengths: a clear bit rules an entry out.
    std::vector<quint64> FLaengen;
    // Entries from another source than the members rarely share their texts: after a while the
    // addresses are no longer looked at.
    mutable qsizetype FFragen = 0;
    mutable qsizetype FAdressTreffer = 0;
    mutable bool FNurInhalt = false;
    // The members' indexes by the hash of their content, built at the first question that needs
    // it. Indexes, not copies of the entries: a copy costs nine text references and its bytes.
    mutable std::optional<QMultiHash<size_t, qsizetype>> FNachInhalt;
};
