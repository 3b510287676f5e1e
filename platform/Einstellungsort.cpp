#include "Einstellungsort.h"

std::unique_ptr<QSettings> EinstellungenOeffnen() {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Zettelwerk"),
                                       QSettings::NativeFormat);
#else
    auto Store =
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                    QStringLiteral("Zettelwerk"), QStringLiteral("Zettelwerk"));
    Store->beginGroup(QStringLiteral("Zettelwerk"));
    return Store;
#endif
}
