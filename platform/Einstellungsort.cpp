#include "Einstellungsort.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {
std::unique_ptr<QSettings> WennOffen(std::unique_ptr<QSettings> AStore) {
    if (AStore->status() == QSettings::AccessError)
        return nullptr;
    return AStore;
}
} // namespace

std::unique_ptr<QSettings> IniOeffnen(const QString &APfad) {
    const QFileInfo Info(APfad);
    if (Info.exists() && !Info.isFile())
        return nullptr;
    return WennOffen(std::make_unique<QSettings>(APfad, QSettings::IniFormat));
}

std::unique_ptr<QSettings> EinstellungenOeffnen() {
#ifdef Q_OS_WIN
    // The tests run in Qt's test mode and get a key of their own, as they get folders of their
    // own: no test reads or clears the user's settings.
    return WennOffen(std::make_unique<QSettings>(
        QStandardPaths::isTestModeEnabled()
            ? QStringLiteral("HKEY_CURRENT_USER\\Software\\Zettelwerk-Test")
            : QStringLiteral("HKEY_CURRENT_USER\\Software\\Zettelwerk"),
        QSettings::NativeFormat));
#else
    // The file that QSettings names for the user's scope, organisation and application
    // "Zettelwerk"; named here so that it can be looked at before it is read.
    const QString Ordner = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (Ordner.isEmpty())
        return nullptr;
    auto Store = IniOeffnen(Ordner + QStringLiteral("/Zettelwerk/Zettelwerk.ini"));
    if (Store)
        Store->beginGroup(QStringLiteral("Zettelwerk"));
    return Store;
#endif
}
