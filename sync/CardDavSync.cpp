/*
 * Brings a book and a CardDAV address book into agreement in rounds, and keeps a state of what
 * both sides last agreed on. In each round Synchronisieren has ServerAenderungen list what differs
 * from that state and KartenHolen fetch the cards needed, then merges and sends the resulting
 * actions one by one. A round that planned actions is followed by another, since only a round with
 * nothing to send shows that both sides are equal. Cards are matched by path and ETag, so paths
 * need one form throughout. On failure the result carries the book as the last finished round left
 * it.
 */
#include "CardDavSync.h"

#include "DavXml.h"

#include <QLocale>

namespace {

// Each round after one with uploads asks again what changed: the token of a listing taken
// before the uploads does not cover them, and a card changed meanwhile (412) is merged then.
constexpr int MaxRunden = 4;
// A crash while uploading loses at most this many remembered uploads; the next sync finds
// them again by their content.
constexpr int ZustandAlle = 50;

QString Zahl(qsizetype AZahl) {
    return QLocale(QLocale::German).toString(AZahl);
}

// Removing first keeps at most one entry per Href. Without AStand the card is simply forgotten,
// which is how a deletion is recorded.
void StandSetzen(TSyncZustand &AZustand, const QString &AHref,
                 const std::optional<TKartenStand> &AStand) {
    AZustand.Karten.removeIf([&](const TKartenStand &K) { return K.Href == AHref; });
    if (AStand)
        AZustand.Karten << *AStand;
}

const QString ZustandNichtGespeichert =
    QStringLiteral("Der Stand der Synchronisation konnte nicht gespeichert werden.");
const QString ServerAntwortUnlesbar =
    QStringLiteral("Die Antwort des Servers konnte nicht gelesen werden.");

} // namespace

TCardDavSync::TCardDavSync(TDavVerbindung &AVerbindung, const QUrl &AAdressbuch,
                           const QString &AZustandsDatei)
    : FVerbindung(AVerbindung), FAdressbuch(AAdressbuch), FZustandsDatei(AZustandsDatei) {
    // Without the slash, resolving a.vcf against /buch would give /a.vcf instead of /buch/a.vcf.
    if (!FAdressbuch.path().endsWith(QLatin1Char('/')))
        FAdressbuch.setPath(FAdressbuch.path() + QLatin1Char('/'));
}

void TCardDavSync::Melden(const QString &AText) {
    if (Fortschritt)
        Fortschritt(AText);
}

// Sorts the differences between the server's listing and the ETags in AZustand into AS.
// sync-collection is tried with the saved token, then without one, and a PROPFIND over all members
// is the last resort. After the PROPFIND ASyncToken is empty, so the next listing starts without a
// token.
bool TCardDavSync::ServerAenderungen(const TSyncZustand &AZustand, TServerAenderungen &AS,
                                     QString &ASyncToken, QString &AFehler) {
    QHash<QString, QByteArray> Bisher;
    for (const TKartenStand &K : AZustand.Karten)
        Bisher.insert(K.Href, K.ETag);
    const QString Eigen = FAdressbuch.path(QUrl::FullyEncoded);
    // Every member that is listed: changed when its ETag differs; with a full listing, the
    // members of the state that are not listed are gone.
    const auto Auswerten = [&](const TMultiStatus &M, bool AVollstaendig) {
        QSet<QString> Gesehen;
        for (const TDavAntwort &A : M.Antworten) {
            const QString Href = HrefPfad(FAdressbuch, A.Href);
            // The listing can hold the address book itself, which is no card.
            if (Href == Eigen)
                continue;
            // In a sync-collection answer, 404 for a member reports that it was removed.
            if (A.Status == 404) {
                AS.Geloescht << Href;
                continue;
            }
            if (A.Eigenschaften.value(QStringLiteral("resourcetype"))
                    .Kinder.contains(QLatin1String("collection")))
                continue;
            Gesehen << Href;
            const QByteArray ETag =
                A.Eigenschaften.value(QStringLiteral("getetag")).Text.trimmed().toUtf8();
            // Comparing ETags filters out cards that an earlier round uploaded, as their new ETag
            // is already in the state. An empty ETag proves nothing, so such a card counts as
            // changed.
            if (!Bisher.contains(Href) || Bisher.value(Href) != ETag || ETag.isEmpty())
                AS.Geaendert.insert(Href, ETag);
        }
        if (AVollstaendig)
            for (auto It = Bisher.cbegin(); It != Bisher.cend(); ++It)
                if (!Gesehen.contains(It.key()))
                    AS.Geloescht << It.key();
    };

    if (SyncCollectionNutzen) {
        // A token the server no longer knows gets an error: then every member from the start.
        for (const QString &Token : {AZustand.SyncToken, QString()}) {
            const THttpAntwort H = FVerbindung.Senden(
                "REPORT", FAdressbuch, SyncCollectionKoerper(Token), {{"Depth", "0"}});
            // A broken connection or a refused login would meet the PROPFIND too, so neither leads
            // to the fallback.
            if (!H.Fehler.isEmpty() || H.Status == 401) {
                AFehler = FehlerText(H);
                return false;
            }
            const TMultiStatus M = H.Ok() ? LeseMultiStatus(H.Koerper) : TMultiStatus();
            // A readable answer without a new token is not used either, because the next sync
            // could not build on it.
            if (M.Gelesen && !M.SyncToken.isEmpty()) {
                // Only a listing asked for without a token names every member, so only then does a
                // missing card count as deleted.
                Auswerten(M, Token.isEmpty());
                ASyncToken = M.SyncToken;
                return true;
            }
            // With no saved token the first pass was already the full listing, and a second would
            // repeat it.
            if (Token.isEmpty())
                break;
        }
    }
    const THttpAntwort H =
        FVerbindung.Senden("PROPFIND", FAdressbuch,
                           PropfindKoerper({{DavNs::Dav, QStringLiteral("getetag")},
                                            {DavNs::Dav, QStringLiteral("resourcetype")}}),
                           {{"Depth", "1"}});
    if (!H.Ok()) {
        AFehler = FehlerText(H);
        return false;
    }
    const TMultiStatus M = LeseMultiStatus(H.Koerper);
    if (!M.Gelesen) {
        AFehler = ServerAntwortUnlesbar;
        return false;
    }
    Auswerten(M, true);
    ASyncToken.clear();
    return true;
}

// Fetches the cards in batches of Stapel, which must be positive because it is the loop's step.
// For 250 hrefs and a Stapel of 100 the batches start at 0, 100 and 200, and the progress shows
// 100, 200 and 250. An empty list sends nothing and succeeds. When a batch fails, AKarten keeps
// the cards of the batches before it.
bool TCardDavSync::KartenHolen(const QStringList &AHrefs, QHash<QString, TServerKarte> &AKarten,
                               QString &AFehler) {
    for (qsizetype Anfang = 0; Anfang < AHrefs.size(); Anfang += Stapel) {
        Melden(QStringLiteral("Karten werden vom Server geholt: %1 von %2 …")
                   .arg(Zahl(qMin(Anfang + Stapel, AHrefs.size())), Zahl(AHrefs.size())));
        const THttpAntwort H = FVerbindung.Senden(
            "REPORT", FAdressbuch, MultigetKoerper(AHrefs.mid(Anfang, Stapel)), {{"Depth", "1"}});
        const TMultiStatus M = H.Ok() ? LeseMultiStatus(H.Koerper) : TMultiStatus();
        if (!H.Ok() || !M.Gelesen) {
            AFehler = H.Ok() ? ServerAntwortUnlesbar : FehlerText(H);
            return false;
        }
        for (const TDavAntwort &A : M.Antworten) {
            const auto Daten = A.Eigenschaften.constFind(QStringLiteral("address-data"));
            // A card that the server answers without a 2xx status or without its data is left out,
            // so AKarten can hold fewer cards than were asked for.
            if (A.Status / 100 == 2 && Daten != A.Eigenschaften.cend())
                AKarten.insert(
                    HrefPfad(FAdressbuch, A.Href),
                    {A.Eigenschaften.value(QStringLiteral("getetag")).Text.trimmed().toUtf8(),
                     Daten->Text.toUtf8()});
        }
    }
    return true;
}

TSyncErgebnis TCardDavSync::Synchronisieren(const TDaten &ABuch) {
    TSyncErgebnis E;
    E.Buch = ABuch;
    TSyncZustand Z = LadeZustand(FZustandsDatei);
    const QString Sammlung = FAdressbuch.toString(QUrl::FullyEncoded);
    // ETags and token are valid for one collection only. For another address book the sync starts
    // from an empty state, as if it were the first.
    if (Z.Sammlung != Sammlung)
        Z = TSyncZustand{Sammlung, {}, {}};

    for (int Runde = 0; Runde < MaxRunden; ++Runde) {
        Melden(QStringLiteral("Änderungen auf dem Server werden abgefragt …"));
        TServerAenderungen S;
        QString Token;
        if (!ServerAenderungen(Z, S, Token, E.Fehler))
            return E;
        // From the second round on E.Buch is the book merged in the round before, so ABuch must
        // not be used here.
        const TBuchVergleich V = BuchVergleichen(E.Buch, Z);
        QHash<QString, TServerKarte> Karten;
        if (!KartenHolen(ZuHolen(Z, V, S), Karten, E.Fehler))
            return E;
        TAbgleichPlan Plan = Abgleichen(E.Buch, Z, V, S, Karten);
        if (LoeschenBestaetigen) {
            const QStringList Namen = ServerLoeschungen(Plan, Karten);
            if (!Namen.isEmpty() && !LoeschenBestaetigen(Namen))
                LoeschungenZuruecknehmen(Plan, Karten);
        }

        // Should an upload fail, the book stays as it was, so the state must be the old one
        // with only the uploads that were done.
        TSyncZustand Abbruch = Z;
        // Neu holds the merged cards and replaces Z only when the loop below runs to its end,
        // while Abbruch grows from the old state action by action.
        TSyncZustand Neu = Z;
        Neu.Karten = Plan.Karten;
        // Taken after the question above, because the answer to it can change the plan.
        bool Erneut = !Plan.Aktionen.isEmpty();
        for (qsizetype Nr = 0; Nr < Plan.Aktionen.size(); ++Nr) {
            const TServerAktion &A = Plan.Aktionen[Nr];
            Melden(QStringLiteral("Änderungen werden zum Server übertragen: %1 von %2 …")
                       .arg(Zahl(Nr + 1), Zahl(Plan.Aktionen.size())));
            const QUrl Url = FAdressbuch.resolved(QUrl(A.Href));
            const QString Href = Url.path(QUrl::FullyEncoded);
            // If-Match makes the server refuse when the card is no longer the version that was
            // merged. If-None-Match with * keeps a new card from overwriting one that already
            // exists at that address.
            const THttpAntwort H =
                A.Art == TServerArt::Loeschen
                    ? FVerbindung.Senden("DELETE", Url, {}, {{"If-Match", A.ETag}})
                    : FVerbindung.Senden(
                          "PUT", Url, A.Karte,
                          {A.Art == TServerArt::Neu
                               ? qMakePair(QByteArray("If-None-Match"), QByteArray("*"))
                               : qMakePair(QByteArray("If-Match"), A.ETag)});
            // An empty optional stands for a deletion. If the server sends no ETag for an upload,
            // the stored one is empty and ServerAenderungen counts the card as changed when it is
            // listed again.
            std::optional<TKartenStand> Stand;
            if (A.Art != TServerArt::Loeschen)
                Stand = TKartenStand{Href, H.ETag, A.Abdruck};
            if (H.Fehler.isEmpty() && H.Status == 412 && A.Art != TServerArt::Neu) {
                // Changed on the server meanwhile: the card keeps its old state, so the next
                // round fetches it and merges again.
                const auto Alt =
                    std::find_if(Z.Karten.cbegin(), Z.Karten.cend(),
                                 [&](const TKartenStand &K) { return K.Href == Href; });
                // Only Neu needs the old entry put back; Abbruch was copied from Z and still has
                // it.
                if (Alt != Z.Karten.cend())
                    StandSetzen(Neu, Href, *Alt);
                continue;
            }
            // A card that is already gone is what the deletion was after, so it counts as done.
            const bool Geloescht = A.Art == TServerArt::Loeschen && H.Status == 404;
            if (!H.Ok() && !Geloescht) {
                E.Fehler = FehlerText(H);
                if (!SpeichereZustand(FZustandsDatei, Abbruch))
                    E.Fehler += QLatin1Char('\n') + ZustandNichtGespeichert;
                return E;
            }
            ++(A.Art == TServerArt::Neu       ? E.Bilanz.ServerNeu
               : A.Art == TServerArt::Aendern ? E.Bilanz.ServerGeaendert
                                              : E.Bilanz.ServerGeloescht);
            StandSetzen(Abbruch, Href, Stand);
            StandSetzen(Neu, Href, Stand);
            // Abbruch is written here, not Neu: the merged book is not handed over until the round
            // ends, so the old token must stay on disk for now.
            if ((Nr + 1) % ZustandAlle == 0)
                SpeichereZustand(FZustandsDatei, Abbruch);
        }
        // Token dates from before the uploads, so the next listing may name them again; their
        // ETags in the state then sort them out.
        Neu.SyncToken = Token;
        Z = Neu;
        E.Buch = Plan.Buch;
        // The book's counts are added only now, as a failed upload leaves the book without this
        // round's changes. The server's counts grew with each action, because those changes stand
        // either way.
        E.Bilanz.BuchNeu += Plan.Bilanz.BuchNeu;
        E.Bilanz.BuchGeaendert += Plan.Bilanz.BuchGeaendert;
        E.Bilanz.BuchGeloescht += Plan.Bilanz.BuchGeloescht;
        E.Bilanz.Konflikte += Plan.Bilanz.Konflikte;
        if (!SpeichereZustand(FZustandsDatei, Z)) {
            E.Fehler = ZustandNichtGespeichert;
            return E;
        }
        if (!Erneut)
            return E;
    }
    // Reached when the fourth round still had something to send. What the rounds achieved is
    // already saved and in E.Buch.
    E.Fehler = QStringLiteral("Die Karten auf dem Server ändern sich gerade. Bitte später noch "
                              "einmal synchronisieren.");
    return E;
}
