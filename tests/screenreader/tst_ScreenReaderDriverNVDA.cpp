/*
 * Checks the NVDA driver against a fake platform that writes down window searches, library loading
 * and calls to the library's entry points. The tests set up the fake before building the driver,
 * since the driver receives it in its constructor. They then compare the driver's answers with the
 * exact calls that led to them. Neu hands out the lines gathered so far and empties the
 * transcript, so its position in a test decides which calls a comparison covers.
 */
#include "FakePlatform.h"
#include "ScreenReaderDriverNVDA.h"
#include "TestRegister.h"

namespace {
const QString FensterSuche = "Fenster wxWindowClassNR/NVDA";
} // namespace

class TScreenReaderDriverNVDATest : public QObject {
    Q_OBJECT

private slots:
    // Two IsActive calls give one load line but two window searches and two testIfRunning lines:
    // the library is kept, while the state of NVDA is asked afresh each time.
    void LaedtBibliothekEinmal() {
        TFakePlatform Fake;
        Fake.Fenster = {NvdaFenster};
        {
            TScreenReaderDriverNVDA Driver(u"NVDA", true, true, Fake);
            QCOMPARE(Driver.Name(), std::u16string(u"NVDA"));
            QVERIFY(Driver.IsActive());
            QVERIFY(Driver.IsActive());
            QCOMPARE(Fake.Neu(),
                     (QStringList{"Laden nvdaControllerClient32.dll", FensterSuche,
                                  "NVDA testIfRunning", FensterSuche, "NVDA testIfRunning"}));
        }
        // The driver ended with the block above, so the release of the library must show here,
        // exactly once and with nothing beside it.
        QCOMPARE(Fake.Neu(), QStringList{"NVDA freigegeben"});
    }

    // NVDA's window is open here, so the missing library alone must silence the driver. The empty
    // transcript at the end shows that it does not even search for the window.
    void OhneBibliothekStumm() {
        TFakePlatform Fake;
        Fake.Fenster = {NvdaFenster};
        Fake.NvdaInstalliert = false;
        {
            TScreenReaderDriverNVDA Driver(u"NVDA", true, true, Fake);
            // Drops whatever construction wrote, so that the last comparison covers just the four
            // calls in between.
            Fake.Neu();
            QVERIFY(!Driver.IsActive());
            QVERIFY(!Driver.Output(u"Ort:", true));
            QVERIFY(!Driver.Silence());
            QVERIFY(!Driver.IsSpeaking());
        }
        QCOMPARE(Fake.Neu(), QStringList());
    }

    // The rows fix the order of the checks: entry point present, then window found, then status 0
    // from testIfRunning. A check that fails ends the sequence, so the later calls are absent from
    // the expected list.
    void IsActive_data() {
        QTest::addColumn<QString>("Fenstertitel");
        QTest::addColumn<uint>("LaeuftStatus");
        QTest::addColumn<QString>("FehlenderEinstieg");
        QTest::addColumn<bool>("Aktiv");
        QTest::addColumn<QStringList>("Aufrufe");
        const QStringList Beide{FensterSuche, "NVDA testIfRunning"};
        QTest::newRow("läuft") << "NVDA" << 0u << "" << true << Beide;
        QTest::newRow("antwortet nicht") << "NVDA" << 1u << "" << false << Beide;
        QTest::newRow("kein Fenster") << "" << 0u << "" << false << QStringList{FensterSuche};
        // Has the same window class as NVDA, so the title has to decide. Asking testIfRunning here
        // would be one call too many.
        QTest::newRow("anderes wx-Programm")
            << "Audacity" << 0u << "" << false << QStringList{FensterSuche};
        QTest::newRow("ohne testIfRunning")
            << "NVDA" << 0u << "nvdaController_testIfRunning" << false << QStringList();
    }
    void IsActive() {
        QFETCH(QString, Fenstertitel);
        QFETCH(uint, LaeuftStatus);
        QFETCH(QString, FehlenderEinstieg);
        QFETCH(bool, Aktiv);
        QFETCH(QStringList, Aufrufe);
        TFakePlatform Fake;
        if (!Fenstertitel.isEmpty())
            Fake.Fenster = {{u"wxWindowClassNR", Fenstertitel.toStdU16String()}};
        Fake.NvdaLaeuftStatus = LaeuftStatus;
        Fake.NvdaFehlendeEinstiege = {FehlenderEinstieg.toStdString()};
        TScreenReaderDriverNVDA Driver(u"NVDA", true, true, Fake);
        Fake.Neu();
        QCOMPARE(Driver.IsActive(), Aktiv);
        QCOMPARE(Fake.Neu(), Aufrufe);
    }

    // Speech and braille are both tried, whatever the first one answers, and one success is
    // enough. Statuses 1 and 0 give true with both calls made, while 1 and 1 give false. A missing
    // entry point drops its own call and leaves the result to the other.
    void OutputImmerBeides_data() {
        QTest::addColumn<uint>("SprechStatus");
        QTest::addColumn<uint>("BrailleStatus");
        QTest::addColumn<QString>("FehlenderEinstieg");
        QTest::addColumn<bool>("Ergebnis");
        QTest::addColumn<QStringList>("Aufrufe");
        const QStringList Beide{"NVDA speakText Straße:", "NVDA brailleMessage Straße:"};
        QTest::newRow("beides") << 0u << 0u << "" << true << Beide;
        QTest::newRow("nur Braille") << 1u << 0u << "" << true << Beide;
        QTest::newRow("nur Sprache") << 0u << 5u << "" << true << Beide;
        QTest::newRow("keins") << 1u << 1u << "" << false << Beide;
        QTest::newRow("ohne speakText")
            << 0u << 0u << "nvdaController_speakText" << true << QStringList{Beide[1]};
        QTest::newRow("ohne brailleMessage")
            << 0u << 0u << "nvdaController_brailleMessage" << true << QStringList{Beide[0]};
    }
    void OutputImmerBeides() {
        QFETCH(uint, SprechStatus);
        QFETCH(uint, BrailleStatus);
        QFETCH(QString, FehlenderEinstieg);
        QFETCH(bool, Ergebnis);
        QFETCH(QStringList, Aufrufe);
        TFakePlatform Fake;
        Fake.NvdaSprechStatus = SprechStatus;
        Fake.NvdaBrailleStatus = BrailleStatus;
        Fake.NvdaFehlendeEinstiege = {FehlenderEinstieg.toStdString()};
        TScreenReaderDriverNVDA Driver(u"NVDA", true, true, Fake);
        Fake.Neu();
        // The ß also shows that text beyond ASCII reaches both entry points unchanged.
        QCOMPARE(Driver.Output(u"Straße:", false), Ergebnis);
        QCOMPARE(Fake.Neu(), Aufrufe);
        QVERIFY(!Driver.Output(u"", false));
        QCOMPARE(Fake.Neu(), QStringList());
    }

    // Interrupting speech means cancelling first and speaking only if that worked. With status 2
    // from cancelSpeech, Speak returns false and no speakText line follows.
    void SpeakMitInterrupt_data() {
        QTest::addColumn<uint>("AbbruchStatus");
        QTest::addColumn<QString>("FehlenderEinstieg");
        QTest::addColumn<bool>("Ergebnis");
        QTest::addColumn<QStringList>("Aufrufe");
        QTest::newRow("Abbruch gelingt")
            << 0u << "" << true << QStringList{"NVDA cancelSpeech", "NVDA speakText Land:"};
        QTest::newRow("Abbruch scheitert") << 2u << "" << false << QStringList{"NVDA cancelSpeech"};
        QTest::newRow("ohne cancelSpeech")
            << 0u << "nvdaController_cancelSpeech" << false << QStringList();
    }
    void SpeakMitInterrupt() {
        QFETCH(uint, AbbruchStatus);
        QFETCH(QString, FehlenderEinstieg);
        QFETCH(bool, Ergebnis);
        QFETCH(QStringList, Aufrufe);
        TFakePlatform Fake;
        Fake.NvdaAbbruchStatus = AbbruchStatus;
        Fake.NvdaFehlendeEinstiege = {FehlenderEinstieg.toStdString()};
        TScreenReaderDriverNVDA Driver(u"NVDA", true, true, Fake);
        Fake.Neu();
        QCOMPARE(Driver.Speak(u"Land:", true), Ergebnis);
        QCOMPARE(Fake.Neu(), Aufrufe);
        // Here the text is spoken, so the outcome is that of the cancelling alone.
        QCOMPARE(Driver.Silence(), Ergebnis);
        // Removes the cancelSpeech line that Silence may have left, which differs from row to row.
        Fake.Neu();
        // Without interruption the cancelling plays no part, so this succeeds in each row, even
        // where cancelSpeech fails or is missing.
        QVERIFY(Driver.Speak(u"Land:", false));
        // Is false directly after speaking, and the next comparison finds no call for it: the
        // driver answers this without asking the library.
        QVERIFY(!Driver.IsSpeaking());
        QCOMPARE(Fake.Neu(), QStringList{"NVDA speakText Land:"});
    }
};
ZW_TEST(TScreenReaderDriverNVDATest);

#include "tst_ScreenReaderDriverNVDA.moc"
