#pragma once
// vCard files (versions 2.1, 3.0 and 4.0) as phones, mail programs and other address books
// write them, and the vCard 3.0 export of the program.

#include "DatenC.h"
#include "Feldzuordnung.h"

#include <QByteArray>
#include <QByteArrayView>

// A logical line (after unfolding) of more than this many bytes makes its card damaged, unless
// the line is one the program does not read anyway (a photo, a sound, an unknown property):
// so a hostile file cannot make one value take the memory.
constexpr qsizetype MaxVCardZeile = 1 << 20;

// True when the file's first bytes begin a vCard (after a byte order mark and blank lines).
bool IstVCard(QByteArrayView AAnfang);
// The property a logical (unfolded) line holds, without its group, upper case: "EMAIL" for
// "item1.EMAIL;TYPE=HOME:a@b.de".
QByteArray VCardEigenschaft(QByteArrayView AZeile);
// Every complete card of the file, in file order; unknown properties and photos are skipped.
TGeleseneKontakte LeseVCard(QByteArrayView ADaten);
// The properties that carry the book's fields, in the order a card of the export holds them.
enum class TVCardTeil { Name, Adresse, Telefon, Mail, Web, Notiz };
inline constexpr TVCardTeil AlleVCardTeile[] = {TVCardTeil::Name,    TVCardTeil::Adresse,
                                                TVCardTeil::Telefon, TVCardTeil::Mail,
                                                TVCardTeil::Web,     TVCardTeil::Notiz};
// The folded lines of one part (vCard 3.0, UTF-8, CR LF); empty when the contact has none.
QByteArray VCardZeilen(const TKontakt &AKontakt, TVCardTeil ATeil);
// One card of the export, with the given UID.
QByteArray VCardKarte(const TDatenRec &ADatenRec, const QByteArray &AUid);
// vCard 3.0: UTF-8, CR LF, lines folded at 75 octets, one card per entry.
QByteArray SchreibeVCard(const TDaten &ADaten);
