#pragma once
// The e-mail and web addresses of an entry's field, and the links through which they reach the
// desktop.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The words of AText: separated by runs of blanks, commas and semicolons, each taken as written.
QStringList Adressen(const QString &AText);

// A mail link to AAdresse with an optional subject. The address is only ever the link's
// recipient: a "?" or "%" in it is encoded, so it cannot add headers, a body or an attachment.
QUrl MailLink(const QString &AAdresse, const QString &ABetreff = {});

// AAdresse as a web address: http and https as written, a name without scheme (a bare host name,
// perhaps with a port and path) as http. Nothing for any other scheme, a local path or an
// address without host, so that no text of an entry can run a program or open a local file.
std::optional<QUrl> WebLink(const QString &AAdresse);
