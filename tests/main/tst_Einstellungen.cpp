/*
 * Checks how TEinstellungen is loaded from and saved to an ini file in a temporary folder. The
 * tests cover an absent file, a full round trip, and a good file in which one value was spoiled.
 * Where a file is prepared first, an inner block ends the writing QSettings before another one
 * reads, since its destructor writes pending changes out.
 */
#include "Einstellungen.h"
#include "TestRegister.h"

#include <QSettings>
#include <QTemporaryDir>

class TEinstellungenTest : public QObject {
    Q_OBJECT
    QTemporaryDir Ordner;

    QString Ini() const { return Ordner.filePath(QStringLiteral("e.ini")); }

private slots:
    // Qt Test runs this before each test function and also before each data row, so a value
    // spoiled by one row cannot reach the next. A file that does not exist yet is no problem, as
    // the result of remove is not used.
    void init() { QFile::remove(Ini()); }

    void ErsterStart() {
        // No file exists here, so the values below are the defaults that Laden falls back to.
        QSettings Leer(Ini(), QSettings::IniFormat);
        const TEinstellungen E = TEinstellungen::Laden(Leer);
        QVERIFY(E.DetailNamenS);
        QCOMPARE(E.SortNr, snVorname);
        QVERIFY(E.SortAufS);
        QCOMPARE(E.FontName, QString("Arial"));
        QCOMPARE(E.FontSize, 12);
        QCOMPARE(E.FontColor, 0xFF000008u);
        QCOMPARE(E.FontStyle, 0);
        QCOMPARE(E.HintColor, 1);
        QVERIFY(E.Filename.isEmpty());
    }

    void RundReise() {
        TEinstellungen E;
        // The fields that ErsterStart checks get other values than their defaults here. One that
        // was not saved or not loaded would come back as its default and fail the comparison.
        E.DetailNamenS = false;
        E.SortNr = snWeb;
        E.SortAufS = false;
        E.FontName = QStringLiteral("DejaVu Sans");
        E.FontSize = 48;
        E.FontColor = 0x00123456;
        E.FontCharSet = 238;
        E.FontStyle = fsKursiv | fsFett | fsUnterstrichen;
        E.HintColor = 18;
        E.Filename = QStringLiteral("/home/anna/Adressen.zwd");
        {
            QSettings S(Ini(), QSettings::IniFormat);
            E.Speichern(S);
        }
        QSettings S(Ini(), QSettings::IniFormat);
        // The three style flags are joined by OR and stored as one number, here 7.
        QCOMPARE(S.value("FontStyle").toInt(), 7);
        QCOMPARE(S.value("SortAufS").toInt(), 0);
        const TEinstellungen G = TEinstellungen::Laden(S);
        QCOMPARE(G.DetailNamenS, E.DetailNamenS);
        QCOMPARE(G.SortNr, E.SortNr);
        QCOMPARE(G.SortAufS, E.SortAufS);
        QCOMPARE(G.FontName, E.FontName);
        QCOMPARE(G.FontSize, E.FontSize);
        QCOMPARE(G.FontColor, E.FontColor);
        QCOMPARE(G.FontCharSet, E.FontCharSet);
        QCOMPARE(G.FontStyle, E.FontStyle);
        QCOMPARE(G.HintColor, E.HintColor);
        QCOMPARE(G.Filename, E.Filename);
        // A colour number outside the table is kept; the colour dialog turns it into its first.
        S.setValue("HintColor", 19);
        QCOMPARE(TEinstellungen::Laden(S).HintColor, 19);
        // The system colour survives as well.
        E.FontColor = FensterTextFarbe;
        E.Speichern(S);
        // S returns a value as soon as it is set, so this needs no new QSettings object.
        QCOMPARE(TEinstellungen::Laden(S).FontColor, FensterTextFarbe);
    }

    // A wrong value falls back to its own default; the values after it still load.
    void FalscheWerte_data() {
        // The values are text, as in an ini file, so that a row can hold words as well as numbers.
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Wert");
        QTest::newRow("SortNr 9") << "SortNr"
                                  << "9";
        QTest::newRow("SortNr -1") << "SortNr"
                                   << "-1";
        QTest::newRow("SortNr text") << "SortNr"
                                     << "drei";
        QTest::newRow("SortAufS text") << "SortAufS"
                                       << "ja";
        QTest::newRow("FontSize 0") << "FontSize"
                                    << "0";
        // 99999999999 is above 2147483647, the largest 32-bit int, so it tests a number that does
        // not fit, not just a bad size.
        QTest::newRow("FontSize huge") << "FontSize"
                                       << "99999999999";
        // Only text makes HintColor fall back; RundReise shows that the number 19 is kept.
        QTest::newRow("HintColor text") << "HintColor"
                                        << "hell";
        QTest::newRow("FontCharSet 256") << "FontCharSet"
                                         << "256";
        QTest::newRow("FontName empty") << "FontName"
                                        << "";
    }
    void FalscheWerte() {
        QFETCH(QString, Name);
        QFETCH(QString, Wert);
        {
            QSettings S(Ini(), QSettings::IniFormat);
            TEinstellungen Gut;
            Gut.SortNr = snOrt;
            Gut.SortAufS = false;
            Gut.FontSize = 20;
            Gut.HintColor = 5;
            Gut.FontCharSet = 1;
            Gut.FontName = QStringLiteral("Courier");
            Gut.Filename = QStringLiteral("/x/y.zwd");
            Gut.Speichern(S);
            // Name is the ini key and also picks the field expected to fall back below. For the
            // row "SortNr 9", SortNr must be the default while FontSize stays 20. A row for
            // another key needs its own comparison below.
            S.setValue(Name, Wert);
        }
        QSettings S(Ini(), QSettings::IniFormat);
        const TEinstellungen G = TEinstellungen::Laden(S);
        const TEinstellungen Default;
        QCOMPARE(G.SortNr, Name == "SortNr" ? Default.SortNr : snOrt);
        QCOMPARE(G.SortAufS, Name == "SortAufS" ? Default.SortAufS : false);
        QCOMPARE(G.FontSize, Name == "FontSize" ? Default.FontSize : 20);
        QCOMPARE(G.HintColor, Name == "HintColor" ? Default.HintColor : 5);
        QCOMPARE(G.FontCharSet, Name == "FontCharSet" ? Default.FontCharSet : 1);
        QCOMPARE(G.FontName, Name == "FontName" ? Default.FontName : QString("Courier"));
        // No row spoils Filename, so it must survive in all of them.
        QCOMPARE(G.Filename, QString("/x/y.zwd"));
    }
};
ZW_TEST(TEinstellungenTest);

#include "tst_Einstellungen.moc"
