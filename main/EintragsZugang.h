#pragma once
// The entry list as a screen reader meets it: a list with one item per row, named by the
// sentence of its entry and its place in the list ("Anna Berg, Telefon/Fax 01 234, 3 von 15").
// Qt would show the view as a tree of cells, and a screen reader would then call it a tree and
// read each row twice: the sentence, then every cell again without its title.

class QAccessibleInterface;
class QObject;
class QString;
class TEintragsListe;

// The factory that QAccessible asks for the interface of an object of class AKlasse.
QAccessibleInterface *EintragsListeZugang(const QString &AKlasse, QObject *AObjekt);

// Tells a screen reader that row AZeile of AListe was marked or unmarked.
void MarkierungMelden(TEintragsListe *AListe, int AZeile);
