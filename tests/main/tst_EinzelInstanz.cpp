#include "EinzelInstanz.h"
#include "ProgrammStart.h"
#include "ResConst.h"
#include "TestRegister.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The program as built; the check under Wine copies the tests into the program's own folder,
// where the program finds its DLLs, so there the program beside the test is the one to start.
QString Programm() {
    const QString Daneben =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zettelwerk.exe"));
    return QFile::exists(Daneben) ? Daneben : QStringLiteral(ZW_PROGRAMM);
}

} // namespace

class TEinzelInstanzTest : public QObject {
    Q_OBJECT

    QTemporaryDir Konfig;

    // Starts the built program on settings of its own that reopen a book with one entry, so
    // that no question about an empty book stands in the way; waits until it answers on its
    // channel.
    bool Starte(QProcess &AProzess) { return StarteAufBuch(AProzess, Programm(), Konfig.path()); }

private slots:
    // A second start sends the activate request to the running instance and ends at once.
    void ZweiterStart() {
        TEinzelInstanz Erste(ProgrammTitel);
        QVERIFY(Erste.LockNehmen());
        QVERIFY(Erste.Lauschen());
        QSignalSpy Anfragen(&Erste, &TEinzelInstanz::Anfrage);
        QProcess Zweite;
        Zweite.setProgram(Programm());
        Zweite.start();
        // This instance answers from its event loop, which must run while the second waits.
        QTRY_VERIFY_WITH_TIMEOUT(Zweite.state() == QProcess::NotRunning, 20000);
        QCOMPARE(Zweite.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Zweite.exitCode(), 0);
        QTRY_COMPARE(Anfragen.size(), 1);
        QCOMPARE(Anfragen[0][0].toInt(), MsgActivateRequest);
    }

    // The quit request ends a program without changes; a lock left by a killed run does not
    // keep the next start from running.
    void BeendenUndVerwaisterLock() {
        ZW_BRAUCHT_EINSTELLUNGSDATEI();
        QProcess Programm;
        QVERIFY(Starte(Programm));
        QVERIFY(TEinzelInstanz(ProgrammTitel).Senden(MsgQuitRequest));
        QVERIFY(Programm.waitForFinished(20000));
        QCOMPARE(Programm.exitCode(), 0);

        QVERIFY(Starte(Programm));
        Programm.kill();
        QVERIFY(Programm.waitForFinished(20000));
        TEinzelInstanz Naechste(ProgrammTitel);
        QVERIFY(Naechste.LockNehmen());
        QVERIFY(Naechste.Lauschen());
    }

    // A lock file that no running program answers for does not keep the program from starting:
    // one left empty by a crash between creating and writing it, one that cannot be read, one
    // written on another host.
    void FremderLock_data() {
        QTest::addColumn<QByteArray>("Inhalt");
        QTest::addColumn<bool>("LesbarS");
        QTest::newRow("leer") << QByteArray() << true;
        QTest::newRow("unlesbar") << QByteArray("x\n") << false;
        QTest::newRow("anderer Rechner")
            << QByteArray("1\nzettelwerk\nanderer-rechner.invalid\n") << true;
    }
    void FremderLock() {
        QFETCH(QByteArray, Inhalt);
        QFETCH(bool, LesbarS);
        ZW_BRAUCHT_EINSTELLUNGSDATEI();
        const QString Lock = TEinzelInstanz(ProgrammTitel).LockPfad();
        const auto Aufraeumen = qScopeGuard([&] {
            QFile::setPermissions(Lock, QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(Lock);
        });
        QFile Datei(Lock);
        QVERIFY(Datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(Datei.write(Inhalt), Inhalt.size());
        Datei.close();
        if (!LesbarS)
            QVERIFY(QFile::setPermissions(Lock, {}));
        QProcess Programm;
        QVERIFY(Starte(Programm));
        QVERIFY(TEinzelInstanz(ProgrammTitel).Senden(MsgQuitRequest));
        QVERIFY(Programm.waitForFinished(20000));
        QCOMPARE(Programm.exitCode(), 0);
    }
};
ZW_TEST(TEinzelInstanzTest);

#include "tst_EinzelInstanz.moc"
