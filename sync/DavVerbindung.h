#pragma once
// HTTP for WebDAV on QNetworkAccessManager: one request at a time, waited for in a local event
// loop so a progress dialog stays responsive; Basic and Digest through QAuthenticator, redirects
// only within the same host, a transfer timeout, HTTPS except to the machine itself, and a
// certificate the system does not trust only when its fingerprint was accepted.

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

struct TDavKonto {
    QUrl Server;
    QString Benutzer;
    QString Passwort;
};

struct THttpAntwort {
    int Status = 0; // 0 when no answer came
    QByteArray Koerper;
    QByteArray ETag;
    QString Fehler; // for the user, German; empty when an HTTP answer came
    bool Ok() const { return Fehler.isEmpty() && Status / 100 == 2; }
};

// What went wrong, for the user: the transport's message or the HTTP status in words.
QString FehlerText(const THttpAntwort &AAntwort);

using TKopfZeilen = QList<QPair<QByteArray, QByteArray>>;

// "posteo.de" -> https://posteo.de/; an address with a scheme stays as it is.
QUrl ServerAdresse(const QString &AEingabe);
// True for localhost and the loopback addresses, the only hosts reached without TLS.
bool IstLoopback(const QUrl &AUrl);
// The SHA-256 fingerprint character by character in groups of four ("A 3 F 0, 9 B ..."), so a
// screen reader spells it and pauses between the groups.
QString FingerabdruckInWorten(const QSslCertificate &AZertifikat);
QString Fingerabdruck(const QSslCertificate &AZertifikat);

class TDavVerbindung {
public:
    explicit TDavVerbindung(const TDavKonto &AKonto);
    ~TDavVerbindung();

    // Asked once for a certificate the system does not trust and whose fingerprint is not
    // accepted yet: true accepts it (it is added to AngenommeneZertifikate).
    std::function<bool(const QSslCertificate &)> ZertifikatFrage;
    QStringList AngenommeneZertifikate; // SHA-256 fingerprints, hex
    int ZeitlimitMs = 30000;            // without any data moving

    const TDavKonto &Konto() const { return FKonto; }
    THttpAntwort Senden(const QByteArray &AMethode, const QUrl &AUrl,
                        const QByteArray &AKoerper = {}, const TKopfZeilen &AKopf = {});
    // Ends the running request; every later request fails at once.
    void Abbrechen();
    bool Abgebrochen() const { return FAbgebrochen; }
    int AnzahlAnfragen() const { return FAnzahl; }

private:
    THttpAntwort EinmalSenden(const QByteArray &AMethode, const QUrl &AUrl,
                              const QByteArray &AKoerper, const TKopfZeilen &AKopf, QUrl &AWeiter);
    TDavKonto FKonto;
    QNetworkAccessManager FNetz;
    QPointer<QNetworkReply> FLaufend;
    bool FAbgebrochen = false;
    int FAnzahl = 0;
};

namespace DavMeldung {
inline const QString Abgebrochen = QStringLiteral("Die Synchronisation wurde abgebrochen.");
inline const QString Anmeldung =
    QStringLiteral("Der Server hat die Anmeldung abgelehnt. Bitte Benutzername und Passwort "
                   "prüfen.");
inline const QString NurHttps =
    QStringLiteral("Der Server ist nur über eine verschlüsselte Verbindung (https) erlaubt.");
inline const QString OhneVerschluesselung = QStringLiteral(
    "Diese Ausgabe von Zettelwerk kann keine verschlüsselten Verbindungen aufbauen.");
inline const QString Zertifikat = QStringLiteral(
    "Die Verbindung ist nicht sicher: dem Zertifikat des Servers wird nicht vertraut.");
inline const QString Zeitlimit = QStringLiteral("Der Server hat nicht rechtzeitig geantwortet.");
inline const QString Voll = QStringLiteral("Auf dem Server ist kein Platz mehr frei.");
inline const QString Umleitung =
    QStringLiteral("Der Server leitet auf eine andere Adresse um; das wird nicht befolgt.");
} // namespace DavMeldung
