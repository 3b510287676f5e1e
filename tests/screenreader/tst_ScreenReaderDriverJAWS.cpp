/*
 * Runs the JAWS driver against a scripted platform and compares both its answers and the calls it
 * makes. Neu() empties the protocol as it returns it, so each comparison covers just the calls
 * since the previous one, and moving a check changes what later ones see. Each test declares the
 * platform before the driver, so that the driver is destroyed first and can still release the JAWS
 * object and end COM through it.
 */
#include "FakePlatform.h"
#include "ScreenReaderDriverJAWS.h"
#include "TestRegister.h"

// Needed for the test data column of this type, which Qt stores by meta-type; the macro must stand
// outside any namespace.
Q_DECLARE_METATYPE(TComErgebnis)

namespace {
// The value does not fit a signed 32-bit integer; the cast makes it -2147467259, and a negative
// status means failure.
constexpr std::int32_t E_FAIL_Status = static_cast<std::int32_t>(0x80004005);

// A driver whose JAWS runs, with the protocol of its start-up cleared.
std::unique_ptr<TScreenReaderDriverJAWS> Verbunden(TFakePlatform &Fake) {
    // The constructor connects without looking for the window, but the first IsActive would
    // disconnect again if it were missing.
    Fake.Fenster = {JawsFenster};
    auto Driver = std::make_unique<TScreenReaderDriverJAWS>(u"JAWS", true, true, Fake);
    Fake.Neu();
    return Driver;
}
} // namespace

class TScreenReaderDriverJAWSTest : public QObject {
    Q_OBJECT

private slots:
    void VerbindetUndTrenntMitDemFenster() {
        TFakePlatform Fake;
        {
            TScreenReaderDriverJAWS Driver(u"JAWS", true, true, Fake);
            // No window exists yet, and no search is logged: the constructor connects regardless.
            QCOMPARE(Fake.Neu(), (QStringList{"COM STA", "JAWS erzeugen"}));
            QCOMPARE(Driver.Name(), std::u16string(u"JAWS"));

            QVERIFY(!Driver.IsActive());
            // The order matters: a COM object has to be released before COM is ended on its
            // thread.
            QCOMPARE(Fake.Neu(), (QStringList{"Fenster JFWUI2", "JAWS freigegeben", "COM Ende"}));
            QVERIFY(!Driver.IsActive());
            // Already disconnected, so the driver only searches; a second "COM Ende" would take
            // ComStand below zero.
            QCOMPARE(Fake.Neu(), (QStringList{"Fenster JFWUI2"}));
            QVERIFY(!Driver.Output(u"Vorname:", false));
            QVERIFY(!Driver.Silence());
            QVERIFY(!Driver.IsSpeaking());
            // Without a connection the three calls fail without touching the platform;
            // reconnecting is left to IsActive.
            QCOMPARE(Fake.Neu(), QStringList());

            // Any window of the class counts, whatever its title.
            Fake.Fenster = {{u"JFWUI2", u"JAWS 2024"}};
            QVERIFY(Driver.IsActive());
            QCOMPARE(Fake.Neu(), (QStringList{"Fenster JFWUI2", "COM STA", "JAWS erzeugen"}));
            QVERIFY(Driver.IsActive());
            QCOMPARE(Fake.Neu(), (QStringList{"Fenster JFWUI2"}));
            QVERIFY(!Driver.IsSpeaking());
        }
        // Also shows that IsSpeaking made no platform call while connected, since its entry would
        // come first here.
        QCOMPARE(Fake.Neu(), (QStringList{"JAWS freigegeben", "COM Ende"}));
        QCOMPARE(Fake.ComStand, 0);
    }

    void ComNurBeendenWasBegonnen_data() {
        QTest::addColumn<TComErgebnis>("Antwort");
        QTest::addColumn<int>("StandVerbunden");
        QTest::newRow("erste Initialisierung") << TComErgebnis::Initialisiert << 1;
        QTest::newRow("schon initialisiert") << TComErgebnis::SchonInitialisiert << 1;
        QTest::newRow("anderer Modus") << TComErgebnis::Fehlgeschlagen << 0;
    }
    void ComNurBeendenWasBegonnen() {
        TFakePlatform Fake;
        QFETCH(TComErgebnis, Antwort);
        QFETCH(int, StandVerbunden);
        Fake.ComAntwort = Antwort;
        {
            auto Driver = Verbunden(Fake);
            QCOMPARE(Fake.ComStand, StandVerbunden);
            // The object is created even where COM was not initialised by the driver.
            QVERIFY(Driver->IsActive());
            QVERIFY(Driver->Output(u"Ort:", false));
            // Reconnecting must not pile up initialisations.
            Fake.Fenster.clear();
            // Losing the window ends what was begun: ComStand goes 1, 0, 1 across the reconnect.
            // With a failed initialisation it stays 0 throughout, and a stray end would show as
            // -1.
            QVERIFY(!Driver->IsActive());
            Fake.Fenster = {JawsFenster};
            QVERIFY(Driver->IsActive());
            QCOMPARE(Fake.ComStand, StandVerbunden);
        }
        QCOMPARE(Fake.ComStand, 0);
    }

    void OhneAutomationsobjektInaktiv() {
        TFakePlatform Fake;
        // Must be set before the driver is built, because the constructor already tries to create
        // the object.
        Fake.JawsInstalliert = false;
        auto Driver = Verbunden(Fake);
        QVERIFY(!Driver->IsActive());
        // The window is found, so creation is tried again, but COM is not initialised a second
        // time.
        QCOMPARE(Fake.Neu(), (QStringList{"Fenster JFWUI2", "JAWS erzeugen"}));
        QVERIFY(!Driver->Output(u"Ort:", true));
        QVERIFY(!Driver->Silence());
        QCOMPARE(Fake.Neu(), QStringList());
    }

    // The text becomes a quoted argument of a JAWS function call, where a double quote would end
    // it early. Each one is expected as an apostrophe, so "a" turns into 'a', while existing
    // apostrophes and percent signs pass unchanged.
    void BrailleAufruf_data() {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Aufruf");
        QTest::newRow("schlicht") << "Vorname:"
                                  << R"(BrailleString("Vorname:"))";
        QTest::newRow("Anführungszeichen") << R"(Er sagte "Hallo")"
                                           << R"(BrailleString("Er sagte 'Hallo'"))";
        QTest::newRow("Apostroph bleibt") << "O'Brien's"
                                          << R"(BrailleString("O'Brien's"))";
        QTest::newRow("gemischt") << R"("a" 'b' "")"
                                  << R"(BrailleString("'a' 'b' ''"))";
        QTest::newRow("Prozent und Umlaut") << "100% Straße"
                                            << R"(BrailleString("100% Straße"))";
    }
    void BrailleAufruf() {
        TFakePlatform Fake;
        QFETCH(QString, Text);
        QFETCH(QString, Aufruf);
        auto Driver = Verbunden(Fake);
        QVERIFY(Driver->Braille(Text.toStdU16String()));
        QCOMPARE(Fake.Neu(), QStringList{"JAWS RunFunction " + Aufruf});
    }

    // Output succeeds if speech or braille does. Each half needs a status that is not negative and
    // a result of -1, the COM value for true.
    void OutputImmerBeides_data() {
        QTest::addColumn<int>("SprechStatus");
        QTest::addColumn<int>("Gesprochen");
        QTest::addColumn<int>("BrailleStatus");
        QTest::addColumn<int>("Ausgefuehrt");
        QTest::addColumn<bool>("Ergebnis");
        QTest::newRow("beides") << 0 << -1 << 0 << -1 << true;
        QTest::newRow("S_FALSE gilt als Erfolg") << 1 << -1 << 1 << -1 << true;
        QTest::newRow("nur Braille") << E_FAIL_Status << -1 << 0 << -1 << true;
        QTest::newRow("nur Sprache") << 0 << -1 << 0 << 0 << true;
        // Speech returns status 0 but result 0, braille result -1 but a failed status: neither
        // half meets both conditions.
        QTest::newRow("nicht gesprochen, Braille scheitert")
            << 0 << 0 << E_FAIL_Status << -1 << false;
        QTest::newRow("Ausgabewert 1 ist nicht wahr") << 0 << 1 << 0 << 1 << false;
    }
    void OutputImmerBeides() {
        TFakePlatform Fake;
        QFETCH(int, SprechStatus);
        QFETCH(int, Gesprochen);
        QFETCH(int, BrailleStatus);
        QFETCH(int, Ausgefuehrt);
        QFETCH(bool, Ergebnis);
        Fake.JawsSprechStatus = SprechStatus;
        Fake.JawsGesprochen = static_cast<std::int16_t>(Gesprochen);
        Fake.JawsBrailleStatus = BrailleStatus;
        Fake.JawsAusgefuehrt = static_cast<std::int16_t>(Ausgefuehrt);
        auto Driver = Verbunden(Fake);
        QCOMPARE(Driver->Output(u"Land:", true), Ergebnis);
        // Expected for all rows, so braille is sent even after speech has succeeded. The flag true
        // arrives as -1, false as 0.
        QCOMPARE(Fake.Neu(), (QStringList{"JAWS SayString Land: -1",
                                          R"(JAWS RunFunction BrailleString("Land:"))"}));
    }

    void SpeakUndSilence() {
        TFakePlatform Fake;
        auto Driver = Verbunden(Fake);
        QVERIFY(Driver->Speak(u"Tel:", false));
        QVERIFY(!Driver->Speak(u"", true));
        QVERIFY(!Driver->Braille(u""));
        QVERIFY(Driver->Silence());
        Fake.JawsStopStatus = E_FAIL_Status;
        QVERIFY(!Driver->Silence());
        // The empty texts leave no entry, so they are refused before reaching JAWS, whereas the
        // failed stop is logged like the successful one.
        QCOMPARE(Fake.Neu(),
                 (QStringList{"JAWS SayString Tel: 0", "JAWS StopSpeech", "JAWS StopSpeech"}));
    }
};
ZW_TEST(TScreenReaderDriverJAWSTest);

#include "tst_ScreenReaderDriverJAWS.moc"
