#pragma once
// What the tests' servers share: a free port on 127.0.0.1, a self-signed certificate for it, and
// the bounded wait until a started server takes connections.

#include <QProcess>
#include <QString>

inline constexpr int ServerStartFristMs = 60000;

// A port on 127.0.0.1 that nothing listens on right now; 0 when none could be found.
quint16 FreierPort();
// Writes cert.pem and key.pem for 127.0.0.1 into AOrdner with the openssl program AOpenSsl; empty
// on success, else why not.
QString ZertifikatErzeugen(const QString &AOpenSsl, const QString &AOrdner);
// Waits until AServer takes connections on APort; false when it ended or the time ran out.
bool WarteAufServer(QProcess &AServer, quint16 APort);
