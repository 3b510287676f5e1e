// The program's file types as Qt's file dialog shows them, and the extension a typed name gets.

#include "QtPlattform.h"
#include "TestRegister.h"

class TDateifilterTest : public QObject {
    Q_OBJECT

private slots:
    // A filter text is a chain of description and pattern pairs, all divided by "|"; each pair
    // becomes one entry for Qt with its pattern in brackets at the end.
    void QtFilterZeigtMusterEinmal_data() {
        QTest::addColumn<QString>("Filter");
        QTest::addColumn<QStringList>("Qt");
#ifdef Q_OS_WIN
        const QString Alle = QStringLiteral("Alle Dateien (*.*)");
#else
        // "*.*" would hide the files without an extension.
        const QString Alle = QStringLiteral("Alle Dateien (*)");
#endif
        QTest::newRow("description names the pattern")
            << "Zettelwerkdateien (*.ZWD)|*.ZWD|Importdateien (*.ZWI)|*.ZWI"
            << QStringList{"Zettelwerkdateien (*.ZWD)", "Importdateien (*.ZWI)"};
        // The semicolons between patterns become blanks, in place of the brackets the description
        // already had.
        QTest::newRow("two patterns, separated by blanks for Qt")
            << "Alle Zettelwerkdateien (*.ZWD; *.ZWI)|*.ZWD;*.ZWI"
            << QStringList{"Alle Zettelwerkdateien (*.ZWD *.ZWI)"};
        QTest::newRow("every file") << "Alle Dateien (*.*)|*.*" << QStringList{Alle};
        // Only brackets that repeat the pattern are taken as such; "(Tabstopp-getrennt)" is part
        // of the description.
        QTest::newRow("other brackets stay")
            << "Textdokument (Tabstopp-getrennt) (*.TXT)|*.TXT"
            << QStringList{"Textdokument (Tabstopp-getrennt) (*.TXT)"};
        // The bar at the end opens no further entry, and the missing pattern is added.
        QTest::newRow("description without pattern")
            << "Bilder|*.png;*.jpg|" << QStringList{"Bilder (*.png *.jpg)"};
        // "(*.TXT)" does not name the pattern "*.RTF", so it stays and the real pattern follows
        // it.
        QTest::newRow("brackets naming another pattern")
            << "Texte (*.TXT)|*.RTF" << QStringList{"Texte (*.TXT) (*.RTF)"};
    }
    void QtFilterZeigtMusterEinmal() {
        QFETCH(QString, Filter);
        // This local variable hides Qt's namespace of the same name until the slot ends.
        QFETCH(QStringList, Qt);
        QCOMPARE(QtFilter(Filter), Qt);
    }

    // The details viewer's types: a name typed without extension gets the chosen type's.
    void EndungFolgtDemDateityp_data() {
        // Index counts the pairs from 1, as the rows show: 2 is the text type, and 0 means that
        // none was chosen.
        QTest::addColumn<QString>("Filter");
        QTest::addColumn<int>("Index");
        QTest::addColumn<QString>("Name");
        const QString Ansicht = QStringLiteral("Rich Text Format (*.RTF)|*.RTF|Textdokument "
                                               "(*.TXT)|*.TXT|Unicode-Textdokument (*.TXT)|*.TXT|");
        QTest::newRow("RTF") << Ansicht << 1 << "/t/notiz.RTF";
        QTest::newRow("text") << Ansicht << 2 << "/t/notiz.TXT";
        QTest::newRow("Unicode text") << Ansicht << 3 << "/t/notiz.TXT";
        QTest::newRow("no type chosen") << Ansicht << 0 << "/t/notiz.RTF";
        QTest::newRow("type of two patterns takes the first")
            << "Alle (*.ZWD; *.ZWI)|*.ZWD;*.ZWI" << 1 << "/t/notiz.ZWD";
        // "*.*" holds no extension to append, so the default passed to EndungFuerTyp() is used.
        QTest::newRow("every file: the default") << "Alle Dateien (*.*)|*.*" << 1 << "/t/notiz.RTF";
    }
    void EndungFolgtDemDateityp() {
        QFETCH(QString, Filter);
        QFETCH(int, Index);
        QFETCH(QString, Name);
        const QString Endung = EndungFuerTyp(Filter, Index, QStringLiteral("RTF"));
        QCOMPARE(MitDefaultExt(QStringLiteral("/t/notiz"), Endung), Name);
        // A name that already has an extension keeps it, in its own case, whichever type is
        // chosen.
        QCOMPARE(MitDefaultExt(QStringLiteral("/t/notiz.txt"), Endung), QString("/t/notiz.txt"));
    }
};

ZW_TEST(TDateifilterTest);
#include "tst_Dateifilter.moc"
