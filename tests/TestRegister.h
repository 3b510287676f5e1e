#pragma once
// Lets several QtTest classes share one executable: each file registers its class with
// ZW_TEST(Klasse), and ZW_TEST_MAIN runs them all.

#include <QObject>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

inline std::vector<std::function<std::unique_ptr<QObject>()>> &TestKlassen() {
    static std::vector<std::function<std::unique_ptr<QObject>()>> Klassen;
    return Klassen;
}

#define ZW_TEST(Klasse)                                                                            \
    static const bool Klasse##Registriert = [] {                                                   \
        TestKlassen().push_back([] { return std::make_unique<Klasse>(); });                        \
        return true;                                                                               \
    }()

inline int AlleTestsAusfuehren(int argc, char *argv[]) {
    int Fehler = 0;
    for (const auto &Erzeuge : TestKlassen()) {
        auto Test = Erzeuge();
        Fehler += QTest::qExec(Test.get(), argc, argv);
    }
    return Fehler == 0 ? 0 : 1;
}
