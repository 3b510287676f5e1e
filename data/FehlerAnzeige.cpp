/*
 * Keeps one replaceable message function in a function-local static, created on first use with a
 * default that logs a warning.
 */
#include "FehlerAnzeige.h"

#include <QDebug>

namespace {
TFehlerAnzeige &Anzeige() {
    static TFehlerAnzeige Aktuelle = [](const QString &AText) { qWarning().noquote() << AText; };
    return Aktuelle;
}
} // namespace

TFehlerAnzeige SetFehlerAnzeige(TFehlerAnzeige AAnzeige) {
    return std::exchange(Anzeige(), std::move(AAnzeige));
}

void ZeigeFehler(const QString &AText) {
    if (Anzeige())
        Anzeige()(AText);
}
