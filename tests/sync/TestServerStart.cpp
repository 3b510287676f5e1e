/*
 * Helps a test server come up, from picking a port to the first accepted connection. The caller
 * takes a port, has a certificate made if it wants TLS, starts its process itself and then waits
 * here, where the port is probed until it answers or the process ends. No state is kept between
 * calls.
 */
#include "TestServerStart.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

quint16 FreierPort() {
    QTcpServer Server;
    // Port 0 lets the system choose; the listener closes on return, which frees the port for the
    // server.
    return Server.listen(QHostAddress::LocalHost, 0) ? Server.serverPort() : 0;
}

QString ZertifikatErzeugen(const QString &AOpenSsl, const QString &AOrdner) {
    QProcess OpenSsl;
    OpenSsl.setWorkingDirectory(AOrdner);
    // openssl's messages on stderr then end up in the returned error text too.
    OpenSsl.setProcessChannelMode(QProcess::MergedChannels);
    OpenSsl.start(AOpenSsl,
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-keyout"), QStringLiteral("key.pem"), QStringLiteral("-out"),
                   QStringLiteral("cert.pem")});
    if (!OpenSsl.waitForFinished(ServerStartFristMs) || OpenSsl.exitCode() != 0)
        return QStringLiteral("openssl konnte kein Zertifikat erzeugen: ") +
               QString::fromLocal8Bit(OpenSsl.readAll());
    return {};
}

bool WarteAufServer(QProcess &AServer, quint16 APort) {
    // Before the process has started its state is not Running, and the loop would end at once.
    if (!AServer.waitForStarted(ServerStartFristMs))
        return false;
    const QDeadlineTimer Frist(ServerStartFristMs);
    while (!Frist.hasExpired() && AServer.state() == QProcess::Running) {
        QTcpSocket Probe;
        Probe.connectToHost(QHostAddress::LocalHost, APort);
        if (Probe.waitForConnected(1000))
            return true;
        AServer.waitForFinished(100); // returns at once when the server ended
    }
    return false;
}
