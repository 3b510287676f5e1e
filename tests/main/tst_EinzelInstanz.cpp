#include "EinzelInstanz.h"
#include "ProgrammStart.h"
#include "ResConst.h"
#include "TestRegister.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

class TEinzelInstanzTest : public QObject {
    Q_OBJECT

    QTemporaryDir Konfig;

    // Starts the built program on settings of its own that reopen a book with one entry, so
    // that no question about an empty book stands in the way; waits until it answers on its
    // channel.
    bool Starte(QProcess &AProzess) {
        return StarteAufBuch(AProzess, QStringLiteral(ZW_PROGRAMM), Konfig.path());
    }

private slots:
    // A second start sends the activate request to the running instance and ends at once.
    void ZweiterStart() {
        TEinzelInstanz Erste(ProgrammTitel);
        QVERIFY(Erste.LockNehmen());
        QVERIFY(Erste.Lauschen());
        QSignalSpy Anfragen(&Erste, &TEinzelInstanz::Anfrage);
        QProcess Zweite;
        Zweite.setProgram(QStringLiteral(ZW_PROGRAMM));
        Zweite.start();
        // This instance answers from its event loop, which must run while the second waits.
#ifdef Q_OS_WIN
        // Open: under Wine the program started here does not end, while a second start of the
        // installed program does bring the first to the front and end.
        QEXPECT_FAIL("", "under Wine the second start does not end while this test holds the lock",
                     Abort);
#endif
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
