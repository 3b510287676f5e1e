#pragma once
// Lets several QtTest classes share one executable: each file registers its class with
// ZW_TEST(Klasse), and ZW_TEST_MAIN runs them all.

#include <QObject>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#ifndef Q_OS_WIN
#include <signal.h>
#endif

inline std::vector<std::function<std::unique_ptr<QObject>()>> &TestKlassen() {
    static std::vector<std::function<std::unique_ptr<QObject>()>> Klassen;
    return Klassen;
}

#define ZW_TEST(Klasse)                                                                            \
    static const bool Klasse##Registriert = [] {                                                   \
        TestKlassen().push_back([] { return std::make_unique<Klasse>(); });                        \
        return true;                                                                               \
    }()

#ifndef Q_OS_WIN
// Each run of QtTest puts its crash handler in place and passes a fatal signal on to the handler
// it found there. From the second run on that is its own, left by the run before, so a crash
// passed the signal to itself for ever and the test hung until its limit. Each run therefore
// starts from the handlers that were in place before the first (the sanitizers' among them).
class TSignalHandler {
public:
    TSignalHandler() {
        for (int Signal = 1; Signal < NSIG; ++Signal)
            sigaction(Signal, nullptr, &FVorher[Signal]);
    }
    void Zuruecksetzen() const {
        for (int Signal = 1; Signal < NSIG; ++Signal)
            if (Signal != SIGKILL && Signal != SIGSTOP)
                sigaction(Signal, &FVorher[Signal], nullptr);
    }

private:
    struct sigaction FVorher[NSIG] = {};
};
#endif

// QtTest writes a report file named with -o anew for each class it runs, so that of several classes
// only the last one's report would be left. Each class therefore writes its own, named after it:
// "-o bericht.txt,txt" gives "bericht-TKlasse.txt". Standard output ("-") is shared as it is.
inline QStringList ArgumenteFuer(const QStringList &AArgumente, const QObject &ATest) {
    QStringList Ergebnis = AArgumente;
    for (qsizetype i = 1; i + 1 < Ergebnis.size(); ++i) {
        if (Ergebnis[i] != QLatin1String("-o"))
            continue;
        QString &Wert = Ergebnis[++i];
        const qsizetype Komma = Wert.lastIndexOf(QLatin1Char(','));
        const qsizetype NamensEnde = Komma < 0 ? Wert.size() : Komma;
        if (Wert.left(NamensEnde) == QLatin1String("-"))
            continue;
        const qsizetype Punkt = Wert.lastIndexOf(QLatin1Char('.'), NamensEnde - 1);
        const qsizetype Trenner = std::max(Wert.lastIndexOf(QLatin1Char('/'), NamensEnde - 1),
                                           Wert.lastIndexOf(QLatin1Char('\\'), NamensEnde - 1));
        const qsizetype Einfuegen = Punkt > Trenner + 1 ? Punkt : NamensEnde;
        Wert.insert(Einfuegen, QLatin1Char('-') + QLatin1String(ATest.metaObject()->className()));
    }
    return Ergebnis;
}

// A class of an executable with several must not skip in initTestCase: Qt 6.4 then runs no test
// of any class after it, and reports them as nothing at all. Such a class skips in init().
inline int AlleTestsAusfuehren(int argc, char *argv[]) {
#ifndef Q_OS_WIN
    const TSignalHandler Vorher;
#endif
    QStringList Argumente;
    for (int i = 0; i < argc; ++i)
        Argumente << QString::fromLocal8Bit(argv[i]);
    int Fehler = 0;
    for (const auto &Erzeuge : TestKlassen()) {
#ifndef Q_OS_WIN
        Vorher.Zuruecksetzen();
#endif
        auto Test = Erzeuge();
        Fehler += QTest::qExec(
            Test.get(), TestKlassen().size() > 1 ? ArgumenteFuer(Argumente, *Test) : Argumente);
    }
    return Fehler == 0 ? 0 : 1;
}
