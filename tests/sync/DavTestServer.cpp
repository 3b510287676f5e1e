/*
 * Runs a real CardDAV server, Radicale or Xandikos, on the local machine for the sync tests and
 * plays a second device that changes the address book from outside. Starten chooses the port, has
 * Schreiben prepare the configuration and waits until the server accepts connections; addresses
 * and address books are of use only after that. NeuesAdressbuch creates a collection, and its URL
 * is what TFremdGeraet works on over a connection of its own. The free functions build cards and
 * turn address books into sorted lists that tests can compare.
 */
#include "DavTestServer.h"

#include "DavXml.h"
#include "KarteFortschreiben.h"
#include "TestServerStart.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

TDavTestServer::TDavTestServer(TDavServerSorte ASorte, bool ATls) : FSorte(ASorte), FTls(ATls) {
    // Puts error output into the same stream, so that the message of a failed Starten contains
    // what the server complained about.
    FProzess.setProcessChannelMode(QProcess::MergedChannels);
}

TDavTestServer::~TDavTestServer() {
    // Runs before the members are destroyed, so the server is no longer at work when its process
    // object and folder go.
    Stoppen();
}

// The port is settled in Starten, so a URL taken earlier leads nowhere.
QUrl TDavTestServer::Basis() const {
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/")
                    .arg(FTls ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(FPort));
}

TDavKonto TDavTestServer::Konto(const QString &APasswort) const {
    return {Basis(), Benutzer, APasswort};
}

// Prepares program, arguments and files for the current port, and therefore runs again for each
// attempt. The result is an error text, or an empty string on success. Xandikos takes everything
// from the command line; the users file and the configuration below are for Radicale.
QString TDavTestServer::Schreiben() {
    const QString Speicher = SpeicherOrdner();
    QDir().mkpath(Speicher);
    if (FSorte == TDavServerSorte::Xandikos) {
        FProzess.setProgram(QStringLiteral("xandikos"));
        FProzess.setArguments(
            {QStringLiteral("-d"), Speicher, QStringLiteral("--defaults"), QStringLiteral("-l"),
             QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(FPort),
             QStringLiteral("--current-user-principal"), QStringLiteral("/%1/").arg(Benutzer)});
        return {};
    }
    QFile Benutzerdatei(FOrdner.filePath(QStringLiteral("users")));
    if (!Benutzerdatei.open(QIODevice::WriteOnly))
        return QStringLiteral("users nicht schreibbar");
    Benutzerdatei.write((Benutzer + QLatin1Char(':') + Passwort + QLatin1Char('\n')).toUtf8());
    // Closing writes out the buffer; the server reads the file as a separate process.
    Benutzerdatei.close();
    QString Tls;
    if (FTls) {
        // The certificate is made once per folder, so a restarted server shows the same one as
        // before.
        if (!QFile::exists(ZertifikatDatei())) {
            if (const QString Fehler =
                    ZertifikatErzeugen(QStringLiteral("openssl"), FOrdner.path());
                !Fehler.isEmpty())
                return Fehler;
        }
        // These lines belong to the [server] section, which is why they are inserted directly
        // after hosts and before [auth].
        Tls = QStringLiteral("ssl = True\ncertificate = %1\nkey = %2\n")
                  .arg(ZertifikatDatei(), FOrdner.filePath(QStringLiteral("key.pem")));
    }
    QFile Konfiguration(FOrdner.filePath(QStringLiteral("config")));
    if (!Konfiguration.open(QIODevice::WriteOnly))
        return QStringLiteral("config nicht schreibbar");
    // The first arg fills %1 with the port. The second fills %2 to %4 in a single pass, so a
    // percent sign in a path is not taken for a placeholder. With owner_only the user reaches just
    // the collections below their own name, which is where NeuesAdressbuch puts them.
    Konfiguration.write(QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n%2"
                                       "[auth]\ntype = htpasswd\nhtpasswd_filename = %3\n"
                                       "htpasswd_encryption = plain\ndelay = 0\n"
                                       "[storage]\nfilesystem_folder = %4\n"
                                       "[rights]\ntype = owner_only\n"
                                       "[web]\ntype = none\n[logging]\nlevel = warning\n")
                            .arg(FPort)
                            .arg(Tls, Benutzerdatei.fileName(), Speicher)
                            .toUtf8());
    Konfiguration.close();
    FProzess.setProgram(QStringLiteral("radicale"));
    FProzess.setArguments({QStringLiteral("--config"), Konfiguration.fileName()});
    return {};
}

// Returns an empty string once the server accepts connections, otherwise the reason. A missing
// program or an unwritable file ends it at once; only a server that does not accept connections
// gets a new attempt.
QString TDavTestServer::Starten() {
    const QString Programm = FSorte == TDavServerSorte::Radicale ? QStringLiteral("radicale")
                                                                 : QStringLiteral("xandikos");
    if (QStandardPaths::findExecutable(Programm).isEmpty())
        return Programm + QStringLiteral(" fehlt (scripts/install-deps.sh)");
    if (!FOrdner.isValid())
        return QStringLiteral("kein temporärer Ordner");
    // The port stays the same over a restart, so the sync finds the server where it was.
    for (int Versuch = 0; Versuch < 3; ++Versuch) {
        // A port found free may be taken by another process before the server opens it, hence up
        // to three attempts. The first one keeps a port from an earlier start, and later ones
        // choose a new port.
        if (FPort == 0 || Versuch > 0)
            FPort = FreierPort();
        if (const QString Fehler = Schreiben(); !Fehler.isEmpty())
            return Fehler;
        FProzess.start();
        if (!FProzess.waitForStarted(ServerStartFristMs))
            return Programm + QStringLiteral(" startet nicht");
        if (WarteAufServer(FProzess, FPort))
            return {};
        // QProcess does not start a second time while it is running, so the failed server has to
        // go before the next attempt.
        Stoppen();
    }
    return Programm + QStringLiteral(" nimmt keine Verbindung an: ") +
           QString::fromLocal8Bit(FProzess.readAll());
}

// Does nothing when no server runs, so it may be called at any time. The storage folder is left
// alone, and a later Starten serves it again.
void TDavTestServer::Stoppen() {
    if (FProzess.state() == QProcess::NotRunning)
        return;
    FProzess.kill();
    // Waits for the process to end, so that it no longer holds the port when a restart wants it.
    FProzess.waitForFinished(ServerStartFristMs);
}

// Creates the collection with an extended MKCOL, which sets type and display name in the same
// request. AName goes into both the URL and the XML as it stands, so it should be a plain word. An
// empty URL means the server refused.
QUrl TDavTestServer::NeuesAdressbuch(const QString &AName) {
    const QString Eltern = FSorte == TDavServerSorte::Radicale
                               ? QStringLiteral("/%1/").arg(Benutzer)
                               : QStringLiteral("/%1/contacts/").arg(Benutzer);
    // The slash at the end matters: card names are later resolved against this URL, and without it
    // they would replace the name of the address book instead of following it.
    const QUrl Url = Basis().resolved(QUrl(Eltern + AName + QLatin1Char('/')));
    TDavVerbindung V(Konto());
    // The test server's certificate is made on the spot and no authority vouches for it, so the
    // question is answered with yes.
    V.ZertifikatFrage = [](const QSslCertificate &) { return true; };
    const QByteArray Koerper =
        "<?xml version=\"1.0\"?><d:mkcol xmlns:d=\"DAV:\" "
        "xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:set><d:prop><d:resourcetype>"
        "<d:collection/><c:addressbook/></d:resourcetype><d:displayname>" +
        AName.toUtf8() + "</d:displayname></d:prop></d:set></d:mkcol>";
    return V.Senden("MKCOL", Url, Koerper).Ok() ? Url : QUrl();
}

TFremdGeraet::TFremdGeraet(const TDavKonto &AKonto, const QUrl &AAdressbuch)
    : FVerbindung(AKonto), FAdressbuch(AAdressbuch) {
    FVerbindung.ZertifikatFrage = [](const QSslCertificate &) { return true; };
}

QMap<QString, QByteArray> TFremdGeraet::Karten() {
    QMap<QString, QByteArray> Karten;
    // Depth 1 asks for the address book and its direct members; only their type is needed to tell
    // cards from collections.
    const THttpAntwort H = FVerbindung.Senden(
        "PROPFIND", FAdressbuch, PropfindKoerper({{DavNs::Dav, QStringLiteral("resourcetype")}}),
        {{"Depth", "1"}});
    for (const TDavAntwort &A : LeseMultiStatus(H.Koerper).Antworten) {
        // The address book itself is part of the answer and is no card.
        if (A.Eigenschaften.value(QStringLiteral("resourcetype"))
                .Kinder.contains(QLatin1String("collection")))
            continue;
        // The server may send a path or a full URL, and resolving copes with both. The encoded
        // path becomes the key and can be passed back to Aendern or Loeschen as it is.
        const QUrl Url = FAdressbuch.resolved(QUrl(A.Href));
        Karten.insert(Url.path(QUrl::FullyEncoded), FVerbindung.Senden("GET", Url).Koerper);
    }
    return Karten;
}

QList<QStringList> TFremdGeraet::Eintraege() {
    TDaten Buch;
    // A card that cannot be converted is left out, so it shows as a missing entry in the
    // comparison.
    for (const QByteArray &Karte : Karten())
        if (const auto R = KarteZuEintrag(Karte))
            Buch.Add(*R);
    // The colons are needed because the method of the same name hides the free function.
    return ::Eintraege(Buch);
}

// PUT creates the card or replaces one already stored under that name.
bool TFremdGeraet::Schreiben(const QString &AName, const QByteArray &AKarte) {
    return FVerbindung.Senden("PUT", FAdressbuch.resolved(QUrl(AName)), AKarte).Ok();
}

bool TFremdGeraet::Loeschen(const QString &APfad) {
    return FVerbindung.Senden("DELETE", FAdressbuch.resolved(QUrl(APfad))).Ok();
}

// Replaces the whole card and keeps only its UID, so that it still counts as the same contact.
// Fields other than name and telephone are gone afterwards.
bool TFremdGeraet::Aendern(const QString &APfad, const QString &AVorname, const QString &ANachname,
                           const QString &ATel) {
    const QUrl Url = FAdressbuch.resolved(QUrl(APfad));
    // UID has to stand at the beginning of a line, so a property whose name merely ends in UID
    // does not match. From "\r\nUID:abc\r\n" it takes abc, without the carriage return.
    static const QRegularExpression Uid(QStringLiteral("(?:^|\n)UID:([^\r\n]*)"));
    const QString Karte = QString::fromUtf8(FVerbindung.Senden("GET", Url).Koerper);
    const QByteArray AlteUid = Uid.match(Karte).captured(1).toUtf8();
    // Without a UID nothing is sent: FremdeKarte would invent a new one, and the change would look
    // like a different contact.
    return !AlteUid.isEmpty() &&
           FVerbindung.Senden("PUT", Url, FremdeKarte(AVorname, ANachname, ATel, {}, AlteUid)).Ok();
}

// The surname comes first in N but last in FN: first name A and surname B give "FN:A B" and
// "N:B;A;;;". Without AUid the card gets a random one, and without ATel there is no TEL line.
// AWeitere must consist of whole lines, each ending in CRLF, as END follows directly.
QByteArray FremdeKarte(const QString &AVorname, const QString &ANachname, const QString &ATel,
                       const QByteArray &AWeitere, const QByteArray &AUid) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" +
           (AUid.isEmpty() ? QUuid::createUuid().toByteArray(QUuid::WithoutBraces) : AUid) +
           "\r\nFN:" + (AVorname + QLatin1Char(' ') + ANachname).toUtf8() +
           "\r\nN:" + ANachname.toUtf8() + ';' + AVorname.toUtf8() + ";;;\r\n" +
           (ATel.isEmpty() ? QByteArray() : "TEL:" + ATel.toUtf8() + "\r\n") + AWeitere +
           "END:VCARD\r\n";
}

QList<QStringList> Eintraege(const TDaten &ABuch) {
    QList<QStringList> Liste;
    for (const TDatenRec &R : ABuch.Liste) {
        QStringList Felder;
        // Felder yields pointers into the record; the strings are copied so that the list can
        // outlive it. The local variable of the same name makes the colons necessary.
        for (const QString *Feld : ::Felder(R))
            Felder << *Feld;
        Liste << Felder;
    }
    // Sorting makes the result independent of the order in which a server or a file holds the
    // entries. Duplicates stay, so a contact stored twice is noticed.
    std::sort(Liste.begin(), Liste.end());
    return Liste;
}

// Fields not named here keep their default, so an expected entry also demands that the sync has
// added nothing to them.
TDatenRec Eintrag(const QString &AVorname, const QString &ANachname, const QString &ATel,
                  const QString &AInfos) {
    TDatenRec R;
    R.Vorname = AVorname;
    R.Nachname = ANachname;
    R.Tel = ATel;
    R.Infos = AInfos;
    return R;
}
