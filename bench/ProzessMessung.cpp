/*
 * Times other programs as child processes and reads the resident memory of this one. ProgrammZeit
 * runs a command to its end and carries CatZeit and DdZeit; StarteProgramm starts the application
 * on a temporary folder, waits for its channel and ends it by request. CPU time is the growth of
 * one sum over all ended children, so another child ending in between would be counted too.
 */
#include "ProzessMessung.h"
#include "EinzelInstanz.h"
#include "ResConst.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

double KinderCpuMs() {
    // The system adds a child to this sum once it has ended and been waited for, so the second
    // reading must come after waitForFinished.
    rusage Nutzung{};
    getrusage(RUSAGE_CHILDREN, &Nutzung);
    const auto Ms = [](const timeval &AZeit) {
        return double(AZeit.tv_sec) * 1e3 + double(AZeit.tv_usec) / 1e3;
    };
    return Ms(Nutzung.ru_utime) + Ms(Nutzung.ru_stime);
}

TZeit ProgrammZeit(const QString &AProgramm, const QStringList &AArgumente) {
    QProcess Programm;
    Programm.setStandardOutputFile(QProcess::nullDevice());
    const double Cpu = KinderCpuMs();
    QElapsedTimer Uhr;
    Uhr.start();
    Programm.start(AProgramm, AArgumente);
    // Waits up to ten minutes. A program that cannot be started, runs longer or returns another
    // code than 0 ends the benchmark.
    Pruefe(Programm.waitForFinished(600000) && Programm.exitCode() == 0, qPrintable(AProgramm));
    return {double(Uhr.nsecsElapsed()) / 1e6, KinderCpuMs() - Cpu};
}

TZeit CatZeit(const QString &ADatei) {
    return ProgrammZeit(QStringLiteral("cat"), {ADatei});
}

TZeit DdZeit(const QString &ADatei, const QString &AZiel) {
    return ProgrammZeit(QStringLiteral("dd"),
                        {QStringLiteral("if=") + ADatei, QStringLiteral("of=") + AZiel,
                         QStringLiteral("bs=1M"), QStringLiteral("conv=fdatasync"),
                         QStringLiteral("status=none")});
}

qint64 ResidentBytes() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    QFile Status(QStringLiteral("/proc/self/status"));
    Pruefe(Status.open(QIODevice::ReadOnly), "/proc/self/status");
    // The line gives kilobytes: from "VmRSS: 5120 kB" the first word after the prefix is 5120,
    // times 1024 makes 5242880 bytes.
    for (const QByteArray &Zeile : Status.readAll().split('\n'))
        if (Zeile.startsWith("VmRSS:"))
            return Zeile.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

TStart StarteProgramm(const QString &AProgramm, const QString &ABuch) {
    QTemporaryDir Ordner;
    Pruefe(Ordner.isValid(), "temporary folder");
    // The path lies below the folder that XDG_CONFIG_HOME names for the child further down; the
    // two must agree for the program to find this file.
    QSettings Einstellungen(Ordner.filePath(QStringLiteral("config/Zettelwerk/Zettelwerk.ini")),
                            QSettings::IniFormat);
    Einstellungen.setValue(QStringLiteral("Zettelwerk/Filename"), ABuch);
    // Writes the settings to disk now, before the child starts and reads them.
    Einstellungen.sync();
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), Ordner.filePath(QStringLiteral("config")));
    Umgebung.insert(QStringLiteral("XDG_CACHE_HOME"), Ordner.filePath(QStringLiteral("cache")));
    // The channel lies in the runtime folder: this process must name the same one to reach it.
    const QByteArray AlterLaufzeitOrdner = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", Ordner.path().toLocal8Bit());
    Umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), Ordner.path());
    // Built after the runtime folder has been switched, so that it meets the same folder as the
    // child.
    const TEinzelInstanz Kanal(ProgrammTitel);

    QProcess Programm;
    Programm.setProcessEnvironment(Umgebung);
    // Only the exit code counts: the offscreen platform's warnings would fill the table.
    Programm.setStandardOutputFile(QProcess::nullDevice());
    Programm.setStandardErrorFile(QProcess::nullDevice());
    TStart Start;
    const double Cpu = KinderCpuMs();
    QElapsedTimer Uhr;
    Uhr.start();
    Programm.start(AProgramm, {});
    // Trying to send is also the test whether the program listens: the first request that gets
    // through is already the one to quit. The loop gives up when the program has ended early or
    // after 60 seconds.
    while (!Kanal.Senden(MsgQuitRequest, 1000)) {
        Pruefe(Programm.state() != QProcess::NotRunning && Uhr.elapsed() < 60000,
               "the program listens on its channel");
        // 200 microseconds between attempts keep the loop from spinning while adding little to
        // LauschtMs.
        QThread::usleep(200);
    }
    Start.LauschtMs = double(Uhr.nsecsElapsed()) / 1e6;
    Pruefe(Programm.waitForFinished(60000) && Programm.exitCode() == 0,
           "the program ends on the quit request");
    // Counted from the same start as LauschtMs, so it includes that time.
    Start.Beendet = {double(Uhr.nsecsElapsed()) / 1e6, KinderCpuMs() - Cpu};
    qputenv("XDG_RUNTIME_DIR", AlterLaufzeitOrdner);
    return Start;
}
