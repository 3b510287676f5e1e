/*
 * Keeps what the last sync left behind, as a JSON file, and provides the fingerprints by which
 * entries are compared without storing their text. A fingerprint is a row of fixed-width pieces,
 * one per field in the order of Felder, so single fields can be compared by position. Loading
 * gives either the full state or an empty one, which amounts to a first sync.
 */
#include "SyncZustand.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// Changing this width makes LadeZustand reject the states already saved, because their
// fingerprints have another length.
constexpr qsizetype FeldStellen = 8; // hex digits per field

QStringView Feld(const QString &AAbdruck, int ANr) {
    // Field 2, for example, is digits 16 to 23.
    return QStringView(AAbdruck).mid(ANr * FeldStellen, FeldStellen);
}

} // namespace

QString FeldAbdruck(const TDatenRec &ADatenRec) {
    QString Abdruck;
    Abdruck.reserve(FeldAnzahl * FeldStellen);
    // Each field gives the first 4 bytes of its SHA-256, written as 8 hex digits. An empty field
    // has a piece too, so the positions stay fixed.
    for (const QString *Text : Felder(ADatenRec))
        Abdruck +=
            QString::fromLatin1(QCryptographicHash::hash(Text->toUtf8(), QCryptographicHash::Sha256)
                                    .first(FeldStellen / 2)
                                    .toHex());
    return Abdruck;
}

int GleicheGefuellteFelder(const QString &AAbdruck, const QString &BAbdruck) {
    // Serves to tell empty fields: two entries that both lack a web address have nothing in common
    // by that.
    static const QString Leer = FeldAbdruck(TDatenRec());
    int Anzahl = 0;
    for (int i = 0; i < int(FeldAnzahl); ++i)
        if (Feld(AAbdruck, i) == Feld(BAbdruck, i) && Feld(AAbdruck, i) != Feld(Leer, i))
            ++Anzahl;
    return Anzahl;
}

bool GleicherName(const QString &AAbdruck, const QString &BAbdruck) {
    // Takes fields 0 and 1 as the name, so it depends on the order in Felder. A reordering there
    // would not be noticed on loading, since the length stays the same.
    return Feld(AAbdruck, 0) == Feld(BAbdruck, 0) && Feld(AAbdruck, 1) == Feld(BAbdruck, 1);
}

TSyncZustand LadeZustand(const QString &ADatei) {
    TSyncZustand Z;
    QFile Datei(ADatei);
    if (!Datei.open(QIODevice::ReadOnly))
        return Z;
    // Broken JSON gives an empty object here, and so an empty state.
    const QJsonObject Wurzel = QJsonDocument::fromJson(Datei.readAll()).object();
    Z.Sammlung = Wurzel.value(QLatin1String("sammlung")).toString();
    Z.SyncToken = Wurzel.value(QLatin1String("synctoken")).toString();
    for (const QJsonValue &Wert : Wurzel.value(QLatin1String("karten")).toArray()) {
        const QJsonObject K = Wert.toObject();
        TKartenStand Stand{K.value(QLatin1String("href")).toString(),
                           K.value(QLatin1String("etag")).toString().toUtf8(),
                           K.value(QLatin1String("abdruck")).toString()};
        // The sync token goes as well. Kept without its cards, it would make the server report
        // only later changes.
        if (Stand.Href.isEmpty() || Stand.Abdruck.size() != qsizetype(FeldAnzahl) * FeldStellen)
            return {}; // damaged: start over rather than act on half a state
        Z.Karten << Stand;
    }
    return Z;
}

bool SpeichereZustand(const QString &ADatei, const TSyncZustand &AZustand) {
    QJsonArray Karten;
    for (const TKartenStand &K : AZustand.Karten)
        Karten.append(QJsonObject{{QLatin1String("href"), K.Href},
                                  {QLatin1String("etag"), QString::fromUtf8(K.ETag)},
                                  {QLatin1String("abdruck"), K.Abdruck}});
    const QJsonObject Wurzel{{QLatin1String("sammlung"), AZustand.Sammlung},
                             {QLatin1String("synctoken"), AZustand.SyncToken},
                             {QLatin1String("karten"), Karten}};
    QDir().mkpath(QFileInfo(ADatei).absolutePath());
    // QSaveFile writes to a temporary file and replaces the old one on commit, so a failed save
    // leaves the previous state intact. A failed write also makes commit return false.
    QSaveFile Datei(ADatei);
    if (!Datei.open(QIODevice::WriteOnly))
        return false;
    Datei.write(QJsonDocument(Wurzel).toJson(QJsonDocument::Compact));
    return Datei.commit();
}
