#pragma once
// Whether two paths name the same file.

#include <QString>

// The form in which paths of one file agree: links and "." or ".." resolved, so that a file
// reached through a linked folder or a second link gives the same text; for a path that names
// no existing file, its folder resolved and its name kept. On Windows, where letter case does
// not count, case-folded.
QString DateiSchluessel(const QString &APfad);

// True when both paths name the same file; an empty path names none.
bool GleicheDatei(const QString &A, const QString &B);
