// The help menu: what it offers beside the program's files, the addresses it opens, the hand-off
// file for the updater and the change history window.

#include "Aenderungen.h"
#include "HauptFixture.h"
#include "OhneRootRechte.h"
#include "ResConst.h"
#include "TestRegister.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

// The variable that names the temporary folder (QDir::tempPath).
#ifdef Q_OS_WIN
constexpr char TempVariable[] = "TMP";
#else
constexpr char TempVariable[] = "TMPDIR";
#endif

void Schreibe(const QString &APfad, const QByteArray &AInhalt) {
    QFile Datei(APfad);
    if (!Datei.open(QIODevice::WriteOnly) || Datei.write(AInhalt) != AInhalt.size())
        qFatal("cannot write %s", qPrintable(APfad));
}

QByteArray Inhalt(const QString &APfad) {
    QFile Datei(APfad);
    return Datei.open(QIODevice::ReadOnly) ? Datei.readAll() : QByteArray();
}

QList<TAenderungenForm *> AenderungsFenster() {
    QList<TAenderungenForm *> Fenster;
    for (QWidget *W : QApplication::topLevelWidgets())
        if (auto *A = qobject_cast<TAenderungenForm *>(W); A && A->isVisible())
            Fenster << A;
    return Fenster;
}

} // namespace

class THauptHilfeTest : public THauptTestBasis {
    Q_OBJECT

    QByteArray AlterTmp;

    // Opens the help menu as the user does and closes it again.
    void MenuOeffnen() {
        emit F->MenuHilfe->aboutToShow();
        emit F->MenuHilfe->aboutToHide();
    }

private slots:
    void init() {
        THauptTestBasis::init();
        AlterTmp = qgetenv(TempVariable);
        for (const QString Name : {"programm", "tmp"}) {
            QDir(Pfad(Name)).removeRecursively();
            QDir(Pfad(Name)).mkpath(".");
        }
        qputenv(TempVariable, Pfad("tmp").toLocal8Bit());
        F->ProgrammOrdner = Pfad("programm") + QLatin1Char('/');
    }
    void cleanup() {
        qputenv(TempVariable, AlterTmp);
        for (TAenderungenForm *A : AenderungsFenster())
            A->close();
        THauptTestBasis::cleanup();
    }

    // The updater's item is there only with the updater beside the program; the change history
    // is greyed without its file.
    void MenuNachProgrammdateien() {
        MenuOeffnen();
        QVERIFY(!F->MenuHilfeUpdate->isVisible());
        QVERIFY(!F->MenuHilfeHistory->isEnabled());
        QVERIFY(F->MenuHilfeInfo->isVisible() && F->MenuHilfeInfo->isEnabled());
        Schreibe(F->ProgrammOrdner + UpdaterName, "");
        Schreibe(F->ProgrammOrdner + "History.txt", "");
        MenuOeffnen();
        QVERIFY(F->MenuHilfeUpdate->isVisible());
        QVERIFY(F->MenuHilfeHistory->isEnabled());
        QStringList Captions;
        for (const QAction *Item : F->MenuHilfe->actions())
            Captions << Item->text();
        QCOMPARE(Captions, QStringList({"&Tastaturbefehle", "Programm-&Info", "Programm-Home&page…",
                                        "Programm-&Aktualisierung…", "Programm-&Änderungen…",
                                        "&Mail an den Programmierer…", "&Spenden…"}));
    }

    void InfoUndAdressen() {
        F->MenuHilfeInfo->trigger();
        QCOMPARE(P->Meldungen.size(), 1);
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Information);
        QCOMPARE(P->Meldungen[0].Knoepfe, TKnoepfe(TKnopf::Ok));
        const QStringList Zeilen = P->Meldungen[0].Text.split("\r\n");
        QCOMPARE(Zeilen.mid(0, 2),
                 QStringList({"Zettelwerk V1.11", "Ein Programm zur Verwaltung von Adressen."}));
        QVERIFY(Zeilen.contains("Freie Software unter der GNU General Public License, Version 3 "
                                "oder neuer (GPL-3.0-or-later)."));
        F->MenuHilfeHomepage->trigger();
        F->MenuHilfeMail->trigger();
        F->MenuHilfeSpenden->trigger();
        QCOMPARE(P->Geoeffnet,
                 QStringList({ProgrammHomepage,
                              "mailto:" + ProgrammiererMail + "?subject=Zettelwerk%20V1.11",
                              ProgrammHomepage + "/spenden.htm"}));
    }

    // Without a program for a link the user is told so, with the address.
    void AdressenOhneProgramm_data() {
        QTest::addColumn<QString>("Item");
        QTest::addColumn<QString>("Adresse");
        QTest::newRow("home page") << "Programm-Home&page…" << ProgrammHomepage;
        QTest::newRow("mail to the programmer")
            << "&Mail an den Programmierer…" << ProgrammiererMail;
        QTest::newRow("donation page") << "&Spenden…" << SpendenSeite;
    }
    void AdressenOhneProgramm() {
        QFETCH(QString, Item);
        QFETCH(QString, Adresse);
        P->DesktopOeffnetS = false;
        for (QAction *Aktion : F->MenuHilfe->actions())
            if (Aktion->text() == Item)
                Aktion->trigger();
        QCOMPARE(P->Geoeffnet.size(), 1);
        QCOMPARE(P->Texte(),
                 QStringList{"Für die Adresse \"" + Adresse + "\" wurde kein Programm gefunden."});
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Fehler);
    }

    // The hand-off file: five lines in the ANSI code page, each ended by CR LF, replacing the
    // file of an earlier run; then the updater starts with the bare file name.
    void Aktualisierung() {
        Oeffnen(BuchDatei("Bücher.zwd", 1));
        QFont Schrift(QStringLiteral("Arial"));
        Schrift.setPointSize(12);
        F->GlobalFont = Schrift;
        const QString Datei = Pfad("tmp/Zettelwerk.cfg");
        Schreibe(Datei, "alt");
        F->MenuHilfeUpdate->trigger();
        QCOMPARE(
            Inhalt(Datei),
            QByteArray("Zettelwerk V1.11\r\nB\xFC"
                       "cher.zwd - Zettelwerk V1.11\r\n") +
                QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toLocal8Bit() +
                "\r\nZettelwerk\r\n12 Arial\r\n");
        const QStringList Updater = {F->ProgrammOrdner + UpdaterName, "Zettelwerk.cfg"};
        QCOMPARE(P->Gestartet, QList<QStringList>{Updater});
        QVERIFY(P->Meldungen.isEmpty());
    }

    // A read-only hand-off file of an earlier run is replaced all the same, and stays writable.
    void AktualisierungUeberSchreibgeschuetzt() {
        qputenv(TempVariable, AlterTmp); // the system's folder, where "nobody" may make its own
        TOhneRootRechte Rechte;
        if (!Rechte.Wirksam())
            QSKIP(qPrintable(Rechte.Grund()));
        QTemporaryDir Tmp;
        QVERIFY(Tmp.isValid());
        qputenv(TempVariable, Tmp.path().toLocal8Bit());
        const QString Datei = Tmp.filePath("Zettelwerk.cfg");
        Schreibe(Datei, "alt");
        QVERIFY(QFile::setPermissions(Datei, QFile::ReadOwner));
        F->MenuHilfeUpdate->trigger();
        QVERIFY2(P->Meldungen.isEmpty(), qPrintable(P->Texte().join(" | ")));
        QVERIFY(Inhalt(Datei).startsWith("Zettelwerk V1.11\r\nKeinName - Zettelwerk V1.11\r\n"));
        QVERIFY(QFile::permissions(Datei) & QFile::WriteOwner);
        QCOMPARE(P->Gestartet.size(), 1);
    }

    void AktualisierungOhneTemporaerordner() {
        qputenv(TempVariable, Pfad("fehlt").toLocal8Bit());
        F->MenuHilfeUpdate->trigger();
        QCOMPARE(P->Texte(),
                 QStringList{QStringLiteral("Es ist ein Fehler beim Aktualisieren aufgetreten!\r\n"
                                            "Die Datei \"%1\" konnte nicht gespeichert werden.")
                                 .arg(QDir::toNativeSeparators(Pfad("fehlt/Zettelwerk.cfg")))});
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Fehler);
        QVERIFY(P->Gestartet.isEmpty());
    }

    // The change history opens once in the program font; a second request brings that window
    // to the front. Without the file nothing opens.
    void Aenderungen() {
        F->MenuHilfeHistory->trigger();
        QVERIFY(AenderungsFenster().isEmpty());
        Schreibe(F->ProgrammOrdner + "History.txt", "Version 1.11\n- Änderungen\n");
        F->GlobalFont.setPointSize(30);
        F->MenuHilfeHistory->trigger();
        QCOMPARE(AenderungsFenster().size(), 1);
        TAenderungenForm *Fenster = AenderungsFenster().first();
        QCOMPARE(Fenster->AenderungenText->toPlainText(), QString("Version 1.11\n- Änderungen\n"));
        QVERIFY(Fenster->AenderungenText->isReadOnly());
        QCOMPARE(Fenster->AenderungenText->font().pointSize(), 30);
        QVERIFY(!Fenster->windowTitle().endsWith(ProgrammTitel));
        F->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(F.get()));
        F->MenuHilfeHistory->trigger();
        QCOMPARE(AenderungsFenster(), QList<TAenderungenForm *>{Fenster});
        QVERIFY(QTest::qWaitForWindowActive(Fenster));
        QTest::keyClick(Fenster->AenderungenText, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([] { return AenderungsFenster().isEmpty(); }));
    }

    // F1 and the help menu show the keyboard commands, read-only in the program font. Every
    // shortcut is the menu's own, also one changed after start; an item without one is reached
    // through the access keys of its menu; a command the program lacks here is not named.
    void Tastaturbefehle() {
        F->GlobalFont.setPointSize(30);
        F->MenuDateiOeffnen->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+K")));
        Taste(QKeySequence(Qt::Key_F1));
        QVERIFY(QTest::qWaitFor([] { return AenderungsFenster().size() == 1; }));
        TAenderungenForm *Fenster = AenderungsFenster().first();
        QCOMPARE(Fenster->windowTitle(), QString("Tastaturbefehle - Zettelwerk"));
        QVERIFY(Fenster->AenderungenText->isReadOnly());
        QCOMPARE(Fenster->AenderungenText->font().pointSize(), 30);
        const auto Tasten = [](const char *AFolge) {
            return QKeySequence(QString::fromLatin1(AFolge)).toString(QKeySequence::NativeText);
        };
        const QString Seite = Fenster->AenderungenText->toPlainText();
        const QStringList Zeilen = Seite.split(QLatin1Char('\n'));
        for (const QString &Zeile : QStringList{
                 "Öffnen: " + Tasten("Ctrl+Shift+K"),
                 "Tastaturbefehle: " + Tasten("F1"),
                 QStringLiteral("Menü Sortieren: Alt+O"),
                 "Nachname: Alt+O, N",
                 "E-Mail senden an: " + Tasten("Ctrl+M"),
                 // the context menus of the entry dialog's fields and of the details viewer
                 "Rückgängig: " + Tasten("Ctrl+Z"),
                 "Seitenumbruch einfügen: " + Tasten("Ctrl+S"),
             })
            QVERIFY2(Zeilen.contains(Zeile), qPrintable(Zeile));
        QVERIFY(!Seite.contains(Tasten("Ctrl+O")));
        QVERIFY(!Seite.contains(QStringLiteral("...")) && !Seite.contains(QLatin1Char('&')));
        // No updater beside the program: its command is not on the page.
        QVERIFY(!Seite.contains(QStringLiteral("Aktualisierung")));

        F->MenuDateiOeffnen->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
        Schreibe(F->ProgrammOrdner + UpdaterName, "");
        F->MenuHilfeTasten->trigger();
        QCOMPARE(AenderungsFenster(), QList<TAenderungenForm *>{Fenster});
        const QStringList Neu = Fenster->AenderungenText->toPlainText().split(QLatin1Char('\n'));
        QVERIFY(Neu.contains("Öffnen: " + Tasten("Ctrl+O")));
        QVERIFY(Neu.contains(QStringLiteral("Programm-Aktualisierung: Alt+H, A")));
    }
};

ZW_TEST(THauptHilfeTest);
#include "tst_HauptHilfe.moc"
