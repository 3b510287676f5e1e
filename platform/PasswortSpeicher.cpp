/*
 * Keeps account passwords in the store chosen at build time: QtKeychain if enabled, otherwise the
 * Windows credential store, otherwise a store that keeps nothing. Each variant defines
 * TStandardSpeicher, from which Aktuell makes the default on first use. Callers reach the current
 * store through PasswortSpeicher, and SetPasswortSpeicher exchanges it.
 */
#include "PasswortSpeicher.h"

#ifdef ZW_MIT_KEYCHAIN
#include <qt6keychain/keychain.h>

#include <QEventLoop>
#elif defined(Q_OS_WIN)
#include <windows.h>
// After windows.h, whose types it uses.
#include <wincred.h>
#endif

namespace {

#ifdef ZW_MIT_KEYCHAIN
const QString Dienst = QStringLiteral("Zettelwerk CardDAV");

// Runs a job of QtKeychain to its end; the store may ask the user to unlock it meanwhile.
bool Ausfuehren(QKeychain::Job &AJob) {
    // The jobs are local variables of the callers, so QtKeychain must not delete them when they
    // finish.
    AJob.setAutoDelete(false);
    // This nested loop makes the call look synchronous, but other events of the program are still
    // handled while it waits.
    QEventLoop Schleife;
    QObject::connect(&AJob, &QKeychain::Job::finished, &Schleife, &QEventLoop::quit);
    AJob.start();
    Schleife.exec();
    return AJob.error() == QKeychain::NoError;
}

class TKeychainSpeicher : public TPasswortSpeicher {
public:
    std::optional<QString> Lesen(const QString &AKonto) override {
        QKeychain::ReadPasswordJob Job(Dienst);
        Job.setKey(AKonto);
        // A missing entry ends the job with an error too, so it gives the same empty result as a
        // store that cannot be reached.
        if (!Ausfuehren(Job))
            return std::nullopt;
        return Job.textData();
    }
    bool Schreiben(const QString &AKonto, const QString &APasswort) override {
        QKeychain::WritePasswordJob Job(Dienst);
        Job.setKey(AKonto);
        Job.setTextData(APasswort);
        return Ausfuehren(Job);
    }
};
using TStandardSpeicher = TKeychainSpeicher;
#elif defined(Q_OS_WIN)
// The Windows credential store, as a generic credential of the user on this machine; Windows
// keeps it encrypted with the user's login.
class TWindowsSpeicher : public TPasswortSpeicher {
    // Lesen and Schreiben must build the same name, or a stored password would not be found again.
    static std::wstring Ziel(const QString &AKonto) {
        return (QStringLiteral("Zettelwerk CardDAV/") + AKonto).toStdWString();
    }

public:
    std::optional<QString> Lesen(const QString &AKonto) override {
        PCREDENTIALW Eintrag = nullptr;
        if (!CredReadW(Ziel(AKonto).c_str(), CRED_TYPE_GENERIC, 0, &Eintrag))
            return std::nullopt;
        // The blob size counts bytes and no terminator is relied on: 16 bytes are 8 characters of
        // wchar_t. The text is copied before CredFree releases the buffer.
        const QString Passwort =
            QString::fromWCharArray(reinterpret_cast<const wchar_t *>(Eintrag->CredentialBlob),
                                    Eintrag->CredentialBlobSize / sizeof(wchar_t));
        CredFree(Eintrag);
        return Passwort;
    }
    bool Schreiben(const QString &AKonto, const QString &APasswort) override {
        // The credential structure holds bare pointers, so these strings are named variables that
        // live until CredWriteW returns.
        std::wstring ZielName = Ziel(AKonto);
        std::wstring Benutzer = AKonto.toStdWString();
        CREDENTIALW Eintrag = {};
        Eintrag.Type = CRED_TYPE_GENERIC;
        Eintrag.TargetName = ZielName.data();
        Eintrag.UserName = Benutzer.data();
        std::wstring Passwort = APasswort.toStdWString();
        Eintrag.CredentialBlobSize = DWORD(Passwort.size() * sizeof(wchar_t));
        Eintrag.CredentialBlob = reinterpret_cast<LPBYTE>(Passwort.data());
        Eintrag.Persist = CRED_PERSIST_LOCAL_MACHINE;
        return CredWriteW(&Eintrag, 0);
    }
};
using TStandardSpeicher = TWindowsSpeicher;
#else
// Without a password store the password is asked for at every sync and kept nowhere.
class TOhneSpeicher : public TPasswortSpeicher {
public:
    std::optional<QString> Lesen(const QString &) override { return std::nullopt; }
    bool Schreiben(const QString &, const QString &) override { return false; }
};
using TStandardSpeicher = TOhneSpeicher;
#endif

// Returns the owning pointer itself by reference, so that SetPasswortSpeicher can exchange it.
std::unique_ptr<TPasswortSpeicher> &Aktuell() {
    static std::unique_ptr<TPasswortSpeicher> Speicher = std::make_unique<TStandardSpeicher>();
    return Speicher;
}

} // namespace

TPasswortSpeicher &PasswortSpeicher() {
    return *Aktuell();
}

std::unique_ptr<TPasswortSpeicher>
SetPasswortSpeicher(std::unique_ptr<TPasswortSpeicher> ASpeicher) {
    // After the swap ASpeicher holds the former store, which passes to the caller. References
    // taken from PasswortSpeicher() earlier last only as long as that object. The new store must
    // not be null, since PasswortSpeicher() dereferences it.
    std::swap(Aktuell(), ASpeicher);
    return ASpeicher;
}
