#pragma once
// The seam to the system's password store, where the sync keeps the password of a CardDAV
// account and nowhere else: QtKeychain in the program (the Secret Service on Linux), the
// credential store on Windows, a stand-in in the tests.

#include <QString>

#include <memory>
#include <optional>

class TPasswortSpeicher {
public:
    virtual ~TPasswortSpeicher() = default;
    // Nothing when the store has none for AKonto or cannot be reached.
    virtual std::optional<QString> Lesen(const QString &AKonto) = 0;
    virtual bool Schreiben(const QString &AKonto, const QString &APasswort) = 0;
};

TPasswortSpeicher &PasswortSpeicher();
// Installs another store (tests) and returns the one before.
std::unique_ptr<TPasswortSpeicher>
SetPasswortSpeicher(std::unique_ptr<TPasswortSpeicher> ASpeicher);
