#pragma once
// The three-way merge of one sync round: the book, the state of the last sync and what changed
// on the server decide what goes into the book and what goes to the server. No network here.

#include "DatenC.h"
#include "SyncZustand.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <optional>

struct TSyncBilanz {
    int BuchNeu = 0;
    int BuchGeaendert = 0;
    int BuchGeloescht = 0;
    int ServerNeu = 0;
    int ServerGeaendert = 0;
    int ServerGeloescht = 0;
    QStringList Konflikte; // the entries kept twice, by name
    // German, for the end of the sync.
    QString Text() const;
};

// Which book entry each card of the state still matches exactly (-1: changed or deleted in the
// book), and the book entries no card matches.
struct TBuchVergleich {
    QList<int> BuchNr; // per card of the state
    QList<int> Ohne;   // book entries without a card
};
TBuchVergleich BuchVergleichen(const TDaten &ABuch, const TSyncZustand &AZustand);

// What the server holds that differs from the state: new and changed cards with their ETag,
// deleted cards.
struct TServerAenderungen {
    QHash<QString, QByteArray> Geaendert;
    QSet<QString> Geloescht;
};

struct TServerKarte {
    QByteArray ETag;
    QByteArray Daten;
};

enum class TServerArt { Neu, Aendern, Loeschen };

struct TServerAktion {
    TServerArt Art = TServerArt::Neu;
    QString Href;     // empty for a new card: the sync names it
    QByteArray ETag;  // the If-Match of a change or deletion
    QByteArray Karte; // what to PUT
    QString Abdruck;  // the entry's fingerprint once the server holds it
};

struct TAbgleichPlan {
    TDaten Buch;                // the book with the server's changes
    QList<TKartenStand> Karten; // the state of the cards no server action touches
    QList<TServerAktion> Aktionen;
    TSyncBilanz Bilanz;
};

// AKarten holds every changed card and every card whose book entry was changed (see
// ZuHolen); a card it lacks counts as deleted on the server.
TAbgleichPlan Abgleichen(const TDaten &ABuch, const TSyncZustand &AZustand,
                         const TBuchVergleich &AVergleich, const TServerAenderungen &AServer,
                         const QHash<QString, TServerKarte> &AKarten);
// The cards the merge needs from the server.
QStringList ZuHolen(const TSyncZustand &AZustand, const TBuchVergleich &AVergleich,
                    const TServerAenderungen &AServer);
// The names of the entries whose cards the plan deletes on the server because they left the book.
QStringList ServerLoeschungen(const TAbgleichPlan &APlan,
                              const QHash<QString, TServerKarte> &AKarten);
// Takes those deletions back: the cards come into the book as cards new on the server do, and the
// state remembers them as both sides hold them. A card no longer at hand is left to the next sync.
void LoeschungenZuruecknehmen(TAbgleichPlan &APlan, const QHash<QString, TServerKarte> &AKarten);
