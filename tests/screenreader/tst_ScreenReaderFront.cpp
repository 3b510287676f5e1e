/*
 * Checks how the front chooses between JAWS and NVDA and passes output on to the chosen driver.
 * Load has to come first; after it the front searches for the screen readers' windows again on
 * each output, so a reader may start or stop between two calls. Output goes through a choice and
 * then a second check of the chosen driver. The tests steer this through the fake's windows and
 * status values and read the result from its transcript, which also shows whether COM
 * initialisations are balanced.
 */
#include "FakePlatform.h"
#include "ScreenReaderFront.h"
#include "TestRegister.h"

#include <stdexcept>

// Lets QVariant hold this type, which the test table of LoadUndCom needs for its column. It stands
// outside the namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(TComErgebnis)

namespace {
// The 0 at the end is the flush flag for speech without interruption; with interruption it is -1,
// as WeitergabeAnDenTreiber expects. Braille has no method of its own and travels as a script call
// with the text in quotes.
const QStringList AnJaws{"JAWS SayString Vorname: 0",
                         R"(JAWS RunFunction BrailleString("Vorname:"))"};
const QStringList AnNvda{"NVDA speakText Vorname:", "NVDA brailleMessage Vorname:"};

// What reached a screen reader, leaving out the checks and connections.
QStringList Ausgaben(const QStringList &Protokoll) {
    // None of these prefixes begins another, so a line is taken at most once. Lines such as "NVDA
    // testIfRunning" or "JAWS erzeugen" match none of them and drop out.
    static const QStringList Ausgabeaufrufe{"JAWS SayString ", "JAWS RunFunction ",
                                            "NVDA speakText ", "NVDA brailleMessage "};
    QStringList Gezeigt;
    // Going through the transcript in the outer loop keeps the order of the calls, which the
    // comparisons rely on.
    for (const QString &Zeile : Protokoll)
        for (const QString &Aufruf : Ausgabeaufrufe)
            if (Zeile.startsWith(Aufruf))
                Gezeigt << Zeile;
    return Gezeigt;
}
} // namespace

class TScreenReaderFrontTest : public QObject {
    Q_OBJECT

private slots:
    // Both screen readers run, so only the missing Load can explain the refusals. The transcript
    // must stay empty: before Load the front does not even search for a window.
    void VorLoadStumm() {
        TFakePlatform Fake;
        Fake.BeideLaufen();
        TScreenReaderFront Front(Fake);
        QVERIFY(!Front.IsLoaded());
        QCOMPARE(Front.DetectScreenReader(), std::u16string());
        QVERIFY(!Front.Output(u"Vorname:", false));
        QVERIFY(!Front.Speak(u"Vorname:", false));
        QVERIFY(!Front.Braille(u"Vorname:"));
        QVERIFY(!Front.HasSpeech());
        QVERIFY(!Front.HasBraille());
        QVERIFY(!Front.Silence());
        QVERIFY(!Front.Stop());
        QCOMPARE(Fake.Protokoll, QStringList());
    }

    // StandGeladen counts the initialisations still open after Load. Both fresh: MTA 1 plus STA 1
    // makes 2. Already initialised: such an answer counts too, so MTA is given back at once and
    // STA leaves 1. Refused: nothing was counted, so 0 remain and the teardown must not contain a
    // "COM Ende".
    void LoadUndCom_data() {
        QTest::addColumn<TComErgebnis>("Antwort");
        QTest::addColumn<QStringList>("ComVonLoad");
        QTest::addColumn<int>("StandGeladen");
        QTest::addColumn<QStringList>("Abbau");
        // The order of the teardown matters: the JAWS object goes before the initialisation it was
        // created under, and the MTA one is closed last, after NVDA.
        QTest::newRow("erste Initialisierung")
            << TComErgebnis::Initialisiert << QStringList{"COM MTA", "COM STA"} << 2
            << QStringList{"JAWS freigegeben", "COM Ende", "NVDA freigegeben", "COM Ende"};
        QTest::newRow("schon initialisiert: sofort zurück")
            << TComErgebnis::SchonInitialisiert << QStringList{"COM MTA", "COM Ende", "COM STA"}
            << 1 << QStringList{"JAWS freigegeben", "COM Ende", "NVDA freigegeben"};
        QTest::newRow("anderer Modus")
            << TComErgebnis::Fehlgeschlagen << QStringList{"COM MTA", "COM STA"} << 0
            << QStringList{"JAWS freigegeben", "NVDA freigegeben"};
    }
    void LoadUndCom() {
        QFETCH(TComErgebnis, Antwort);
        QFETCH(QStringList, ComVonLoad);
        QFETCH(int, StandGeladen);
        QFETCH(QStringList, Abbau);
        TFakePlatform Fake;
        Fake.ComAntwort = Antwort;
        {
            TScreenReaderFront Front(Fake);
            Front.Load();
            QVERIFY(Front.IsLoaded());
            // Keeps only the lines with COM in them, so the loading of the drivers does not
            // disturb the comparison.
            QCOMPARE(Fake.Neu().filter("COM"), ComVonLoad);
            QCOMPARE(Fake.ComStand, StandGeladen);

            // A second Load creates nothing and leaves no initialisation behind.
            Fake.ComAntwort = Antwort == TComErgebnis::Fehlgeschlagen
                                  ? Antwort
                                  : TComErgebnis::SchonInitialisiert;
            // Runs with the answer COM would give the second time: a thread already accepted is
            // reported as initialised, while a clash of modes stays a clash.
            Front.Load();
            QCOMPARE(Fake.ComStand, StandGeladen);
            QVERIFY(!Fake.Neu().contains("JAWS erzeugen"));
        }
        QCOMPARE(Fake.Neu(), Abbau);
        // Each successful initialisation must have been matched by one end, the two Loads taken
        // together.
        QCOMPARE(Fake.ComStand, 0);
    }

    // JAWS comes first, so with both windows open only JAWS gets the text.
    void Erkennung_data() {
        QTest::addColumn<bool>("JawsFensterDa");
        QTest::addColumn<bool>("JawsInstalliert");
        QTest::addColumn<bool>("NvdaFensterDa");
        QTest::addColumn<uint>("NvdaLaeuftStatus");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QStringList>("Gezeigt");
        QTest::newRow("keiner") << false << true << false << 0u << "" << QStringList();
        QTest::newRow("JAWS") << true << true << false << 0u << "JAWS" << AnJaws;
        QTest::newRow("NVDA") << false << true << true << 0u << "NVDA" << AnNvda;
        QTest::newRow("beide: nur JAWS") << true << true << true << 0u << "JAWS" << AnJaws;
        // The JAWS window alone does not win the choice. Without its automation object the front
        // goes on to NVDA instead of falling silent.
        QTest::newRow("JAWS-Fenster ohne Automationsobjekt")
            << true << false << true << 0u << "NVDA" << AnNvda;
        // NVDA's window is open, but status 1 from testIfRunning rules it out, so no reader is
        // left.
        QTest::newRow("NVDA antwortet nicht") << false << true << true << 1u << "" << QStringList();
    }
    void Erkennung() {
        QFETCH(bool, JawsFensterDa);
        QFETCH(bool, JawsInstalliert);
        QFETCH(bool, NvdaFensterDa);
        QFETCH(uint, NvdaLaeuftStatus);
        QFETCH(QString, Name);
        QFETCH(QStringList, Gezeigt);
        TFakePlatform Fake;
        if (JawsFensterDa)
            Fake.Fenster.insert(JawsFenster);
        if (NvdaFensterDa)
            Fake.Fenster.insert(NvdaFenster);
        Fake.JawsInstalliert = JawsInstalliert;
        Fake.NvdaLaeuftStatus = NvdaLaeuftStatus;
        TScreenReaderFront Front(Fake);
        Front.Load();
        Fake.Neu();

        QCOMPARE(QString::fromStdU16String(Front.DetectScreenReader()), Name);
        QCOMPARE(Front.Output(u"Vorname:", false), !Name.isEmpty());
        QCOMPARE(Front.HasSpeech(), !Name.isEmpty());
        QCOMPARE(Front.HasBraille(), !Name.isEmpty());
        QVERIFY(!Front.IsSpeaking());
        // Covers all the calls since Load, yet the expected list holds a single output: detection
        // and the Has and Is questions must not speak or show anything.
        const QStringList Protokoll = Fake.Neu();
        QCOMPARE(Ausgaben(Protokoll), Gezeigt);
        // With JAWS chosen, NVDA must not be touched at all. The filter also catches the window
        // search, whose line contains NVDA in the title.
        if (Name == "JAWS")
            QVERIFY(Protokoll.filter("NVDA").isEmpty());
    }

    // The choice is not remembered: the same front goes from JAWS to NVDA, to none and back to
    // JAWS without a second Load.
    void WechselZwischenAufrufen() {
        TFakePlatform Fake;
        Fake.Fenster = {JawsFenster};
        TScreenReaderFront Front(Fake);
        Front.Load();
        Fake.Neu();
        QVERIFY(Front.Output(u"Vorname:", false));
        QCOMPARE(Ausgaben(Fake.Neu()), AnJaws);

        Fake.Fenster = {NvdaFenster};
        QVERIFY(Front.Output(u"Vorname:", false));
        const QStringList NachJaws = Fake.Neu();
        // The driver lets go of its automation object once the window is gone, as it belongs to a
        // JAWS that has ended.
        QVERIFY(NachJaws.contains("JAWS freigegeben"));
        QCOMPARE(Ausgaben(NachJaws), AnNvda);

        Fake.Fenster.clear();
        QVERIFY(!Front.Output(u"Vorname:", false));
        QCOMPARE(Ausgaben(Fake.Neu()), QStringList());

        Fake.Fenster = {JawsFenster, NvdaFenster};
        QVERIFY(Front.Output(u"Vorname:", false));
        const QStringList Neustart = Fake.Neu();
        // The old object was released, so a restarted JAWS needs a new one. It also takes
        // precedence again over NVDA, which is still open.
        QVERIFY(Neustart.contains("JAWS erzeugen"));
        QCOMPARE(Ausgaben(Neustart), AnJaws);
    }

    void BestaetigungVerfehlt() {
        // JAWS closes between the choice and the second check: no output, and NVDA is not
        // taken in its place.
        TFakePlatform Fake;
        Fake.BeideLaufen();
        TScreenReaderFront Front(Fake);
        Front.Load();
        Fake.Neu();
        int Suchen = 0;
        // The hook runs before the fake looks at its windows, so search 1 still finds JAWS and
        // search 2, the confirmation, no longer does.
        Fake.VorFensterSuche = [&] {
            if (++Suchen == 2)
                Fake.Fenster.erase(JawsFenster);
        };
        QVERIFY(!Front.Output(u"Vorname:", false));
        // Two searches for JAWS and none for NVDA prove that the choice is not repeated. The
        // failed confirmation also drops the object and its COM initialisation.
        QCOMPARE(Fake.Neu(),
                 (QStringList{"Fenster JFWUI2", "Fenster JFWUI2", "JAWS freigegeben", "COM Ende"}));
    }

    void FehlerBeimErkennen_data() {
        QTest::addColumn<int>("WirftBeiSuche");
        QTest::newRow("bei der Wahl") << 1;
        QTest::newRow("bei der Bestätigung") << 2;
    }
    // An exception from the platform must not leave the front: Output turns it into false, both
    // during the choice and during the confirmation.
    void FehlerBeimErkennen() {
        QFETCH(int, WirftBeiSuche);
        TFakePlatform Fake;
        Fake.BeideLaufen();
        TScreenReaderFront Front(Fake);
        Front.Load();
        Fake.Neu();
        int Suchen = 0;
        Fake.VorFensterSuche = [&] {
            // The comparison is for equality, so the hook throws once and later searches run
            // normally. The final DetectScreenReader needs that.
            if (++Suchen == WirftBeiSuche)
                throw std::runtime_error("Fenstersuche gescheitert");
        };
        QVERIFY(!Front.Output(u"Vorname:", false));
        QCOMPARE(Ausgaben(Fake.Neu()), QStringList());

        // The failure leaves nothing behind: the next call finds JAWS again.
        QCOMPARE(Front.DetectScreenReader(), std::u16string(u"JAWS"));
    }

    // Text without content is refused before detection, so no window search appears although both
    // readers run. Speak does so even with interruption, and thus cancels nothing.
    void LeererTextOhnePruefung() {
        TFakePlatform Fake;
        Fake.BeideLaufen();
        TScreenReaderFront Front(Fake);
        Front.Load();
        Fake.Neu();
        QVERIFY(!Front.Output(u"", false));
        QVERIFY(!Front.Speak(u"", true));
        QVERIFY(!Front.Braille(u""));
        QCOMPARE(Fake.Protokoll, QStringList());
    }

    void WeitergabeAnDenTreiber() {
        TFakePlatform Fake;
        Fake.Fenster = {JawsFenster};
        TScreenReaderFront Front(Fake);
        Front.Load();
        Fake.Neu();
        // For JAWS the interruption travels as the flush flag -1 (VARIANT_TRUE) in the same call,
        // not as a StopSpeech before it.
        QVERIFY(Front.Speak(u"Ort:", true));
        QVERIFY(Front.Braille(u"Ort:"));
        QVERIFY(Front.Silence());
        // A negative status is a failed HRESULT. Stop must pass it on as false, although the call
        // itself was made.
        Fake.JawsStopStatus = -1;
        QVERIFY(!Front.Stop());
        // Here the call reaches JAWS, as the second RunFunction line shows, but 0 as its reported
        // outcome must still make Braille false.
        Fake.JawsAusgefuehrt = 0;
        QVERIFY(!Front.Braille(u"Ort:"));
        QCOMPARE(Fake.Neu().filter("JAWS "),
                 (QStringList{"JAWS SayString Ort: -1", R"(JAWS RunFunction BrailleString("Ort:"))",
                              "JAWS StopSpeech", "JAWS StopSpeech",
                              R"(JAWS RunFunction BrailleString("Ort:"))"}));
    }
};
ZW_TEST(TScreenReaderFrontTest);

#include "tst_ScreenReaderFront.moc"
