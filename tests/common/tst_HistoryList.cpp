/*
 * Tests the list of recently used paths: its order and length, its storage in an ini file, in the
 * program's settings store and in a stream, and the menu items made from it. The storage tests
 * write raw values past the list, load them through it, save them back and read the raw values
 * again, so that loading and saving are each judged on their own. Both stores run through the same
 * table. init() gives every row an unused ini file name and an empty settings store, so no row
 * sees what another one left.
 */
#include "Einstellungsort.h"
#include "HistoryList.h"
#include "TestRegister.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {
// Written as a registry path with a leading backslash; Schluesselpfad() checks how such a path
// turns into a place in the settings store.
const QString Programmschluessel = QStringLiteral("\\Software\\Zettelwerk");

// A list holding AEintraege, the first one the most recent.
THistoryMenuList Liste(const QStringList &AEintraege) {
    THistoryMenuList L;
    // AddString() puts each entry on top, so adding from last to first leaves the first of
    // AEintraege at the top.
    for (auto It = AEintraege.crbegin(); It != AEintraege.crend(); ++It)
        L.AddString(*It, false);
    return L;
}

// Values History1.. with the given paths.
QVariantMap Historie(const QStringList &APfade) {
    QVariantMap Werte;
    // The names count from 1 while the list counts from 0: {"/a", "/b"} gives History1=/a and
    // History2=/b.
    for (int i = 0; i < APfade.size(); ++i)
        Werte[QStringLiteral("History%1").arg(i + 1)] = APfade[i];
    return Werte;
}
} // namespace

class THistoryListTest : public QObject {
    Q_OBJECT

    enum TSpeicher { IniDatei, Einstellungen };

    QTemporaryDir Dir;
    // Counted up by init(), and so part of a new file name for every test row.
    int IniNr = 0;

    QString IniPfad() const { return Dir.filePath(QStringLiteral("zuletzt%1.ini").arg(IniNr)); }
    // The section under test, opened past the list.
    std::unique_ptr<QSettings> Roh(int AArt) const {
        // The settings store is read at its root and the ini file inside its section, so callers
        // can use bare names such as "History1" for both.
        if (AArt == Einstellungen)
            return EinstellungenOeffnen();
        auto Settings = std::make_unique<QSettings>(IniPfad(), QSettings::IniFormat);
        Settings->beginGroup(QStringLiteral("Zuletzt"));
        return Settings;
    }
    // Only the values directly in the section are returned; those of groups below it are left out.
    QVariantMap Werte(int AArt) const {
        const auto Settings = Roh(AArt);
        QVariantMap Werte;
        for (const QString &Name : Settings->childKeys())
            Werte[Name] = Settings->value(Name);
        return Werte;
    }
    void Vorbelegen(int AArt, const QVariantMap &AWerte) const {
        // The QSettings object goes at the end of this method and writes its values out then,
        // before the list opens the store itself.
        const auto Settings = Roh(AArt);
        for (auto It = AWerte.cbegin(); It != AWerte.cend(); ++It)
            Settings->setValue(It.key(), It.value());
    }
    // The main window's use for the settings store, an ini file of its own otherwise.
    void Lade(THistoryList &AListe, int AArt) const {
        // The switch decides how LoadFromIni() reads its two arguments, as root key and key path
        // or as file name and section, so it has to be set first. Speichere() does not set it and
        // relies on a Lade() of the same kind on the same list.
        AListe.SetUseRegistry(AArt == Einstellungen);
        if (AArt == Einstellungen)
            AListe.LoadFromIni(QStringLiteral("HKEY_CURRENT_USER"), Programmschluessel);
        else
            AListe.LoadFromIni(IniPfad(), QStringLiteral("Zuletzt"));
    }
    void Speichere(const THistoryList &AListe, int AArt, bool ClearS) const {
        if (AArt == Einstellungen)
            AListe.SaveToIni(QStringLiteral("HKEY_CURRENT_USER"), Programmschluessel, ClearS);
        else
            AListe.SaveToIni(IniPfad(), QStringLiteral("Zuletzt"), ClearS);
    }

    // Writes AText into ADevice, loads from it and saves back with ClearS; the loaded entries
    // and the text afterwards.
    static std::pair<QStringList, QString> StreamRundlauf(QIODevice &ADevice,
                                                          const QString &AText) {
        // ADevice has to be open for reading and writing, and empty: older text longer than AText
        // would stay behind it.
        ADevice.write(AText.toUtf8());
        ADevice.seek(0);
        THistoryList L;
        // There is no seek between loading and saving, so SaveToStream() must find its place
        // itself, wherever loading left the device.
        L.LoadFromStream(ADevice, QStringLiteral("Zuletzt"));
        L.SaveToStream(ADevice, QStringLiteral("Zuletzt"), true);
        // Reading from the start to the very end also brings up any remains of a longer old text.
        ADevice.seek(0);
        return {L.Strings(), QString::fromUtf8(ADevice.readAll())};
    }

private slots:
    // init() clears the settings store, so the store must be proven to be that of the tests
    // before. When a check fails here, QtTest runs neither init() nor any test function.
    void initTestCase() {
        QVERIFY(Dir.isValid());
#ifdef Q_OS_WIN
        QVERIFY2(EinstellungenOeffnen()->fileName().endsWith(QStringLiteral("\\Zettelwerk-Test")),
                 "the settings store of the tests must be a registry key of their own");
#else
        QVERIFY2(EinstellungenOeffnen()->fileName().startsWith(
                     QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
                 "the settings store of the tests must lie in Qt's test folder");
#endif
    }
    // QtTest calls this before every row of a table, not just once per slot.
    void init() {
        ++IniNr;
        EinstellungenOeffnen()->clear();
    }
    // clear() only empties the store and may leave its file behind; the ini files go with the
    // temporary folder.
    void cleanupTestCase() {
        QFile::remove(EinstellungenOeffnen()->fileName());
    }

    void GrundzustandUndMaxLen() {
        THistoryList Leer;
        QCOMPARE(Leer.Count(), 0);
        QCOMPARE(Leer.MaxLen(), 5);
        QVERIFY(!Leer.UseRegistry());

        THistoryList L = Liste({"/1", "/2", "/3", "/4", "/5"});
        // Zero and negative lengths are ignored: neither the limit nor the entries change.
        L.SetMaxLen(0);
        L.SetMaxLen(-1);
        QCOMPARE(L.MaxLen(), 5);
        QCOMPARE(L.Count(), 5);
        // A smaller limit cuts off the oldest entries at once, and raising it again does not bring
        // them back: the next list is /9, /1, /2.
        L.SetMaxLen(2);
        QCOMPARE(L.Strings(), (QStringList{"/1", "/2"}));
        L.SetMaxLen(3);
        L.AddString("/9", true);
        QCOMPARE(L.Strings(), (QStringList{"/9", "/1", "/2"}));
        // 3 is one past the last index and -1 lies before the first; both leave the list alone,
        // while index 1 removes "/1".
        L.Delete(3);
        L.Delete(-1);
        L.Delete(1);
        QCOMPARE(L.Strings(), (QStringList{"/9", "/2"}));
    }

    // GrossS as true makes paths equal that differ only in case or in the kind of slash. The new
    // spelling then replaces the old one and goes to the top.
    void AddString_data() {
        QTest::addColumn<QStringList>("Vorher");
        QTest::addColumn<QString>("Neu");
        QTest::addColumn<bool>("GrossS");
        QTest::addColumn<QStringList>("Erwartet");
        QTest::newRow("andere Schreibweise")
            << QStringList{"/d/Buch.zwd", "/d/x.zwd"} << "/D/BUCH.ZWD" << true
            << QStringList{"/D/BUCH.ZWD", "/d/x.zwd"};
        // Ignoring case has to reach beyond ASCII: "ä" and "Ä" are the same letter here.
        QTest::newRow("Umlaut") << QStringList{"/d/ä.zwd"} << "/d/Ä.zwd" << true
                                << QStringList{"/d/Ä.zwd"};
        QTest::newRow("genau") << QStringList{"/d/a.zwd"} << "/d/A.zwd" << false
                               << QStringList{"/d/A.zwd", "/d/a.zwd"};
        // Slash and backslash count as equal only together with GrossS; the next row shows the
        // same difference kept apart without it.
        QTest::newRow("Trenner wie unter Windows")
            << QStringList{"C:/d/Buch.zwd", "/x"} << "c:\\D\\buch.zwd" << true
            << QStringList{"c:\\D\\buch.zwd", "/x"};
        QTest::newRow("Trenner genau")
            << QStringList{"/d/a"} << "\\d\\a" << false << QStringList{"\\d\\a", "/d/a"};
        // Comparing by toUpper() would turn "ß" into "SS" and merge two different files; the
        // comparison has to go letter by letter.
        QTest::newRow("ß ist nicht SS") << QStringList{"/d/Straße.zwd"} << "/d/STRASSE.zwd" << true
                                        << QStringList{"/d/STRASSE.zwd", "/d/Straße.zwd"};
        QTest::newRow("nach oben")
            << QStringList{"/1", "/2", "/3"} << "/3" << false << QStringList{"/3", "/1", "/2"};
        // With the default limit of five, the sixth entry pushes out the oldest, "/5".
        QTest::newRow("sechster") << QStringList{"/1", "/2", "/3", "/4", "/5"} << "/6" << true
                                  << QStringList{"/6", "/1", "/2", "/3", "/4"};
        // Control characters and blanks at both ends are removed before comparing, so the text
        // matches "/p". QString::trimmed() would not do, since it stops at "\x02".
        QTest::newRow("Rand") << QStringList{"/p", "/q"} << "\x02 \t/p\r\n\x01" << false
                              << QStringList{"/p", "/q"};
        // The no-break space stays part of the path, although QString::trimmed() would remove it.
        QTest::newRow("geschuetztes Leerzeichen bleibt")
            << QStringList{} << "\u00A0/p" << false << QStringList{"\u00A0/p"};
        // An empty text, or one that is empty after trimming, adds nothing.
        QTest::newRow("leer") << QStringList{"/p"} << "" << true << QStringList{"/p"};
        QTest::newRow("nur Leerraum") << QStringList{"/p"} << " \t\n" << true << QStringList{"/p"};
    }
    void AddString() {
        QFETCH(QStringList, Vorher);
        QFETCH(QString, Neu);
        QFETCH(bool, GrossS);
        QFETCH(QStringList, Erwartet);
        THistoryList L = Liste(Vorher);
        L.AddString(Neu, GrossS);
        QCOMPARE(L.Strings(), Erwartet);
    }

    void LadenUndSpeichern_data() {
        QTest::addColumn<int>("Art");
        QTest::addColumn<QVariantMap>("Gespeichert");
        QTest::addColumn<bool>("ClearS");
        QTest::addColumn<QStringList>("Geladen");
        QTest::addColumn<QVariantMap>("Danach");
        // A foreign value beside the history, which loading must not take for an entry and saving
        // must not remove, with or without ClearS.
        const QVariantMap Andere{{"SortNr", "3"}};
        const auto Mit = [&](QVariantMap Werte) {
            Werte.insert(Andere);
            return Werte;
        };
        // History3 is missing. Loading must go on past the gap instead of stopping at the first
        // absent number.
        const QVariantMap Luecke =
            Mit({{"History1", "/1"}, {"History2", "/2"}, {"History4", "/4"}, {"History5", "/5"}});
        for (const int Art : {IniDatei, Einstellungen}) {
            const char *Name = Art == IniDatei ? "Ini-Datei" : "Einstellungen";
            // The four entries close ranks as History1 to History4, and ClearS removes the old
            // History5.
            QTest::addRow("%s: Luecke", Name)
                << Art << Luecke << true << QStringList{"/1", "/2", "/4", "/5"}
                << Mit(Historie({"/1", "/2", "/4", "/5"}));
            // Without ClearS nothing is removed: "/5" is now written as History4 and still stands
            // in the old History5, hence twice.
            QTest::addRow("%s: Luecke ohne ClearS", Name)
                << Art << Luecke << false << QStringList{"/1", "/2", "/4", "/5"}
                << Mit(Historie({"/1", "/2", "/4", "/5", "/5"}));
            // Loading keeps the five most recent of seven; ClearS then removes History6 and
            // History7 too, beyond the list's length.
            QTest::addRow("%s: sieben", Name)
                << Art << Mit(Historie({"/1", "/2", "/3", "/4", "/5", "/6", "/7"})) << true
                << QStringList{"/1", "/2", "/3", "/4", "/5"}
                << Mit(Historie({"/1", "/2", "/3", "/4", "/5"}));
            // Of two equal paths the one with the lower number stays, so "/x" keeps its second
            // place and History4 disappears.
            QTest::addRow("%s: doppelt", Name)
                << Art << Mit(Historie({"/1", "/x", "/3", "/x"})) << true
                << QStringList{"/1", "/x", "/3"} << Mit(Historie({"/1", "/x", "/3"}));
            // A string list and a byte array are skipped rather than converted to text, and "/4"
            // moves up to second place.
            QTest::addRow("%s: kein Text", Name)
                << Art
                << Mit({{"History1", "/1"},
                        {"History2", QStringList{"/a", "/b"}},
                        {"History3", QByteArray("/c")},
                        {"History4", "/4"}})
                << true << QStringList{"/1", "/4"} << Mit(Historie({"/1", "/4"}));
            QTest::addRow("%s: leer", Name) << Art << Andere << true << QStringList{} << Andere;
        }
    }
    void LadenUndSpeichern() {
        QFETCH(int, Art);
        QFETCH(QVariantMap, Gespeichert);
        QFETCH(bool, ClearS);
        QFETCH(QStringList, Geladen);
        QFETCH(QVariantMap, Danach);
        Vorbelegen(Art, Gespeichert);
        THistoryList L;
        Lade(L, Art);
        QCOMPARE(L.Strings(), Geladen);
        Speichere(L, Art, ClearS);
        QCOMPARE(Werte(Art), Danach);
    }

    // Loading does not empty the list: the stored entries go on top in their own order, and "/1",
    // which was in both, appears once.
    void LadenKommtObenauf() {
        Vorbelegen(Einstellungen, Historie({"/1", "/2"}));
        THistoryList L = Liste({"/x", "/1"});
        Lade(L, Einstellungen);
        QCOMPARE(L.Strings(), (QStringList{"/1", "/2", "/x"}));
    }

    void Schluesselpfad_data() {
        QTest::addColumn<QString>("Abschnitt");
        QTest::addColumn<QString>("Wertname");
        QTest::newRow("Programmschluessel") << Programmschluessel << "History1";
        QTest::newRow("andere Schreibweise") << "\\SOFTWARE\\zettelwerk"
                                             << "History1";
        // A key below the program's own becomes a group relative to it.
        QTest::newRow("darunter") << "\\Software\\Zettelwerk\\Alt"
                                  << "Alt/History1";
        // The path merely begins with the same letters and is no subkey, so it is kept in full. A
        // plain prefix comparison would fail here.
        QTest::newRow("daneben") << "\\Software\\ZettelwerkAlt"
                                 << "Software/ZettelwerkAlt/History1";
    }
    void Schluesselpfad() {
        QFETCH(QString, Abschnitt);
        QFETCH(QString, Wertname);
        THistoryList L = Liste({"/p"});
        L.SetUseRegistry(true);
        L.SaveToIni(QStringLiteral("HKEY_CURRENT_USER"), Abschnitt, true);
        // init() has emptied the store, so comparing all keys also shows that nothing was written
        // elsewhere.
        QCOMPARE(EinstellungenOeffnen()->allKeys(), QStringList{Wertname});
    }

    void Stream_data() {
        QTest::addColumn<QString>("Eingabe");
        QTest::addColumn<QStringList>("Geladen");
        QTest::addColumn<QString>("Ausgabe");
        // The section is found whatever its case, and the same name in [Andere] is not touched.
        // The entries /1, /2, /4, /5 are saved as History1 to History4: the existing History4 line
        // is rewritten in place to "/5", History5 goes, and the new History3=/4 is added after the
        // section's last line, before the blank one.
        QTest::newRow("Luecke zwischen anderen Zeilen")
            << "; Kommentar\n[Andere]\nHistory1=/fremd\n\n[zuletzt]\nSortNr=3\nHistory1=/1\n"
               "History2=/2\nHistory4=/4\nHistory5=/5\n\n[Danach]\nX=1\n"
            << QStringList{"/1", "/2", "/4", "/5"}
            << "; Kommentar\n[Andere]\nHistory1=/fremd\n\n[zuletzt]\nSortNr=3\nHistory1=/1\n"
               "History2=/2\nHistory4=/5\nHistory3=/4\n\n[Danach]\nX=1\n";
        // Names in other case and blanks around "=" are accepted when reading and written back in
        // the standard form. The line endings of the text stay as they were.
        QTest::newRow("sieben, Windows-Zeilenenden")
            << "[Zuletzt]\r\nhistory1=/1\r\nHistory2 = /2\r\nHistory3=/3\r\nHistory4=/4\r\n"
               "History5=/5\r\nHistory6=/6\r\nHISTORY7=/7\r\n"
            << QStringList{"/1", "/2", "/3", "/4", "/5"}
            << "[Zuletzt]\r\nHistory1=/1\r\nHistory2=/2\r\nHistory3=/3\r\nHistory4=/4\r\n"
               "History5=/5\r\n";
        // Entries are ordered by their number, not by their line: History1 comes first although it
        // stands third. Saving leaves the lines in their order and drops only History4, the
        // duplicate.
        QTest::newRow("doppelt")
            << "[Zuletzt]\nHistory2=/x\nHistory4=/x\nHistory1=/1\nHistory3=/3\n"
            << QStringList{"/1", "/x", "/3"}
            << "[Zuletzt]\nHistory2=/x\nHistory1=/1\nHistory3=/3\n";
        // An empty list does not create a section.
        QTest::newRow("leer") << "" << QStringList{} << "";
    }
    // On a buffer and on a file, which both must end up no longer than the new text.
    void Stream() {
        QFETCH(QString, Eingabe);
        QFETCH(QStringList, Geladen);
        QFETCH(QString, Ausgabe);
        QBuffer Puffer;
        QVERIFY(Puffer.open(QIODevice::ReadWrite));
        QFile Datei(IniPfad());
        QVERIFY(Datei.open(QIODevice::ReadWrite));
        // Both devices start empty: the buffer is new, and init() has given the file a name not
        // used before.
        for (QIODevice *Geraet :
             {static_cast<QIODevice *>(&Puffer), static_cast<QIODevice *>(&Datei)}) {
            const auto [Eintraege, Text] = StreamRundlauf(*Geraet, Eingabe);
            QCOMPARE(Eintraege, Geladen);
            QCOMPARE(Text, Ausgabe);
        }
    }

    void StreamNeuerAbschnitt() {
        QBuffer Puffer;
        // The text has to be set before open(), because QBuffer ignores setData() while it is
        // open.
        Puffer.setData("[Andere]\nX=1\n");
        QVERIFY(Puffer.open(QIODevice::ReadWrite));
        // A missing section is appended after a blank line, and blank, umlaut and "&" are written
        // as they are, in UTF-8.
        Liste({"/p", "/a b/ü&.zwd"}).SaveToStream(Puffer, QStringLiteral("Zuletzt"), false);
        QCOMPARE(QString::fromUtf8(Puffer.data()),
                 QString("[Andere]\nX=1\n\n[Zuletzt]\nHistory1=/p\nHistory2=/a b/ü&.zwd\n"));
    }

    void GetMenuItem_data() {
        QTest::addColumn<int>("Index");
        QTest::addColumn<QString>("Text");
        QTest::newRow("erster") << 0 << "&1 /a/eins.zwd";
        // The "&" before the number marks the shortcut key; one inside the path is doubled so that
        // the menu shows it as a plain character.
        QTest::newRow("mit &") << 1 << "&2 /b/A&&B.zwd";
        // An index outside the list still yields an action, but one without text or data that
        // calls nothing.
        QTest::newRow("hinter der Liste") << 2 << "";
        QTest::newRow("negativ") << -1 << "";
    }
    void GetMenuItem() {
        QFETCH(int, Index);
        QFETCH(QString, Text);
        const THistoryMenuList L = Liste({"/a/eins.zwd", "/b/A&B.zwd"});
        QObject Eltern;
        QList<QAction *> Aufrufe;
        // The action belongs to Eltern, which deletes it at the end of the slot.
        QAction *Item = L.GetMenuItem(
            Index, [&](QAction *A) { Aufrufe << A; }, &Eltern);
        QCOMPARE(Item->parent(), &Eltern);
        QCOMPARE(Item->text(), Text);
        Item->trigger();
        const bool Eintrag = !Text.isEmpty();
        QCOMPARE(Item->data(), Eintrag ? QVariant(Index) : QVariant());
        // The handler gets the action itself, once per trigger, and can read the index of the
        // entry from its data().
        QCOMPARE(Aufrufe, Eintrag ? QList<QAction *>{Item} : QList<QAction *>{});
    }
};
ZW_TEST(THistoryListTest);

#include "tst_HistoryList.moc"
