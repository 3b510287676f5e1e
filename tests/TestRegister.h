#pragma once
// Lets several QtTest classes share one executable: each file registers its class with
// ZW_TEST(Klasse), and ZW_TEST_MAIN runs them all.

#include <QObject>
#include <QTest>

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

inline int AlleTestsAusfuehren(int argc, char *argv[]) {
#ifndef Q_OS_WIN
    const TSignalHandler Vorher;
#endif
    int Fehler = 0;
    for (const auto &Erzeuge : TestKlassen()) {
#ifndef Q_OS_WIN
        Vorher.Zuruecksetzen();
#endif
        auto Test = Erzeuge();
        Fehler += QTest::qExec(Test.get(), argc, argv);
    }
    return Fehler == 0 ? 0 : 1;
}
