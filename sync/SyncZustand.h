#pragma once
// What the last sync left behind, per card of the address book: its path, its ETag and the
// fingerprint of the entry as both sides held it. Comparing with it tells who changed what. The
// fingerprint hashes each of the nine fields on its own, so an entry edited in a few fields is
// still recognised; the contacts themselves are not written beside the settings.

#include "DatenC.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct TKartenStand {
    QString Href;
    QByteArray ETag;
    QString Abdruck;
};

struct TSyncZustand {
    QString Sammlung; // the address book's URL the state belongs to
    QString SyncToken;
    QList<TKartenStand> Karten;
};

QString FeldAbdruck(const TDatenRec &ADatenRec);
// How many of the nine fields with a value two fingerprints share.
int GleicheGefuellteFelder(const QString &AAbdruck, const QString &BAbdruck);
// Vorname and Nachname the same.
bool GleicherName(const QString &AAbdruck, const QString &BAbdruck);

// A missing or unreadable file gives the empty state: the next sync then joins both sides like a
// first one, which deletes nothing.
TSyncZustand LadeZustand(const QString &ADatei);
// Atomically: a crash leaves the old state or the new one, never a mix.
bool SpeichereZustand(const QString &ADatei, const TSyncZustand &AZustand);
