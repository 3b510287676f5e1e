#pragma once
// The WebDAV and CardDAV bodies the sync sends, and the multi-status answers it reads.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace DavNs {
inline const QString Dav = QStringLiteral("DAV:");
inline const QString CardDav = QStringLiteral("urn:ietf:params:xml:ns:carddav");
} // namespace DavNs

// One property of a response with status 200: its text, the hrefs inside it and the names of its
// child elements (for resourcetype: "collection", "addressbook").
struct TDavEigenschaft {
    QString Text;
    QStringList Hrefs;
    QStringList Kinder;
};

struct TDavAntwort {
    QString Href;     // as the server wrote it, percent-encoded
    int Status = 200; // the response's own status (404 for a member gone in sync-collection)
    QHash<QString, TDavEigenschaft> Eigenschaften; // by local name
};

struct TMultiStatus {
    bool Gelesen = false;
    QList<TDavAntwort> Antworten;
    QString SyncToken;
};

TMultiStatus LeseMultiStatus(const QByteArray &AXml);

// PROPFIND asking for the named properties (pairs of namespace and local name).
QByteArray PropfindKoerper(const QList<QPair<QString, QString>> &AEigenschaften);
// REPORT sync-collection from the token (empty: every member), asking for the ETags.
QByteArray SyncCollectionKoerper(const QString &ASyncToken);
// REPORT addressbook-multiget for the given paths, asking for ETag and card.
QByteArray MultigetKoerper(const QStringList &AHrefs);

// The path a href names, resolved against the address it came from and percent-encoded the same
// way every time, so two spellings of one member compare equal.
QString HrefPfad(const QUrl &ABasis, const QString &AHref);
