/*
 * Walks from a server address to the address books behind it with up to four PROPFIND requests.
 * AdressbuecherSuchen asks the well-known path or the address as given, then the principal, then
 * the principal's home, and keeps the address books listed there. Hrefs are resolved against the
 * URL that was asked, so each step hands its own base to the next. A step that cannot go on
 * returns with Fehler set and no address books.
 */
#include "CardDavSuche.h"

#include "DavXml.h"

namespace {

struct TPropfind {
    THttpAntwort Http;
    TMultiStatus Inhalt;
};

// Inhalt is filled only from a 2xx answer and otherwise stays empty, so callers check Http before
// they read it.
TPropfind Propfind(TDavVerbindung &V, const QUrl &AUrl, const QByteArray &ATiefe,
                   const QList<QPair<QString, QString>> &AEigenschaften) {
    TPropfind P;
    P.Http = V.Senden("PROPFIND", AUrl, PropfindKoerper(AEigenschaften), {{"Depth", ATiefe}});
    if (P.Http.Ok())
        P.Inhalt = LeseMultiStatus(P.Http.Koerper);
    return P;
}

// The first href of the property in the first response that has it.
QUrl HrefVon(const TPropfind &P, const QUrl &ABasis, const QString &AEigenschaft) {
    for (const TDavAntwort &A : P.Inhalt.Antworten)
        if (const auto E = A.Eigenschaften.constFind(AEigenschaft);
            E != A.Eigenschaften.cend() && !E->Hrefs.isEmpty())
            return ABasis.resolved(QUrl(E->Hrefs.constFirst()));
    return {};
}

bool IstAdressbuch(const TDavAntwort &A) {
    const auto Typ = A.Eigenschaften.constFind(QStringLiteral("resourcetype"));
    return Typ != A.Eigenschaften.cend() && Typ->Kinder.contains(QLatin1String("addressbook"));
}

// Only a transport failure or a refused login ends the search early, since the same host and login
// would serve the next try. A 404 does not: the address as given is asked next.
bool SucheEndet(const THttpAntwort &A) {
    return !A.Fehler.isEmpty() || A.Status == 401;
}

const QString KeineAdressbuecher = QStringLiteral("Auf dem Server wurde kein Adressbuch gefunden.");

} // namespace

TAdressbuchSuche AdressbuecherSuchen(TDavVerbindung &V) {
    TAdressbuchSuche Ergebnis;
    const QList<QPair<QString, QString>> Principal = {
        {DavNs::Dav, QStringLiteral("current-user-principal")},
        {DavNs::Dav, QStringLiteral("resourcetype")},
        {DavNs::Dav, QStringLiteral("displayname")}};
    // Kontext must stay the URL that P was asked at, because the hrefs in P are resolved against
    // it.
    QUrl Kontext = V.Konto().Server;
    TPropfind P;
    // Any path other than "/" is taken as meant, and the well-known path is skipped.
    if (Kontext.path() == QLatin1String("/")) {
        const QUrl Bekannt = Kontext.resolved(QUrl(QStringLiteral("/.well-known/carddav")));
        P = Propfind(V, Bekannt, "0", Principal);
        if (SucheEndet(P.Http)) {
            Ergebnis.Fehler = FehlerText(P.Http);
            return Ergebnis;
        }
        if (P.Http.Ok())
            Kontext = Bekannt;
    }
    // P starts with status 0, which is not Ok, so this also runs when the well-known path was not
    // asked.
    if (!P.Http.Ok()) {
        P = Propfind(V, Kontext, "0", Principal);
        if (!P.Http.Ok()) {
            Ergebnis.Fehler = FehlerText(P.Http);
            return Ergebnis;
        }
    }
    // The address given may be an address book itself.
    for (const TDavAntwort &A : P.Inhalt.Antworten)
        if (IstAdressbuch(A)) {
            Ergebnis.Adressbuecher
                << TAdressbuch{Kontext.resolved(QUrl(A.Href)),
                               A.Eigenschaften.value(QStringLiteral("displayname")).Text.trimmed()};
            return Ergebnis;
        }
    // Without a principal in the answer, Kontext itself is asked for the home.
    const QUrl PrincipalUrl = HrefVon(P, Kontext, QStringLiteral("current-user-principal"));
    const QUrl PrincipalOrt = PrincipalUrl.isEmpty() ? Kontext : PrincipalUrl;
    const TPropfind H =
        Propfind(V, PrincipalOrt, "0", {{DavNs::CardDav, QStringLiteral("addressbook-home-set")}});
    if (!H.Http.Ok()) {
        Ergebnis.Fehler = FehlerText(H.Http);
        return Ergebnis;
    }
    const QUrl Heim = HrefVon(H, PrincipalOrt, QStringLiteral("addressbook-home-set"));
    if (Heim.isEmpty()) {
        Ergebnis.Fehler = KeineAdressbuecher;
        return Ergebnis;
    }
    // Depth 1 lists the home together with its direct members; the resourcetype check below drops
    // whatever is no address book.
    const TPropfind L = Propfind(V, Heim, "1",
                                 {{DavNs::Dav, QStringLiteral("resourcetype")},
                                  {DavNs::Dav, QStringLiteral("displayname")}});
    if (!L.Http.Ok()) {
        Ergebnis.Fehler = FehlerText(L.Http);
        return Ergebnis;
    }
    for (const TDavAntwort &A : L.Inhalt.Antworten)
        if (IstAdressbuch(A))
            Ergebnis.Adressbuecher
                << TAdressbuch{Heim.resolved(QUrl(A.Href)),
                               A.Eigenschaften.value(QStringLiteral("displayname")).Text.trimmed()};
    if (Ergebnis.Adressbuecher.isEmpty())
        Ergebnis.Fehler = KeineAdressbuecher;
    return Ergebnis;
}
