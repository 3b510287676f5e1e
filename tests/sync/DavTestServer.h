#pragma once
// A real CardDAV server for the tests: Radicale (with an htpasswd user, optionally over TLS with
// a self-signed certificate) or Xandikos (no authentication), on 127.0.0.1 at a free port with
// its storage in a temporary folder. Every wait is bounded; the destructor stops the server.

#include "DatenC.h"
#include "DavVerbindung.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

enum class TDavServerSorte { Radicale, Xandikos };

class TDavTestServer {
public:
    static inline const QString Benutzer = QStringLiteral("erika");
    static inline const QString Passwort = QStringLiteral("geheim-123");

    explicit TDavTestServer(TDavServerSorte ASorte, bool ATls = false);
    ~TDavTestServer();

    // Empty on success, else why the server could not start.
    QString Starten();
    void Stoppen();
    bool Laeuft() const { return FProzess.state() == QProcess::Running; }

    TDavServerSorte Sorte() const { return FSorte; }
    QUrl Basis() const;
    TDavKonto Konto(const QString &APasswort = Passwort) const;
    // A new empty address book; an invalid URL when the server refused it.
    QUrl NeuesAdressbuch(const QString &AName);
    QString SpeicherOrdner() const { return FOrdner.filePath(QStringLiteral("speicher")); }
    QString ZertifikatDatei() const { return FOrdner.filePath(QStringLiteral("cert.pem")); }

private:
    QString Schreiben();
    TDavServerSorte FSorte;
    bool FTls;
    QTemporaryDir FOrdner;
    QProcess FProzess;
    quint16 FPort = 0;
};

// Another device of the user: changes the address book directly, without the sync.
class TFremdGeraet {
public:
    TFremdGeraet(const TDavKonto &AKonto, const QUrl &AAdressbuch);
    // Every card: path -> vCard.
    QMap<QString, QByteArray> Karten();
    // The entries the cards make, in a fixed order, to compare with a book.
    QList<QStringList> Eintraege();
    bool Schreiben(const QString &AName, const QByteArray &AKarte);
    bool Loeschen(const QString &APfad);
    // Writes the card at APfad anew with the given name and number; it keeps its UID.
    bool Aendern(const QString &APfad, const QString &AVorname, const QString &ANachname,
                 const QString &ATel);
    TDavVerbindung &Verbindung() { return FVerbindung; }

private:
    TDavVerbindung FVerbindung;
    QUrl FAdressbuch;
};

// A vCard 3.0 card as another program writes it, with the extra lines given.
QByteArray FremdeKarte(const QString &AVorname, const QString &ANachname, const QString &ATel,
                       const QByteArray &AWeitere = {}, const QByteArray &AUid = {});
// The entries of a book in the order of TFremdGeraet::Eintraege.
QList<QStringList> Eintraege(const TDaten &ABuch);
TDatenRec Eintrag(const QString &AVorname, const QString &ANachname, const QString &ATel = {},
                  const QString &AInfos = {});
