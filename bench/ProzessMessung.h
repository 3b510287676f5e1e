#pragma once
// Measuring processes: `cat` of a file, the program itself from its start to its first answer,
// and the resident memory of this process.

#include "Messung.h"

#include <QString>
#include <QStringList>

// CPU time of all children that have ended so far.
double KinderCpuMs();

// Wall-clock time of a program run to its end, its output discarded, and its CPU time.
TZeit ProgrammZeit(const QString &AProgramm, const QStringList &AArgumente);

// Wall-clock time of `cat AFile > /dev/null`, in brackets the CPU time of cat itself.
TZeit CatZeit(const QString &ADatei);

// `dd if=ADatei of=AZiel conv=fdatasync`: the same bytes written and flushed to disk.
TZeit DdZeit(const QString &ADatei, const QString &AZiel);

// Resident memory of this process in bytes, after giving freed heap back to the system.
qint64 ResidentBytes();

// One start of the program, offscreen, on settings of its own that reopen the book ABuch: the
// time from the start until its channel takes a request (it listens just before it shows the
// main window), and until it has acted on the quit request sent then and has ended, in brackets
// its CPU time. It reads requests only once its event loop runs, after the main window has been
// shown with the book in its list: the second figure is the start up to the shown window, plus
// closing.
struct TStart {
    double LauschtMs = 0;
    TZeit Beendet;
};
TStart StarteProgramm(const QString &AProgramm, const QString &ABuch);
