// The system's password store as the program finds it. Only on Windows, where each run of the
// tests has a store of its own under Wine: on Linux the store is the user's keyring, which a
// test must not write into.

#include "PasswortSpeicher.h"
#include "TestRegister.h"

#include <QUuid>

class TPasswortSpeicherTest : public QObject {
    Q_OBJECT
private slots:
    // A password comes back as written, also when overwritten; an unknown account has none.
    void SchreibenUndLesen() {
#ifndef Q_OS_WIN
        QSKIP("the system's keyring belongs to the user; checked on Windows only");
#endif
        const QString Konto =
            QStringLiteral("test-") + QUuid::createUuid().toString() + QStringLiteral("@127.0.0.1");
        QCOMPARE(PasswortSpeicher().Lesen(Konto), std::nullopt);
        for (const QString &Passwort :
             {QStringLiteral("geheim"), QStringLiteral("Grüße 𝄞 & mehr")}) {
            QVERIFY(PasswortSpeicher().Schreiben(Konto, Passwort));
            QCOMPARE(PasswortSpeicher().Lesen(Konto), std::optional(Passwort));
        }
    }
};

ZW_TEST(TPasswortSpeicherTest);
#include "tst_PasswortSpeicher.moc"
