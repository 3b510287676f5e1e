#pragma once
// Starts the real program in a process of its own on a saved book of one entry, so that no
// question at start waits for a person, and waits until it answers on its single-instance
// channel.

#include "DatenC.h"
#include "EinzelInstanz.h"
#include "ResConst.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTest>

// On Windows the program keeps its settings in the registry, so no settings file of the test's own
// makes it reopen the book: a test that starts it this way skips itself there.
#ifdef Q_OS_WIN
#define ZW_BRAUCHT_EINSTELLUNGSDATEI()                                                             \
    QSKIP("Starts the program on a settings file of its own; Windows reads the registry instead.")
#else
#define ZW_BRAUCHT_EINSTELLUNGSDATEI()
#endif

// AKonfig becomes the program's settings folder (XDG_CONFIG_HOME); the book is saved there.
// True once the program answers; false when it ended or stayed silent for ten seconds.
inline bool
StarteAufBuch(QProcess &AProzess, const QString &AProgramm, const QString &AKonfig,
              QProcessEnvironment AUmgebung = QProcessEnvironment::systemEnvironment()) {
    QDir().mkpath(AKonfig);
    const QString Buch = QDir(AKonfig).filePath(QStringLiteral("buch.zwd"));
    TDatenRec Eintrag;
    Eintrag.Vorname = QStringLiteral("Anna");
    if (!TDaten(Eintrag).SaveToFile(Buch, false))
        return false;
    QSettings Einstellungen(QDir(AKonfig).filePath(QStringLiteral("Zettelwerk/Zettelwerk.ini")),
                            QSettings::IniFormat);
    Einstellungen.setValue(QStringLiteral("Zettelwerk/Filename"), Buch);
    Einstellungen.sync();
    AUmgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), AKonfig);
    AProzess.setProcessEnvironment(AUmgebung);
    AProzess.setProgram(AProgramm);
    AProzess.setProcessChannelMode(QProcess::ForwardedChannels);
    AProzess.start();
    const TEinzelInstanz Kanal(ProgrammTitel);
    for (int i = 0; i < 200; ++i) {
        if (AProzess.state() == QProcess::NotRunning)
            return false;
        if (Kanal.Senden(0, 100))
            return true;
        QTest::qWait(50);
    }
    return false;
}
