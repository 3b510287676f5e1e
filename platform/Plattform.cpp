/*
 * Holds the one current platform object, a TQtPlattform made on first use unless exchanged, and
 * answers whether files can be written. The save dialog's refusal text is built here as well.
 */
#include "Plattform.h"
#include "QtPlattform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
std::unique_ptr<TPlattform> &Aktuelle() {
    static std::unique_ptr<TPlattform> P = std::make_unique<TQtPlattform>();
    return P;
}
} // namespace

TPlattform &Plattform() {
    return *Aktuelle();
}

// The former implementation passes to the caller; APlattform must not be null, because Plattform()
// dereferences it.
std::unique_ptr<TPlattform> SetPlattform(std::unique_ptr<TPlattform> APlattform) {
    return std::exchange(Aktuelle(), std::move(APlattform));
}

bool Beschreibbar(const QString &APfad) {
#ifdef Q_OS_UNIX
    // QFileInfo asks with the rights of the user who started the process.
    return faccessat(AT_FDCWD, QFile::encodeName(APfad).constData(), W_OK, AT_EACCESS) == 0;
#else
    return QFileInfo(APfad).isWritable();
#endif
}

bool IstSchreibgeschuetzt(const QString &APfad) {
    // A path that does not exist yet is not write-protected, so a new file name passes.
    return QFileInfo::exists(APfad) && !Beschreibbar(APfad);
}

QString SchreibgeschuetztText(const QString &APfad) {
    return QStringLiteral(
               "Die Datei \"%1\" ist schreibgeschützt!\r\nBitte wählen Sie einen anderen "
               "Dateinamen.")
        .arg(QDir::toNativeSeparators(APfad));
}
