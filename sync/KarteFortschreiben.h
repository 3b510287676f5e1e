#pragma once
// Between a card on the server and an entry of the book.

#include "DatenC.h"

#include <QByteArray>
#include <optional>

// The entry a card becomes in the book; none when the data holds no single complete card.
std::optional<TDatenRec> KarteZuEintrag(const QByteArray &AKarte);

// The server's card with an entry's changes: only the properties behind the fields that differ
// from what the card gives (name, first address, telephone, e-mail, web, note) are written anew,
// every other line (photo, birthday, groups, properties of other programs) stays byte for byte.
QByteArray KarteFortschreiben(const QByteArray &AKarte, const TDatenRec &AEintrag);
