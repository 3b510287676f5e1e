#pragma once
// One sync of a book with a CardDAV address book: the server's changes (sync-collection where
// the server offers it, else the ETags of every card), the cards needed in batches of
// addressbook-multiget, the merge, the uploads with If-Match, and the state for the next time.
// A 412 answer means the card changed meanwhile: the sync fetches and merges again.

#include "DavVerbindung.h"
#include "KartenAbgleich.h"

#include <functional>

struct TSyncErgebnis {
    // The book as both sides agree on it; when the sync failed, the book as it was before the
    // step that failed, which the saved state matches.
    TDaten Buch;
    TSyncBilanz Bilanz;
    QString Fehler; // German, for the user; empty on success
};

class TCardDavSync {
public:
    TCardDavSync(TDavVerbindung &AVerbindung, const QUrl &AAdressbuch,
                 const QString &AZustandsDatei);

    // Told what the sync is doing, in German, for the progress dialog.
    std::function<void(const QString &)> Fortschritt;
    // Asked before cards are deleted on the server because their entries left the book since the
    // last sync, with the names of those entries. The book does not know its cards: an older
    // copy of it or an undone sync loses entries the user never deleted. False keeps the cards
    // and brings them back into the book; unset, they are deleted.
    std::function<bool(const QStringList &ANamen)> LoeschenBestaetigen;
    bool SyncCollectionNutzen = true; // off: compare the ETags of every card
    int Stapel = 100;                 // cards per addressbook-multiget

    TSyncErgebnis Synchronisieren(const TDaten &ABuch);

private:
    bool ServerAenderungen(const TSyncZustand &AZustand, TServerAenderungen &AAenderungen,
                           QString &ASyncToken, QString &AFehler);
    bool KartenHolen(const QStringList &AHrefs, QHash<QString, TServerKarte> &AKarten,
                     QString &AFehler);
    void Melden(const QString &AText);

    TDavVerbindung &FVerbindung;
    QUrl FAdressbuch;
    QString FZustandsDatei;
};
