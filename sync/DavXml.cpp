/*
 * Turns multi-status XML into plain structs and builds the request bodies, all with Qt's streaming
 * XML classes. Reading goes down one function per level: LeseMultiStatus, LeseAntwort,
 * LesePropstat, LeseEigenschaft. They share one reader, and each has to leave it on the end tag of
 * its own element, or the caller's readNextStartElement loop loses its place. A syntax error ends
 * the loops early and shows up in Gelesen. The body functions hand a lambda to Koerper, which
 * writes the document frame around it.
 */
#include "DavXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace {

int StatusAusZeile(QStringView AZeile) {
    // "HTTP/1.1 404 Not Found"
    const QList<QStringView> Teile = AZeile.trimmed().split(QLatin1Char(' '));
    // The second word is the code, so the sample gives 404. A line with fewer than two words, or
    // with a second word that is no number, gives 0, which LesePropstat does not take for success.
    return Teile.size() >= 2 ? Teile[1].toInt() : 0;
}

// Reads one property element to its end: text, hrefs and the names of its children.
TDavEigenschaft LeseEigenschaft(QXmlStreamReader &X) {
    TDavEigenschaft E;
    // Depth below the property element. An end tag met at 0 is the property's own and ends the
    // loop.
    int Tiefe = 0;
    while (!X.atEnd()) {
        const auto Art = X.readNext();
        if (Art == QXmlStreamReader::StartElement) {
            if (Tiefe == 0)
                E.Kinder << X.name().toString();
            if (X.name() == QLatin1String("href") && X.namespaceUri() == DavNs::Dav) {
                // readElementText consumes the end tag of the href as well, so Tiefe must not be
                // raised for it. An href is collected at whatever depth it lies.
                E.Hrefs << X.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                continue;
            }
            ++Tiefe;
        } else if (Art == QXmlStreamReader::EndElement) {
            if (Tiefe-- == 0)
                break;
        } else if (Art == QXmlStreamReader::Characters && Tiefe == 0) {
            E.Text += X.text();
        }
    }
    return E;
}

void LesePropstat(QXmlStreamReader &X, TDavAntwort &A) {
    // Held back until the whole propstat is read, because the status may follow the prop it
    // applies to. Without a status element the properties count as found.
    QHash<QString, TDavEigenschaft> Eigenschaften;
    int Status = 200;
    while (X.readNextStartElement()) {
        if (X.name() == QLatin1String("prop")) {
            while (X.readNextStartElement())
                Eigenschaften.insert(X.name().toString(), LeseEigenschaft(X));
        } else if (X.name() == QLatin1String("status")) {
            Status = StatusAusZeile(X.readElementText());
        } else {
            X.skipCurrentElement();
        }
    }
    // The integer division lets 200 to 299 pass. Properties reported with 404 stay out, so they
    // are not mistaken for empty ones.
    if (Status / 100 == 2)
        A.Eigenschaften.insert(Eigenschaften);
}

TDavAntwort LeseAntwort(QXmlStreamReader &X) {
    TDavAntwort A;
    while (X.readNextStartElement()) {
        if (X.name() == QLatin1String("href"))
            A.Href = X.readElementText().trimmed();
        else if (X.name() == QLatin1String("status"))
            A.Status = StatusAusZeile(X.readElementText());
        else if (X.name() == QLatin1String("propstat"))
            LesePropstat(X, A);
        else
            X.skipCurrentElement();
    }
    return A;
}

QByteArray Koerper(const std::function<void(QXmlStreamWriter &)> &AInhalt) {
    QByteArray Xml;
    QXmlStreamWriter W(&Xml);
    W.writeStartDocument();
    // No element is open yet, so the writer puts both declarations on the root element that
    // AInhalt starts.
    W.writeNamespace(DavNs::Dav, QStringLiteral("d"));
    W.writeNamespace(DavNs::CardDav, QStringLiteral("c"));
    AInhalt(W);
    W.writeEndDocument();
    return Xml;
}

} // namespace

TMultiStatus LeseMultiStatus(const QByteArray &AXml) {
    TMultiStatus M;
    QXmlStreamReader X(AXml);
    if (!X.readNextStartElement() || X.name() != QLatin1String("multistatus"))
        return M;
    while (X.readNextStartElement()) {
        if (X.name() == QLatin1String("response"))
            M.Antworten << LeseAntwort(X);
        else if (X.name() == QLatin1String("sync-token"))
            M.SyncToken = X.readElementText().trimmed();
        else
            X.skipCurrentElement();
    }
    // XML cut off midway gives false too, although Antworten may already hold the responses read
    // before the break.
    M.Gelesen = !X.hasError();
    return M;
}

QByteArray PropfindKoerper(const QList<QPair<QString, QString>> &AEigenschaften) {
    return Koerper([&](QXmlStreamWriter &W) {
        W.writeStartElement(DavNs::Dav, QStringLiteral("propfind"));
        W.writeStartElement(DavNs::Dav, QStringLiteral("prop"));
        for (const auto &[Ns, Name] : AEigenschaften)
            W.writeEmptyElement(Ns, Name);
        W.writeEndElement();
        W.writeEndElement();
    });
}

QByteArray SyncCollectionKoerper(const QString &ASyncToken) {
    return Koerper([&](QXmlStreamWriter &W) {
        W.writeStartElement(DavNs::Dav, QStringLiteral("sync-collection"));
        W.writeTextElement(DavNs::Dav, QStringLiteral("sync-token"), ASyncToken);
        // Level 1 limits the report to the direct members of the collection.
        W.writeTextElement(DavNs::Dav, QStringLiteral("sync-level"), QStringLiteral("1"));
        W.writeStartElement(DavNs::Dav, QStringLiteral("prop"));
        W.writeEmptyElement(DavNs::Dav, QStringLiteral("getetag"));
        W.writeEndElement();
        W.writeEndElement();
    });
}

QByteArray MultigetKoerper(const QStringList &AHrefs) {
    return Koerper([&](QXmlStreamWriter &W) {
        W.writeStartElement(DavNs::CardDav, QStringLiteral("addressbook-multiget"));
        W.writeStartElement(DavNs::Dav, QStringLiteral("prop"));
        W.writeEmptyElement(DavNs::Dav, QStringLiteral("getetag"));
        W.writeEmptyElement(DavNs::CardDav, QStringLiteral("address-data"));
        W.writeEndElement();
        for (const QString &Href : AHrefs)
            W.writeTextElement(DavNs::Dav, QStringLiteral("href"), Href);
        W.writeEndElement();
    });
}

QString HrefPfad(const QUrl &ABasis, const QString &AHref) {
    // Scheme, host and query fall away, so a full URL and a bare path compare equal. With the base
    // path /dav/book/, both "a b.vcf" and "a%20b.vcf" become /dav/book/a%20b.vcf.
    return ABasis.resolved(QUrl(AHref, QUrl::TolerantMode)).path(QUrl::FullyEncoded);
}
