#include "Adressen.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace {

bool IstTrenner(QChar AZeichen) {
    return AZeichen == u' ' || AZeichen == u',' || AZeichen == u';';
}

bool IstWebSchema(const QString &ASchema) {
    return ASchema.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 ||
           ASchema.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList Adressen(const QString &AText) {
    QStringList Woerter;
    qsizetype Anfang = -1;
    for (qsizetype i = 0; i <= AText.size(); ++i) {
        const bool Trenner = i == AText.size() || IstTrenner(AText[i]);
        if (Trenner && Anfang >= 0) {
            Woerter << AText.mid(Anfang, i - Anfang);
            Anfang = -1;
        } else if (!Trenner && Anfang < 0) {
            Anfang = i;
        }
    }
    return Woerter;
}

QUrl MailLink(const QString &AAdresse, const QString &ABetreff) {
    QUrl Link;
    Link.setScheme(QStringLiteral("mailto"));
    // Decoded mode: "%" in the address is taken literally and encoded, "?" and "#" too.
    Link.setPath(AAdresse, QUrl::DecodedMode);
    if (!ABetreff.isEmpty()) {
        QUrlQuery Kopf;
        Kopf.addQueryItem(QStringLiteral("subject"), ABetreff);
        Link.setQuery(Kopf);
    }
    return Link;
}

std::optional<QUrl> WebLink(const QString &AAdresse) {
    // A scheme is a name before ":" with no dot in it and no port number after it; "www.a.de:8080"
    // is a host with a port.
    static const QRegularExpression Schema(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(?!\\d)"));
    const QRegularExpressionMatch Treffer = Schema.match(AAdresse);
    const bool MitSchema = Treffer.hasMatch() && !Treffer.captured(1).contains(u'.');
    if (MitSchema && !IstWebSchema(Treffer.captured(1)))
        return std::nullopt;
    // Tolerant, as a browser's address bar: "|", braces, "^" and quotes are encoded instead of
    // refusing an address that works when typed there. A "%" that starts no escape is encoded
    // here, since Qt would then take every "%" of the address literally, the valid escapes too.
    static const QRegularExpression LosesProzent(QStringLiteral("%(?![0-9A-Fa-f]{2})"));
    QString Text = MitSchema ? AAdresse : QStringLiteral("http://") + AAdresse;
    Text.replace(LosesProzent, QStringLiteral("%25"));
    const QUrl Link(Text, QUrl::TolerantMode);
    if (!Link.isValid() || !IstWebSchema(Link.scheme()) || Link.host().isEmpty())
        return std::nullopt;
    return Link;
}
