/*
 * Moves the settings record to and from a QSettings store. Loading starts with a record holding
 * its defaults and replaces one member after another, while the helpers check what is stored and
 * fall back on the given default. Saving uses the same value names, so a name or format must
 * change in both directions together.
 */
#include "Einstellungen.h"

#include <QSettings>

#include <cstdint>
#include <optional>

namespace {

// A stored number, or nothing when the value is missing or not a number.
std::optional<qint64> Zahl(const QSettings &AStore, const QString &AName) {
    const QVariant Wert = AStore.value(AName);
    if (!Wert.isValid())
        return std::nullopt;
    bool Ok = false;
    // Read by way of text, so a stored number and its digits as text count alike; "12.5" or "true"
    // gives nothing.
    const qint64 Z = Wert.toString().trimmed().toLongLong(&Ok);
    if (!Ok)
        return std::nullopt;
    return Z;
}

int ZahlIn(const QSettings &AStore, const QString &AName, qint64 AVon, qint64 ABis, int ADefault) {
    const std::optional<qint64> Z = Zahl(AStore, AName);
    // The range is tested in 64 bits before narrowing: 4294967297 is refused rather than cut down
    // to 1.
    return (Z && *Z >= AVon && *Z <= ABis) ? int(*Z) : ADefault;
}

bool Wahrheit(const QSettings &AStore, const QString &AName, bool ADefault) {
    const std::optional<qint64> Z = Zahl(AStore, AName);
    return Z ? *Z != 0 : ADefault;
}

QString Text(const QSettings &AStore, const QString &AName) {
    const QVariant Wert = AStore.value(AName);
    return Wert.canConvert<QString>() ? Wert.toString() : QString();
}

} // namespace

TEinstellungen TEinstellungen::Laden(const QSettings &AStore) {
    TEinstellungen E;
    E.DetailNamenS = Wahrheit(AStore, QStringLiteral("DetailNamenS"), E.DetailNamenS);
    E.SortNr = TSortNr(ZahlIn(AStore, QStringLiteral("SortNr"), snVorname, snWeb, E.SortNr));
    E.SortAufS = Wahrheit(AStore, QStringLiteral("SortAufS"), E.SortAufS);
    const QString FontName = Text(AStore, QStringLiteral("FontName"));
    if (!FontName.isEmpty())
        E.FontName = FontName;
    // Sizes beyond what any screen shows are as wrong as text would be.
    E.FontSize = ZahlIn(AStore, QStringLiteral("FontSize"), 1, 1638, E.FontSize);
    // Taken modulo 2^32, since Speichern writes the colour signed: 4294967295 is stored as -1 and
    // comes back as 4294967295.
    if (const std::optional<qint64> Farbe = Zahl(AStore, QStringLiteral("FontColor")))
        E.FontColor = quint32(*Farbe);
    E.FontCharSet = ZahlIn(AStore, QStringLiteral("FontCharSet"), 0, 255, E.FontCharSet);
    // Unknown bits are dropped and the known ones kept: 19 (16 + 2 + 1) becomes 3, italic and
    // bold.
    E.FontStyle = ZahlIn(AStore, QStringLiteral("FontStyle"), INT32_MIN, INT32_MAX, 0) &
                  (fsKursiv | fsFett | fsUnterstrichen | fsDurchgestrichen);
    // Any number is a colour number: one outside the table selects its first colour.
    E.HintColor = ZahlIn(AStore, QStringLiteral("HintColor"), INT32_MIN, INT32_MAX, E.HintColor);
    E.Filename = Text(AStore, QStringLiteral("Filename"));
    return E;
}

void TEinstellungen::Speichern(QSettings &AStore) const {
    // Written as 0 or 1, because Zahl would refuse the text "true".
    AStore.setValue(QStringLiteral("DetailNamenS"), int(DetailNamenS));
    AStore.setValue(QStringLiteral("Filename"), Filename);
    AStore.setValue(QStringLiteral("SortNr"), int(SortNr));
    AStore.setValue(QStringLiteral("SortAufS"), int(SortAufS));
    AStore.setValue(QStringLiteral("HintColor"), HintColor);
    AStore.setValue(QStringLiteral("FontName"), FontName);
    AStore.setValue(QStringLiteral("FontSize"), FontSize);
    AStore.setValue(QStringLiteral("FontColor"), qint32(FontColor));
    AStore.setValue(QStringLiteral("FontCharSet"), FontCharSet);
    AStore.setValue(QStringLiteral("FontStyle"), FontStyle);
}
