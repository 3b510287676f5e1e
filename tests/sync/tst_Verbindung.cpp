#include "DavVerbindung.h"
#include "TestRegister.h"
#include "TestServerStart.h"

#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

// The sync's connection on its own: an answer cut off in the middle, and the encrypted connection
// to openssl's test server on a self-signed certificate. On Windows, where Qt speaks TLS through
// Schannel, the latter proves that the program can reach a server on the internet at all.
class TVerbindungTest : public QObject {
    Q_OBJECT

    QTemporaryDir FOrdner;
    QProcess FTlsServer;
    quint16 FTlsPort = 0;

    QString Pfad(const char *AName) const { return FOrdner.filePath(QLatin1String(AName)); }

    // A certificate for 127.0.0.1 and openssl's server, which answers GET /antwort with the file
    // of that name as it stands: a complete HTTP answer.
    QString TlsServerStarten(const QString &AOpenSsl) {
        if (const QString Fehler = ZertifikatErzeugen(AOpenSsl, FOrdner.path()); !Fehler.isEmpty())
            return Fehler;
        QFile Antwort(Pfad("antwort"));
        if (!Antwort.open(QIODevice::WriteOnly))
            return QStringLiteral("antwort nicht schreibbar");
        Antwort.write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nok");
        Antwort.close();
        FTlsPort = FreierPort();
        FTlsServer.setWorkingDirectory(FOrdner.path());
        FTlsServer.setProcessChannelMode(QProcess::MergedChannels);
        FTlsServer.start(AOpenSsl, {QStringLiteral("s_server"), QStringLiteral("-quiet"),
                                    QStringLiteral("-HTTP"), QStringLiteral("-accept"),
                                    QStringLiteral("127.0.0.1:%1").arg(FTlsPort),
                                    QStringLiteral("-cert"), QStringLiteral("cert.pem"),
                                    QStringLiteral("-key"), QStringLiteral("key.pem")});
        if (WarteAufServer(FTlsServer, FTlsPort))
            return {};
        return QStringLiteral("openssl s_server nimmt keine Verbindung an: ") +
               QString::fromLocal8Bit(FTlsServer.readAll());
    }

private slots:
    void cleanupTestCase() {
        FTlsServer.kill();
        FTlsServer.waitForFinished(ServerStartFristMs);
    }

    // A server that stops sending in the middle of its answer: the transfer runs out of time and
    // says so, instead of handing on half an answer as if it were whole.
    void AbgeschnitteneAntwort() {
        QTcpServer Server;
        QVERIFY(Server.listen(QHostAddress::LocalHost, 0));
        connect(&Server, &QTcpServer::newConnection, &Server, [&Server] {
            QTcpSocket *Socket = Server.nextPendingConnection();
            connect(Socket, &QTcpSocket::readyRead, Socket, [Socket] {
                Socket->readAll();
                Socket->write("HTTP/1.1 207 Multi-Status\r\nContent-Length: 100\r\n\r\n<?xml");
            });
        });
        const QUrl Adresse(QStringLiteral("http://127.0.0.1:%1/").arg(Server.serverPort()));
        TDavVerbindung Verbindung({Adresse, {}, {}});
        Verbindung.ZeitlimitMs = 300;
        const THttpAntwort Antwort = Verbindung.Senden("PROPFIND", Adresse);
        QCOMPARE(Antwort.Fehler, DavMeldung::Zeitlimit);
        QVERIFY(!Antwort.Ok());
    }

    // An untrusted certificate stops the request unless the user accepts its fingerprint; once
    // accepted, the answer comes through the encrypted connection.
    void SelbstSigniert() {
        if (!QSslSocket::supportsSsl())
            QSKIP("Qt hat hier kein TLS");
        // Under Wine the check names a server it started, as Wine does not wait for a Linux
        // program: its address and certificate file.
        QUrl Adresse(qEnvironmentVariable("ZW_TLS_ADRESSE"));
        QString ZertifikatDatei = qEnvironmentVariable("ZW_TLS_ZERTIFIKAT");
        if (Adresse.isEmpty()) {
            const QString OpenSsl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
            if (OpenSsl.isEmpty())
                QSKIP("openssl fehlt (scripts/install-deps.sh)");
            QCOMPARE(TlsServerStarten(OpenSsl), QString());
            Adresse = QUrl(QStringLiteral("https://127.0.0.1:%1/antwort").arg(FTlsPort));
            ZertifikatDatei = Pfad("cert.pem");
        }
        TDavVerbindung Ohne({Adresse, {}, {}});
        QCOMPARE(Ohne.Senden("GET", Adresse).Fehler, DavMeldung::Zertifikat);

        const QList<QSslCertificate> Datei = QSslCertificate::fromPath(ZertifikatDatei);
        QCOMPARE(Datei.size(), 1);
        QStringList Gefragt;
        TDavVerbindung Mit({Adresse, {}, {}});
        Mit.ZertifikatFrage = [&](const QSslCertificate &AZertifikat) {
            Gefragt << Fingerabdruck(AZertifikat);
            return true;
        };
        const THttpAntwort Antwort = Mit.Senden("GET", Adresse);
        QCOMPARE(Antwort.Fehler, QString());
        QCOMPARE(Antwort.Status, 200);
        QCOMPARE(Antwort.Koerper, QByteArray("ok"));
        QCOMPARE(Gefragt, QStringList{Fingerabdruck(Datei[0])});
    }
};
ZW_TEST(TVerbindungTest);

#include "tst_Verbindung.moc"
