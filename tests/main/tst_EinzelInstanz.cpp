#include "EinzelInstanz.h"
#include "ProgrammStart.h"
#include "ResConst.h"
#include "TestRegister.h"
#include "Utils.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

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
    void TitelRegel_data() {
        QTest::addColumn<QString>("Titel");
        QTest::addColumn<bool>("Passt");
        QTest::newRow("own window") << "KeinName - Zettelwerk V1.11" << true;
        QTest::newRow("title alone") << "Zettelwerk V1.11" << true;
        QTest::newRow("twice, inside and at the end")
            << "Zettelwerk V1.11 Notizen - Zettelwerk V1.11" << false;
        QTest::newRow("not at the end") << "Zettelwerk V1.11 - Editor" << false;
        QTest::newRow("other case") << "KeinName - zettelwerk v1.11" << false;
        QTest::newRow("empty") << "" << false;
    }
    void TitelRegel() {
        QFETCH(QString, Titel);
        QFETCH(bool, Passt);
        QCOMPARE(TitelEndetMit(Titel, ProgrammTitel), Passt);
    }

    void FensterSuche() {
        QWidget Fremd, Eigen;
        Fremd.setWindowTitle("Zettelwerk V1.11 - Zettelwerk V1.11");
        Eigen.setWindowTitle("a.zwd - Zettelwerk V1.11");
        QCOMPARE(FindWindowByTitleEnd(ProgrammTitel), &Eigen);
        Eigen.setWindowTitle("a.zwd");
        QCOMPARE(FindWindowByTitleEnd(ProgrammTitel), nullptr);
    }

    // A second start sends the activate request to the running instance and ends at once.
    void ZweiterStart() {
        TEinzelInstanz Erste(ProgrammTitel);
        QVERIFY(Erste.LockNehmen());
        QVERIFY(Erste.Lauschen());
        QSignalSpy Anfragen(&Erste, &TEinzelInstanz::Anfrage);
        QProcess Zweite;
        Zweite.setProgram(QStringLiteral(ZW_PROGRAMM));
        Zweite.start();
        QVERIFY(Zweite.waitForFinished(20000));
        QCOMPARE(Zweite.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Zweite.exitCode(), 0);
        QTRY_COMPARE(Anfragen.size(), 1);
        QCOMPARE(Anfragen[0][0].toInt(), MsgActivateRequest);
    }

    // The quit request ends a program without changes; a lock left by a killed run does not
    // keep the next start from running.
    void BeendenUndVerwaisterLock() {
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
};
ZW_TEST(TEinzelInstanzTest);

#include "tst_EinzelInstanz.moc"
