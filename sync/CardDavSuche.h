#pragma once
// Finding the user's address books from a server address: /.well-known/carddav, the current
// user principal, its address book home and the address books in it.

#include "DavVerbindung.h"

struct TAdressbuch {
    QUrl Adresse;
    QString Name;
};

struct TAdressbuchSuche {
    QList<TAdressbuch> Adressbuecher;
    QString Fehler; // German, for the user; empty on success
};

TAdressbuchSuche AdressbuecherSuchen(TDavVerbindung &AVerbindung);
