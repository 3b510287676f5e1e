#include "EinzelInstanz.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

// The user's name keeps two users of one machine apart; the hash keeps blanks and dots of the
// title out of socket and file names.
QString NamensKern(const QString &ATitel) {
    const QString Nutzer = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    const QByteArray Hash = QCryptographicHash::hash((ATitel + QLatin1Char('|') + Nutzer).toUtf8(),
                                                     QCryptographicHash::Sha1)
                                .toHex()
                                .left(16);
    return QStringLiteral("zettelwerk-") + QString::fromLatin1(Hash);
}

// The request to open a book: this word, then the path in UTF-8 and Base64, so that no
// character of a path can end the line.
const QByteArray OeffnenKennung = QByteArrayLiteral("oeffnen ");

} // namespace

TEinzelInstanz::TEinzelInstanz(const QString &ATitel, QObject *AParent)
    : QObject(AParent), FTitel(ATitel) {
    connect(&FServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *Socket = FServer.nextPendingConnection()) {
            connect(Socket, &QLocalSocket::disconnected, Socket, &QObject::deleteLater);
            connect(Socket, &QLocalSocket::readyRead, this, [this, Socket] {
                while (Socket->canReadLine()) {
                    const QByteArray Zeile = Socket->readLine();
                    // The line comes back, so the sender knows it has arrived.
                    Socket->write(Zeile);
                    Socket->flush();
                    const QByteArray Inhalt = Zeile.trimmed();
                    if (Inhalt.startsWith(OeffnenKennung)) {
                        emit OeffnenAnfrage(QString::fromUtf8(
                            QByteArray::fromBase64(Inhalt.mid(OeffnenKennung.size()))));
                        continue;
                    }
                    bool Ok = false;
                    const int Nachricht = Inhalt.toInt(&Ok);
                    if (Ok && (Nachricht == MsgQuitRequest || Nachricht == MsgActivateRequest))
                        emit Anfrage(Nachricht);
                }
            });
        }
    });
}

namespace {
QString LaufzeitOrdner() {
    const QString Ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return Ordner.isEmpty() ? QDir::tempPath() : Ordner;
}
} // namespace

QString TEinzelInstanz::KanalName() const {
#ifdef Q_OS_WIN
    return NamensKern(FTitel);
#else
    // Beside the lock in the user's own runtime folder, not in the shared temporary folder.
    return QDir(LaufzeitOrdner()).filePath(NamensKern(FTitel) + QStringLiteral(".sock"));
#endif
}

QString TEinzelInstanz::LockPfad() const {
    return QDir(LaufzeitOrdner()).filePath(NamensKern(FTitel) + QStringLiteral(".lock"));
}

bool TEinzelInstanz::LockNehmen() {
    FLock = std::make_unique<QLockFile>(LockPfad());
    // A running program may hold the lock for years: only a dead owner makes it stale.
    FLock->setStaleLockTime(0);
    if (FLock->tryLock(0))
        return true;
    return FLock->error() != QLockFile::LockFailedError;
}

bool TEinzelInstanz::LockUebernehmen() {
    QFile::remove(LockPfad());
    return FLock->tryLock(0) || FLock->error() != QLockFile::LockFailedError;
}

bool TEinzelInstanz::Lauschen() {
    // A channel left behind by a crashed run would block the name.
    QLocalServer::removeServer(KanalName());
    FServer.setSocketOptions(QLocalServer::UserAccessOption);
    return FServer.listen(KanalName());
}

bool TEinzelInstanz::Senden(int ANachricht, int AWarteMs) const {
    return SendeZeile(QByteArray::number(ANachricht), AWarteMs);
}

bool TEinzelInstanz::SendeOeffnen(const QString &APfad, int AWarteMs) const {
    return SendeZeile(OeffnenKennung + APfad.toUtf8().toBase64(), AWarteMs);
}

bool TEinzelInstanz::SendeZeile(const QByteArray &AZeile, int AWarteMs) const {
    QLocalSocket Socket;
    const QDeadlineTimer Frist(AWarteMs);
    for (;;) {
        Socket.connectToServer(KanalName());
        if (Socket.waitForConnected(int(Frist.remainingTime())))
            break;
        // A missing channel fails at once; look again a little later.
        if (Frist.remainingTime() < 25)
            return false;
        QThread::msleep(25);
    }
    // Windows drops what lies unread in a named pipe once the sender's end closes, and a second
    // start ends right after sending: so the sender waits for the running program's answer.
    const QByteArray Zeile = AZeile + '\n';
    Socket.write(Zeile);
    const QDeadlineTimer Antwortfrist(AWarteMs);
    while (!Socket.canReadLine() && Socket.state() == QLocalSocket::ConnectedState &&
           Socket.waitForReadyRead(int(Antwortfrist.remainingTime())))
        ;
    const bool Ok = Socket.canReadLine() && Socket.readLine() == Zeile;
    Socket.disconnectFromServer();
    return Ok;
}
