/*
 * Works out a sync round as a plan, without carrying it out on the server. BuchVergleichen matches
 * state and book by fingerprint, ZuHolen names the cards to fetch, and Abgleichen needs both that
 * comparison and the fetched cards. Abgleichen first settles cards new on the server, then pairs
 * edited entries with their old cards, then decides card by card, and last turns what remains in
 * Ohne into uploads. Book entries are addressed by their number in the unchanged ABuch until the
 * new book is put together at the end. LoeschungenZuruecknehmen can afterwards alter the finished
 * plan.
 */
#include "KartenAbgleich.h"

#include "KarteFortschreiben.h"
#include "VCard.h"

#include <QMultiHash>
#include <QUuid>

#include <algorithm>

namespace {

QString Name(const TDatenRec &R) {
    const QString Name = (R.Vorname + QLatin1Char(' ') + R.Nachname).trimmed();
    return Name.isEmpty() ? QStringLiteral("(ohne Namen)") : Name;
}

QString Anzahl(int AZahl, const QString &AWas) {
    return QString::number(AZahl) + QLatin1Char(' ') + AWas;
}

// How strongly an entry of the book looks like the edited form of a card's entry: the same name
// weighs most, then each field with a value that stayed the same. 0: not the same person.
int Aehnlichkeit(const QString &AStand, const QString &AEintrag) {
    // Gleich is at most FeldAnzahl, so a pair with the same name and one equal filled field scores
    // at least FeldAnzahl + 1 and beats every pair without the same name. The Gleich > 0 keeps two
    // nameless entries with nothing in common apart. Without the same name, three equal filled
    // fields are needed: 2 gives 0, 3 gives 3.
    const int Gleich = GleicheGefuellteFelder(AStand, AEintrag);
    if (GleicherName(AStand, AEintrag) && Gleich > 0)
        return Gleich + int(FeldAnzahl);
    return Gleich >= 3 ? Gleich : 0;
}

// Pairs cards whose entry left the book with book entries no card matches: an entry edited in
// the book has a new fingerprint and is found this way, so its card is changed, not replaced.
QHash<int, int> Paaren(const TSyncZustand &AZustand, const QList<int> &AOffen,
                       const QList<int> &AOhne, const QList<QString> &AOhneAbdruck) {
    struct TPaar {
        // Karte is a position in AZustand.Karten and Eintrag a number in the book, not positions
        // in AOffen or AOhne.
        int Wert, Karte, Eintrag;
    };
    QList<TPaar> Paare;
    for (int k : AOffen)
        for (qsizetype e = 0; e < AOhne.size(); ++e)
            if (const int Wert = Aehnlichkeit(AZustand.Karten[k].Abdruck, AOhneAbdruck[e]))
                Paare << TPaar{Wert, k, AOhne[e]};
    // The best pairs are served first and a card or entry already given away is passed over. If
    // card 0 scores 12 with entry 5, and card 1 scores 4 with entry 5 and 3 with entry 7, card 0
    // gets 5 and card 1 gets 7. The stable sort keeps equal scores in card order, so the result
    // does not vary.
    std::stable_sort(Paare.begin(), Paare.end(),
                     [](const TPaar &A, const TPaar &B) { return A.Wert > B.Wert; });
    QHash<int, int> Ergebnis;
    QSet<int> Vergeben;
    for (const TPaar &P : std::as_const(Paare))
        if (!Ergebnis.contains(P.Karte) && !Vergeben.contains(P.Eintrag)) {
            Ergebnis.insert(P.Karte, P.Eintrag);
            Vergeben << P.Eintrag;
        }
    return Ergebnis;
}

TServerAktion NeueKarte(const TDatenRec &AEintrag) {
    // One fresh UID serves as file name and goes into the card. The ETag stays empty, as there is
    // no server version yet to check against.
    const QString Uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return {TServerArt::Neu,
            Uid + QStringLiteral(".vcf"),
            {},
            VCardKarte(AEintrag, Uid.toLatin1()),
            FeldAbdruck(AEintrag)};
}

std::optional<TDatenRec> KartenEintrag(const QHash<QString, TServerKarte> &AKarten,
                                       const QString &AHref) {
    const auto Karte = AKarten.constFind(AHref);
    // A card that was not fetched and one that cannot be read both give nullopt. Abgleichen asks
    // AKarten.contains where the difference matters.
    return Karte == AKarten.cend() ? std::nullopt : KarteZuEintrag(Karte->Daten);
}

} // namespace

QString TSyncBilanz::Text() const {
    // Abgleichen fills the Buch counts and Konflikte. It leaves the Server counts at 0, since at
    // that point the actions are only planned.
    QString Text = QStringLiteral("Die Synchronisation ist abgeschlossen.\n");
    Text += QStringLiteral("Ins Buch übernommen: %1, %2, %3.\n")
                .arg(Anzahl(BuchNeu, QStringLiteral("neu")),
                     Anzahl(BuchGeaendert, QStringLiteral("geändert")),
                     Anzahl(BuchGeloescht, QStringLiteral("gelöscht")));
    Text += QStringLiteral("Auf den Server übertragen: %1, %2, %3.")
                .arg(Anzahl(ServerNeu, QStringLiteral("neu")),
                     Anzahl(ServerGeaendert, QStringLiteral("geändert")),
                     Anzahl(ServerGeloescht, QStringLiteral("gelöscht")));
    if (!Konflikte.isEmpty())
        Text += QStringLiteral("\nAuf beiden Seiten geändert, beide Fassungen stehen im Buch: ") +
                Konflikte.join(QStringLiteral("; ")) + QLatin1Char('.');
    return Text;
}

TBuchVergleich BuchVergleichen(const TDaten &ABuch, const TSyncZustand &AZustand) {
    TBuchVergleich V;
    QMultiHash<QString, int> NachAbdruck;
    // Among equal keys constFind meets the latest inserted value first, so filling from the end
    // brings up the lowest book number first. If entries 2 and 5 are equal, the first card with
    // that fingerprint gets 2.
    for (int i = ABuch.Count() - 1; i >= 0; --i)
        NachAbdruck.insert(FeldAbdruck(ABuch.Liste[i]), i);
    for (const TKartenStand &K : AZustand.Karten) {
        const auto Treffer = NachAbdruck.constFind(K.Abdruck);
        if (Treffer == NachAbdruck.cend()) {
            // The placeholder keeps BuchNr in step with AZustand.Karten; both are read with the
            // same index later.
            V.BuchNr << -1;
            continue;
        }
        V.BuchNr << *Treffer;
        NachAbdruck.remove(K.Abdruck, *Treffer);
    }
    QList<int> Ohne(NachAbdruck.cbegin(), NachAbdruck.cend());
    // The hash yields its values in no fixed order. Sorted numbers make pairing and uploads follow
    // the book.
    std::sort(Ohne.begin(), Ohne.end());
    V.Ohne = Ohne;
    return V;
}

QStringList ZuHolen(const TSyncZustand &AZustand, const TBuchVergleich &AVergleich,
                    const TServerAenderungen &AServer) {
    // Besides the changed cards, those whose entry was edited or deleted in the book are needed:
    // the edit is written into the old card text, and a deletion takes the contact's name from it.
    QStringList Hrefs = AServer.Geaendert.keys();
    for (qsizetype k = 0; k < AZustand.Karten.size(); ++k) {
        const QString &Href = AZustand.Karten[k].Href;
        if (AVergleich.BuchNr[k] < 0 && !AServer.Geaendert.contains(Href) &&
            !AServer.Geloescht.contains(Href))
            Hrefs << Href;
    }
    std::sort(Hrefs.begin(), Hrefs.end());
    return Hrefs;
}

TAbgleichPlan Abgleichen(const TDaten &ABuch, const TSyncZustand &AZustand,
                         const TBuchVergleich &AVergleich, const TServerAenderungen &AServer,
                         const QHash<QString, TServerKarte> &AKarten) {
    TAbgleichPlan Plan;
    TSyncBilanz &B = Plan.Bilanz;
    QHash<int, TDatenRec> Ersetzen;
    QList<int> Entfernen;
    QList<TDatenRec> Hinzu;
    QList<int> Ohne = AVergleich.Ohne;

    const auto ServerEintrag = [&](const QString &AHref) { return KartenEintrag(AKarten, AHref); };
    const auto ServerETag = [&](const QString &AHref) { return AKarten.value(AHref).ETag; };

    // Cards new on the server: an equal entry without a card is the same contact (a first sync
    // of two filled sides, or an upload whose answer was lost); else the book gets it.
    QSet<QString> Bekannt;
    for (const TKartenStand &K : AZustand.Karten)
        Bekannt << K.Href;
    QStringList NeuAufServer;
    for (auto It = AServer.Geaendert.cbegin(); It != AServer.Geaendert.cend(); ++It)
        if (!Bekannt.contains(It.key()))
            NeuAufServer << It.key();
    std::sort(NeuAufServer.begin(), NeuAufServer.end());
    for (const QString &Href : std::as_const(NeuAufServer)) {
        const std::optional<TDatenRec> Es = ServerEintrag(Href);
        // Without a readable entry the card gets no state line either, so it is not recorded as
        // synced.
        if (!Es)
            continue;
        const auto Gleich =
            std::find_if(Ohne.cbegin(), Ohne.cend(), [&](int i) { return ABuch.Liste[i] == *Es; });
        if (Gleich != Ohne.cend()) {
            // Taken out so that the entry is neither paired with another card below nor uploaded
            // as new. A second equal card on the server no longer finds it and is added to the
            // book.
            Ohne.erase(Gleich);
        } else {
            Hinzu << *Es;
            ++B.BuchNeu;
        }
        Plan.Karten << TKartenStand{Href, ServerETag(Href), FeldAbdruck(*Es)};
    }

    QList<int> Offen;
    for (qsizetype k = 0; k < AZustand.Karten.size(); ++k)
        if (AVergleich.BuchNr[k] < 0)
            Offen << int(k);
    QList<QString> OhneAbdruck;
    for (int i : std::as_const(Ohne))
        OhneAbdruck << FeldAbdruck(ABuch.Liste[i]);
    // Runs after the new server cards have taken their equal entries, so such an entry cannot pass
    // for an edit of some other card.
    const QHash<int, int> Paare = Paaren(AZustand, Offen, Ohne, OhneAbdruck);
    // Iterating the hash gives its values, the book numbers. Left in Ohne, these entries would
    // also be uploaded as new cards.
    for (int i : Paare)
        Ohne.removeOne(i);

    for (qsizetype k = 0; k < AZustand.Karten.size(); ++k) {
        const TKartenStand &Stand = AZustand.Karten[k];
        const bool ServerGeaendert = AServer.Geaendert.contains(Stand.Href);
        // A card untouched on both sides is not among those ZuHolen names, so it is not looked up
        // here.
        const std::optional<TDatenRec> Es =
            ServerGeaendert || AVergleich.BuchNr[k] < 0 ? ServerEintrag(Stand.Href) : std::nullopt;
        // A card missing from the answer is gone; one that cannot be read is left alone.
        const bool ServerGeloescht = AServer.Geloescht.contains(Stand.Href) ||
                                     (ServerGeaendert && !AKarten.contains(Stand.Href));
        // The old state line stays and nothing is planned for either side. Past this check Es has
        // a value whenever the server changed the card and still holds it, which the branches
        // below rely on when they use *Es.
        if (ServerGeaendert && !ServerGeloescht && !Es) {
            Plan.Karten << Stand;
            continue;
        }
        const int Gleich = AVergleich.BuchNr[k];
        const int Bearbeitet = Paare.value(int(k), -1);
        if (Gleich >= 0) { // unchanged in the book
            if (ServerGeloescht) {
                Entfernen << Gleich;
                ++B.BuchGeloescht;
            } else if (ServerGeaendert && FeldAbdruck(*Es) != Stand.Abdruck) {
                Ersetzen.insert(Gleich, *Es);
                ++B.BuchGeaendert;
                Plan.Karten << TKartenStand{Stand.Href, ServerETag(Stand.Href), FeldAbdruck(*Es)};
            } else {
                // The book keeps its entry. If the server did write the card but the fingerprint
                // is the same, as with a change in a property the book does not hold, only the new
                // ETag is noted.
                Plan.Karten << TKartenStand{Stand.Href,
                                            ServerGeaendert ? ServerETag(Stand.Href) : Stand.ETag,
                                            Stand.Abdruck};
            }
        } else if (Bearbeitet >= 0) { // edited in the book
            const TDatenRec &Eb = ABuch.Liste[Bearbeitet];
            if (ServerGeloescht || !Es) {
                // No state line is written for the old card, so its href is forgotten.
                Ohne << Bearbeitet; // the server gave it up, the book still wants it: a new card
            } else if (*Es == Eb) {
                // The card already gives exactly the book's entry, for instance after the same
                // edit on both sides. Only the state has to catch up.
                Plan.Karten << TKartenStand{Stand.Href, ServerETag(Stand.Href), FeldAbdruck(Eb)};
            } else if (ServerGeaendert) {
                // Both sides changed it: the book gets the server's version and keeps its own,
                // which goes to the server as a card of its own.
                Ersetzen.insert(Bearbeitet, *Es);
                // The server's version takes the old place in the book, and the book's own goes to
                // the end.
                Hinzu << Eb;
                ++B.BuchGeaendert;
                B.Konflikte << (Name(*Es) == Name(Eb)
                                    ? Name(Eb)
                                    : Name(*Es) + QStringLiteral(" und ") + Name(Eb));
                Plan.Karten << TKartenStand{Stand.Href, ServerETag(Stand.Href), FeldAbdruck(*Es)};
                Plan.Aktionen << NeueKarte(Eb);
            } else {
                // The ETag of the last sync goes along as the condition, so the server can refuse
                // if the card has changed since. No line goes into Plan.Karten, because the new
                // ETag is known only after the upload; Abdruck carries the fingerprint for that
                // moment.
                Plan.Aktionen << TServerAktion{
                    TServerArt::Aendern, Stand.Href, Stand.ETag,
                    KarteFortschreiben(AKarten.value(Stand.Href).Daten, Eb), FeldAbdruck(Eb)};
            }
        } else { // deleted in the book
            // Gone on both sides: leaving out the state line is all there is to do.
            if (ServerGeloescht)
                continue;
            if (ServerGeaendert) {
                // Changed on the server after the book let it go: keep the newer contact.
                Hinzu << *Es;
                ++B.BuchNeu;
                Plan.Karten << TKartenStand{Stand.Href, ServerETag(Stand.Href), FeldAbdruck(*Es)};
            } else {
                Plan.Aktionen << TServerAktion{
                    TServerArt::Loeschen, Stand.Href, Stand.ETag, {}, {}};
            }
        }
    }

    // Entries given back in the loop above were appended at the end, so the book order has to be
    // restored.
    std::sort(Ohne.begin(), Ohne.end());
    for (int i : std::as_const(Ohne)) {
        Plan.Aktionen << NeueKarte(ABuch.Liste[i]);
    }

    Plan.Buch = ABuch;
    for (auto It = Ersetzen.cbegin(); It != Ersetzen.cend(); ++It) {
        // Delete and Insert at the same number leave the numbers of the other entries as they
        // were, so replacements come before the removals.
        Plan.Buch.Delete(It.key());
        Plan.Buch.Insert(It.value(), It.key());
    }
    // From the highest number down, as each Delete moves up the entries behind it. With 3 and 7 to
    // remove, deleting 3 first would turn 7 into 6.
    std::sort(Entfernen.begin(), Entfernen.end(), std::greater<>());
    for (int i : std::as_const(Entfernen))
        Plan.Buch.Delete(i);
    // Added last, so that the numbers used above still mean the entries of ABuch.
    for (const TDatenRec &R : std::as_const(Hinzu))
        Plan.Buch.Add(R);
    return Plan;
}

QStringList ServerLoeschungen(const TAbgleichPlan &APlan,
                              const QHash<QString, TServerKarte> &AKarten) {
    QStringList Namen;
    for (const TServerAktion &A : APlan.Aktionen)
        if (A.Art == TServerArt::Loeschen) {
            // The entry has left the book, so the name comes from the fetched card. An unreadable
            // card still gets a line, which keeps the list as long as the number of deletions.
            const std::optional<TDatenRec> Es = KartenEintrag(AKarten, A.Href);
            Namen << (Es ? Name(*Es) : QStringLiteral("(ohne Namen)"));
        }
    return Namen;
}

void LoeschungenZuruecknehmen(TAbgleichPlan &APlan, const QHash<QString, TServerKarte> &AKarten) {
    APlan.Aktionen.removeIf([&](const TServerAktion &A) {
        if (A.Art != TServerArt::Loeschen)
            return false;
        if (const std::optional<TDatenRec> Es = KartenEintrag(AKarten, A.Href)) {
            // The contact returns at the end of the book, not at its former place.
            APlan.Buch.Add(*Es);
            ++APlan.Bilanz.BuchNeu;
            // The fingerprint is that of the entry just added, so the next BuchVergleichen finds
            // the two matching.
            APlan.Karten << TKartenStand{A.Href, AKarten.value(A.Href).ETag, FeldAbdruck(*Es)};
        }
        return true;
    });
}
