/*
 * Sends WebDAV requests one after another and turns each outcome into a THttpAntwort. Senden
 * repeats EinmalSenden along redirects; EinmalSenden checks the address, starts the request, waits
 * in a local event loop and sorts the result into an answer, a redirect or a message for the user.
 * During the wait the handlers for login and certificates run, and Abbrechen can be called from
 * the user interface. FLaufend and FAbgebrochen connect such a call with the waiting request.
 */
#include "DavVerbindung.h"

#include <QAuthenticator>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr int MaxUmleitungen = 5;

// A missing port counts as the scheme's default, so https with no port equals https with port 443.
// A change from http to https is a different place.
bool GleicherOrt(const QUrl &A, const QUrl &B) {
    return A.scheme() == B.scheme() && A.host().compare(B.host(), Qt::CaseInsensitive) == 0 &&
           A.port(A.scheme() == QLatin1String("https") ? 443 : 80) ==
               B.port(B.scheme() == QLatin1String("https") ? 443 : 80);
}

QString Netzfehler(QNetworkReply::NetworkError AFehler, const QUrl &AUrl) {
    switch (AFehler) {
    // Qt reports an expired transfer timeout as a cancelled operation. A cancel by the user looks
    // the same but is sorted out in EinmalSenden before this is called.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return DavMeldung::Zeitlimit;
    case QNetworkReply::SslHandshakeFailedError:
        return DavMeldung::Zertifikat;
    default:
        return QStringLiteral("Der Server %1 ist nicht erreichbar.").arg(AUrl.host());
    }
}

QString HttpFehler(int AStatus) {
    if (AStatus == 401 || AStatus == 403)
        return DavMeldung::Anmeldung;
    if (AStatus == 507 || AStatus == 413)
        return DavMeldung::Voll;
    return QStringLiteral("Der Server hat mit dem Fehler %1 geantwortet.").arg(AStatus);
}

} // namespace

QUrl ServerAdresse(const QString &AEingabe) {
    const QString Text = AEingabe.trimmed();
    QUrl Url = QUrl::fromUserInput(
        Text.contains(QLatin1String("://")) ? Text : QStringLiteral("https://") + Text);
    // AdressbuecherSuchen asks the well-known path only when the path is "/", so an empty path
    // must not remain.
    if (Url.path().isEmpty())
        Url.setPath(QStringLiteral("/"));
    return Url;
}

bool IstLoopback(const QUrl &AUrl) {
    const QString Host = AUrl.host();
    if (Host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // A host that is not a numeric address gives a null QHostAddress, so other names count as not
    // loopback without a DNS lookup.
    const QHostAddress Adresse(Host);
    return !Adresse.isNull() && Adresse.isLoopback();
}

// Gives 64 upper-case hex digits. AngenommeneZertifikate is searched for exactly this form, so a
// change here would make accepted certificates unknown.
QString Fingerabdruck(const QSslCertificate &AZertifikat) {
    return QString::fromLatin1(AZertifikat.digest(QCryptographicHash::Sha256).toHex().toUpper());
}

QString FingerabdruckInWorten(const QSslCertificate &AZertifikat) {
    const QString Hex = Fingerabdruck(AZertifikat);
    QStringList Gruppen;
    // The 64 digits make 16 groups of four.
    for (qsizetype i = 0; i < Hex.size(); i += 4) {
        QStringList Zeichen;
        for (const QChar c : Hex.mid(i, 4))
            Zeichen << QString(c);
        Gruppen << Zeichen.join(QLatin1Char(' '));
    }
    return Gruppen.join(QStringLiteral(", "));
}

TDavVerbindung::TDavVerbindung(const TDavKonto &AKonto) : FKonto(AKonto) {
    QObject::connect(&FNetz, &QNetworkAccessManager::authenticationRequired, &FNetz,
                     [this](QNetworkReply *AReply, QAuthenticator *AAuth) {
                         // A second question for the same request means the server refused
                         // the password: leave it unanswered so the request ends with 401.
                         if (AReply->property("angemeldet").toBool())
                             return;
                         // The mark sits on the reply, so each new request, also one after a
                         // redirect, gets its own first try at the login.
                         AReply->setProperty("angemeldet", true);
                         AAuth->setUser(FKonto.Benutzer);
                         AAuth->setPassword(FKonto.Passwort);
                     });
}

TDavVerbindung::~TDavVerbindung() {
    if (FLaufend)
        FLaufend->abort();
}

void TDavVerbindung::Abbrechen() {
    // The flag must be set before the abort, because EinmalSenden reads it to tell a cancel from a
    // timeout. It is never cleared, so a new sync needs a new object.
    FAbgebrochen = true;
    if (FLaufend)
        FLaufend->abort();
}

// Follows up to five redirects, which makes at most six requests, each with the same method, body
// and headers. A redirect to another scheme, host or port is refused, since login and cards would
// go there too.
THttpAntwort TDavVerbindung::Senden(const QByteArray &AMethode, const QUrl &AUrl,
                                    const QByteArray &AKoerper, const TKopfZeilen &AKopf) {
    QUrl Url = AUrl;
    for (int i = 0; i <= MaxUmleitungen; ++i) {
        QUrl Weiter;
        THttpAntwort A = EinmalSenden(AMethode, Url, AKoerper, AKopf, Weiter);
        if (Weiter.isEmpty())
            return A;
        if (!GleicherOrt(Url, Weiter)) {
            A.Fehler = DavMeldung::Umleitung;
            return A;
        }
        Url = Weiter;
    }
    THttpAntwort A;
    A.Fehler = DavMeldung::Umleitung;
    return A;
}

THttpAntwort TDavVerbindung::EinmalSenden(const QByteArray &AMethode, const QUrl &AUrl,
                                          const QByteArray &AKoerper, const TKopfZeilen &AKopf,
                                          QUrl &AWeiter) {
    THttpAntwort A;
    if (FAbgebrochen) {
        A.Fehler = DavMeldung::Abgebrochen;
        return A;
    }
    if (AUrl.scheme() != QLatin1String("https") && !IstLoopback(AUrl)) {
        A.Fehler = DavMeldung::NurHttps;
        return A;
    }
#if !QT_CONFIG(ssl)
    // A Qt built without TLS (the Windows build) can reach only a server on this computer.
    if (AUrl.scheme() == QLatin1String("https")) {
        A.Fehler = DavMeldung::OhneVerschluesselung;
        return A;
    }
#endif
    QNetworkRequest Anfrage(AUrl);
    // Redirects are left to Senden, which checks the target first.
    Anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    Anfrage.setTransferTimeout(ZeitlimitMs);
    if (!AKoerper.isEmpty())
        Anfrage.setHeader(QNetworkRequest::ContentTypeHeader,
                          AMethode == "PUT" ? QByteArray("text/vcard; charset=utf-8")
                                            : QByteArray("application/xml; charset=utf-8"));
    for (const auto &[Name, Wert] : AKopf)
        Anfrage.setRawHeader(Name, Wert);
    // Counts requests really started: each redirect adds one, those refused above add none.
    ++FAnzahl;
    QNetworkReply *Reply = FNetz.sendCustomRequest(Anfrage, AMethode, AKoerper);
    FLaufend = Reply;
    bool ZertifikatAbgelehnt = false;
#if QT_CONFIG(ssl)
    QObject::connect(Reply, &QNetworkReply::sslErrors, Reply, [&, Reply](const auto &) {
        const QSslCertificate Zertifikat = Reply->sslConfiguration().peerCertificate();
        const QString Abdruck = Fingerabdruck(Zertifikat);
        if (!AngenommeneZertifikate.contains(Abdruck)) {
            // Without a ZertifikatFrage the certificate is refused. Returning without
            // ignoreSslErrors lets the handshake fail, and the flag then selects the right
            // message.
            if (!ZertifikatFrage || !ZertifikatFrage(Zertifikat)) {
                ZertifikatAbgelehnt = true;
                return;
            }
            AngenommeneZertifikate << Abdruck;
        }
        // This has to happen while the signal is being handled; later the handshake has already
        // been given up.
        Reply->ignoreSslErrors();
    });
#endif
    QEventLoop Schleife;
    QObject::connect(Reply, &QNetworkReply::finished, &Schleife, &QEventLoop::quit);
    // A reply that has already finished would not emit the signal again, and the loop would never
    // end.
    if (Reply->isRunning())
        Schleife.exec();
    FLaufend = nullptr;
    // Deletion waits for the event loop, so the reply can still be read below.
    Reply->deleteLater();

    A.Status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply is closed and has no body to read.
    if (Reply->isOpen())
        A.Koerper = Reply->readAll();
    A.ETag = Reply->rawHeader("ETag");
    // The order matters: a cancel and a refused certificate also show up as network errors, so
    // they are tested first. HTTP errors such as 404 have Qt codes above the range tested below
    // and stay answers with an empty Fehler.
    if (FAbgebrochen)
        A.Fehler = DavMeldung::Abgebrochen;
    else if (ZertifikatAbgelehnt)
        A.Fehler = DavMeldung::Zertifikat;
    // A transfer that broke off or ran out of time after the status line has a status but only
    // part of its body: that is a failure of the connection, not an answer.
    else if (A.Status == 0 || (Reply->error() > QNetworkReply::NoError &&
                               Reply->error() < QNetworkReply::ProxyConnectionRefusedError))
        A.Fehler = Netzfehler(Reply->error(), AUrl);
    else if (A.Status / 100 == 3 && Reply->hasRawHeader("Location"))
        AWeiter = AUrl.resolved(QUrl::fromEncoded(Reply->rawHeader("Location")));
    return A;
}

// Meant for answers that are not Ok; a 2xx status would also be worded as an error.
QString FehlerText(const THttpAntwort &AAntwort) {
    return AAntwort.Fehler.isEmpty() ? HttpFehler(AAntwort.Status) : AAntwort.Fehler;
}
