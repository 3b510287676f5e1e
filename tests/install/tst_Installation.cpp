// Installs the program into a temporary prefix, as `cmake --install` does for a user, and checks
// the installed files with the tools that the desktop itself relies on.

#include "DatenC.h"
#include "EinzelInstanz.h"
#include "ProgrammStart.h"
#include "ResConst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString Kennung = QStringLiteral("de.zettelwerk.Zettelwerk");
const QString BuchTyp = QStringLiteral("application/x-zettelwerk");
} // namespace

class TInstallationTest : public QObject {
    Q_OBJECT

    QTemporaryDir Praefix;
    // Config, data and runtime folder of this test and of the program it starts: the program's
    // request channel lies in the runtime folder, so both must see the same one.
    QTemporaryDir Heim;

    QString Installiert(const QString &APfad) const { return Praefix.filePath(APfad); }

    // Runs a tool to its end: its exit code, or -1 when it does not start or does not end
    // normally. Its output, both channels, goes to AAusgabe.
    static int Ausfuehren(const QString &AProgramm, const QStringList &AArgumente,
                          QByteArray &AAusgabe) {
        QProcess Prozess;
        Prozess.setProcessChannelMode(QProcess::MergedChannels);
        Prozess.start(AProgramm, AArgumente);
        if (!Prozess.waitForFinished(120000) || Prozess.exitStatus() != QProcess::NormalExit) {
            AAusgabe = AProgramm.toUtf8() + " did not run: " + Prozess.errorString().toUtf8();
            return -1;
        }
        AAusgabe = Prozess.readAll();
        return Prozess.exitCode();
    }

    // A saved book with one entry.
    QString Buch(const QString &AName) const {
        const QString Pfad = Heim.filePath(AName);
        TDatenRec Eintrag;
        Eintrag.Vorname = QStringLiteral("Anna");
        return TDaten(Eintrag).SaveToFile(Pfad, false) ? Pfad : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(Praefix.isValid());
        QVERIFY(Heim.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Heim.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Heim.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(Heim.filePath(QStringLiteral("data"))));
        // The installed file types and the system's own, as a file manager reads them.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(Installiert(QStringLiteral("share"))) +
                                     ":/usr/local/share:/usr/share");
        QByteArray Ausgabe;
        QVERIFY2(Ausfuehren(QStringLiteral(ZW_CMAKE),
                            {QStringLiteral("--install"), QStringLiteral(ZW_BUILD_DIR),
                             QStringLiteral("--prefix"), Praefix.path()},
                            Ausgabe) == 0,
                 Ausgabe.constData());
        // What the package's trigger does for the system folder.
        QVERIFY2(Ausfuehren(QStringLiteral("update-mime-database"),
                            {Installiert(QStringLiteral("share/mime"))}, Ausgabe) == 0,
                 Ausgabe.constData());
    }

    // bin/ holds a link into the program folder, where the change history lies beside the
    // executable.
    void ProgrammOrdner() {
        const QFileInfo Link(Installiert(QStringLiteral("bin/zettelwerk")));
        QVERIFY(Link.isSymLink());
        const QFileInfo Programm(Link.symLinkTarget());
        QCOMPARE(Programm.filePath(), Installiert(QStringLiteral("lib/zettelwerk/zettelwerk")));
        QVERIFY(Programm.isExecutable());
        QVERIFY(QFileInfo::exists(Programm.dir().filePath(QStringLiteral("History.txt"))));
    }

    void DesktopDateiGueltig() {
        QByteArray Ausgabe;
        const QString Datei = Installiert(QStringLiteral("share/applications/") + Kennung +
                                          QStringLiteral(".desktop"));
        QVERIFY(QFileInfo::exists(Datei));
        QCOMPARE(Ausfuehren(QStringLiteral("desktop-file-validate"), {Datei}, Ausgabe), 0);
        QVERIFY2(Ausgabe.trimmed().isEmpty(), Ausgabe.constData());
    }

    void MetainfoGueltig() {
        QByteArray Ausgabe;
        const QString Datei = Installiert(QStringLiteral("share/metainfo/") + Kennung +
                                          QStringLiteral(".metainfo.xml"));
        QVERIFY(QFileInfo::exists(Datei));
        QVERIFY2(Ausfuehren(QStringLiteral("appstreamcli"),
                            {QStringLiteral("validate"), QStringLiteral("--no-net"), Datei},
                            Ausgabe) == 0,
                 Ausgabe.constData());
    }

    // Books are known by their first bytes whatever their name, other files by the two
    // extensions.
    void DateitypErkannt_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QByteArray>("Inhalt"); // empty: a saved book
        QTest::addColumn<bool>("Erkannt");
        QTest::newRow("book without extension") << "Adressen" << QByteArray() << true;
        QTest::newRow("book, extension upper case") << "PRIVAT.ZWD" << QByteArray() << true;
        QTest::newRow("export file by its extension") << "liste.zwi" << QByteArray("x") << true;
        QTest::newRow("magic text without its length") << "notiz" << QByteArray("ZWV01\n") << false;
    }
    void DateitypErkannt() {
        QFETCH(QString, Name);
        QFETCH(QByteArray, Inhalt);
        QFETCH(bool, Erkannt);
        QString Pfad = Heim.filePath(Name);
        if (Inhalt.isEmpty()) {
            Pfad = Buch(Name);
        } else {
            QFile Datei(Pfad);
            QVERIFY(Datei.open(QIODevice::WriteOnly));
            Datei.write(Inhalt);
        }
        QVERIFY(!Pfad.isEmpty());
        QCOMPARE(QMimeDatabase().mimeTypeForFile(Pfad).name() == BuchTyp, Erkannt);
    }

    // Started through the link, headless, on a book so that no start question waits: the quit
    // request ends it cleanly.
    void StartUndBeenden() {
        QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
        Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess Programm;
        QVERIFY(StarteAufBuch(Programm, Installiert(QStringLiteral("bin/zettelwerk")),
                              Heim.filePath(QStringLiteral("config")), Umgebung));
        const TEinzelInstanz Kanal(ProgrammTitel);
        QVERIFY(Kanal.Senden(MsgQuitRequest));
        QVERIFY(Programm.waitForFinished(20000));
        QCOMPARE(Programm.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Programm.exitCode(), 0);
    }

    // A double click in the file manager runs the desktop entry's command with the book: it
    // opens instead of the last one; a second book, named relative to its folder while the
    // program runs, goes to the running program, which opens it. The settings written at the
    // end name the book that was open.
    void BuchAusDemDateimanager() {
        QFile Eintrag(Installiert(QStringLiteral("share/applications/") + Kennung +
                                  QStringLiteral(".desktop")));
        QVERIFY(Eintrag.open(QIODevice::ReadOnly));
        const QByteArray Text = Eintrag.readAll();
        QVERIFY(Text.contains("\nExec=zettelwerk %f\n"));
        QVERIFY(Text.contains("\nMimeType=" + BuchTyp.toUtf8() + ";\n"));

        const QString Erstes = Buch(QStringLiteral("erstes.zwd"));
        const QString Zweites = Buch(QStringLiteral("zweites buch.zwd"));
        const QString Konfig = Heim.filePath(QStringLiteral("config"));
        QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
        Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString Programm = Installiert(QStringLiteral("bin/zettelwerk"));
        const auto ZuletztOffen = [&Konfig] {
            const QSettings Einstellungen(
                QDir(Konfig).filePath(QStringLiteral("Zettelwerk/Zettelwerk.ini")),
                QSettings::IniFormat);
            return QDir::fromNativeSeparators(
                Einstellungen.value(QStringLiteral("Zettelwerk/Filename")).toString());
        };
        const auto Beenden = [](QProcess &AProzess) {
            QVERIFY(TEinzelInstanz(ProgrammTitel).Senden(MsgQuitRequest));
            QVERIFY(AProzess.waitForFinished(20000));
            QCOMPARE(AProzess.exitCode(), 0);
        };

        QProcess Erster;
        Erster.setArguments({Erstes});
        QVERIFY(StarteAufBuch(Erster, Programm, Konfig, Umgebung));
        Beenden(Erster);
        QCOMPARE(ZuletztOffen(), Erstes);

        QVERIFY(StarteAufBuch(Erster, Programm, Konfig, Umgebung));
        QProcess Zweiter;
        Zweiter.setProcessEnvironment(Umgebung);
        Zweiter.setWorkingDirectory(Heim.path());
        Zweiter.start(Programm, {QStringLiteral("zweites buch.zwd")});
        QVERIFY(Zweiter.waitForFinished(20000));
        QCOMPARE(Zweiter.exitCode(), 0);
        Beenden(Erster);
        QCOMPARE(ZuletztOffen(), Zweites);
    }
};

QTEST_GUILESS_MAIN(TInstallationTest)
#include "tst_Installation.moc"
