/*
 * Compares files by a text key taken from the file system, worked out anew on every call.
 */
#include "DateiPfad.h"

#include <QDir>
#include <QFileInfo>

QString DateiSchluessel(const QString &APfad) {
    const QFileInfo Info(APfad);
    QString Schluessel = Info.canonicalFilePath();
    if (Schluessel.isEmpty()) {
        // A path without a file has no canonical form, so its folder is resolved instead, or kept
        // as it is when missing too.
        const QString Ordner = QFileInfo(Info.absolutePath()).canonicalFilePath();
        Schluessel = QDir::cleanPath((Ordner.isEmpty() ? Info.absolutePath() : Ordner) +
                                     QLatin1Char('/') + Info.fileName());
    }
#ifdef Q_OS_WIN
    Schluessel = Schluessel.toCaseFolded();
#endif
    return Schluessel;
}

bool GleicheDatei(const QString &A, const QString &B) {
    return !A.isEmpty() && !B.isEmpty() && DateiSchluessel(A) == DateiSchluessel(B);
}
