/*
 * Wraps the one-button message boxes and the path texts in short calls; both boxes go through
 * Plattform(), so an installed replacement receives them.
 */
#include "Meldungen.h"
#include "Plattform.h"

#include <QDir>

void Fehler(QWidget *AOwner, const QString &AText) {
    Plattform().Meldung(AOwner, TMeldungsArt::Fehler, AText, TKnopf::Ok);
}

void Information(QWidget *AOwner, const QString &AText) {
    Plattform().Meldung(AOwner, TMeldungsArt::Information, AText, TKnopf::Ok);
}

QString MitPfad(const char *AText, const QString &APfad) {
    return QString::fromUtf8(AText).arg(QDir::toNativeSeparators(APfad));
}
