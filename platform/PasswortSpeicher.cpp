#include "PasswortSpeicher.h"

#ifdef ZW_MIT_KEYCHAIN
#include <qt6keychain/keychain.h>

#include <QEventLoop>
#endif

namespace {

#ifdef ZW_MIT_KEYCHAIN
const QString Dienst = QStringLiteral("Zettelwerk CardDAV");

// Runs a job of QtKeychain to its end; the store may ask the user to unlock it meanwhile.
bool Ausfuehren(QKeychain::Job &AJob) {
    AJob.setAutoDelete(false);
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
#else
// Without a password store the password is asked for at every sync and kept nowhere.
class TOhneSpeicher : public TPasswortSpeicher {
public:
    std::optional<QString> Lesen(const QString &) override { return std::nullopt; }
    bool Schreiben(const QString &, const QString &) override { return false; }
};
using TStandardSpeicher = TOhneSpeicher;
#endif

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
    std::swap(Aktuell(), ASpeicher);
    return ASpeicher;
}
