#pragma once
// One running program per user: a lock file and a local channel, both named from the title text.
// A second start sends the activate request over the channel and ends; outside programs may send
// the quit request the same way. A start with a book sends the request to open it instead.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <memory>

constexpr int MsgQuitRequest = 1124;
constexpr int MsgActivateRequest = 1224;

class TEinzelInstanz : public QObject {
    Q_OBJECT
public:
    explicit TEinzelInstanz(const QString &ATitel, QObject *AParent = nullptr);

    // Takes the lock; false when another instance holds it. A lock left by a crashed run is
    // taken over. When the lock cannot be made at all, the program runs as the first instance.
    bool LockNehmen();
    // Takes over a lock whose holder does not answer on the channel: a lock file left empty by a
    // crash between creating and writing it, one that cannot be read, or one of another host.
    // False when the lock is still held.
    bool LockUebernehmen();
    // Opens the channel for requests; call after LockNehmen succeeded.
    bool Lauschen();
    // Sends a request to the running instance, trying again until AWarteMs have passed, so that
    // an instance still opening its channel is reached, and waits as long again for it to send
    // the line back; false when none answers.
    bool Senden(int ANachricht, int AWarteMs = 2000) const;
    // Asks the running instance to open the book APfad (an absolute path), as Senden does.
    bool SendeOeffnen(const QString &APfad, int AWarteMs = 2000) const;

    QString KanalName() const;
    QString LockPfad() const;

signals:
    void Anfrage(int ANachricht);
    void OeffnenAnfrage(const QString &APfad);

private:
    bool SendeZeile(const QByteArray &AZeile, int AWarteMs) const;

    QString FTitel;
    std::unique_ptr<QLockFile> FLock;
    QLocalServer FServer;
};
