/*
 * Answers a driver's platform calls from public fields that a test sets, and logs nearly all of
 * them as text in Protokoll. JAWS is played by an object that holds a reference to the platform,
 * NVDA by plain functions that find the platform through the static Aktiv. The platform must
 * therefore outlive the JAWS object and the driver using it. The fields are read at the moment of
 * each call, so a test can change an answer midway.
 */
#include "FakePlatform.h"

#include "ScreenReaderDriverNVDA.h"

TFakePlatform *TFakePlatform::Aktiv = nullptr;

namespace {

constexpr std::uintptr_t NvdaHandle = 0x4E56;

QString Text(const std::u16string &S) {
    return QString::fromStdU16String(S);
}

// Taking the entry point as the driver's own type makes the compiler check the signature.
template <typename TEinstieg> void *Adresse(TEinstieg AEinstieg) {
    // The cast accepts any function pointer, so callers must name TEinstieg explicitly; if it were
    // deduced, nothing would be checked.
    return reinterpret_cast<void *>(AEinstieg);
}

class TFakeJaws final : public TJawsApi {
public:
    explicit TFakeJaws(TFakePlatform &APlattform) : FPlattform(APlattform) {}
    // Logged on destruction, so tests can see that the object goes before COM is ended.
    ~TFakeJaws() override { FPlattform.Protokoll << "JAWS freigegeben"; }

    std::int32_t SayString(const std::u16string &S, std::int16_t Flush,
                           std::int16_t &Ergebnis) override {
        FPlattform.Protokoll << QString("JAWS SayString %1 %2").arg(Text(S)).arg(Flush);
        // Filled in whatever the status is, so a call can succeed with 0 and still report that
        // nothing was spoken.
        Ergebnis = FPlattform.JawsGesprochen;
        return FPlattform.JawsSprechStatus;
    }
    std::int32_t StopSpeech() override {
        FPlattform.Protokoll << "JAWS StopSpeech";
        return FPlattform.JawsStopStatus;
    }
    std::int32_t RunFunction(const std::u16string &Aufruf, std::int16_t &Ergebnis) override {
        FPlattform.Protokoll << "JAWS RunFunction " + Text(Aufruf);
        Ergebnis = FPlattform.JawsAusgefuehrt;
        return FPlattform.JawsBrailleStatus;
    }

private:
    TFakePlatform &FPlattform;
};

// The NVDA functions carry no context argument, hence the detour through Aktiv, which must not be
// null when they are called.
std::uint32_t ZW_STDCALL SpeakText(const char16_t *S) {
    TFakePlatform::Aktiv->Protokoll << "NVDA speakText " + QString::fromUtf16(S);
    return TFakePlatform::Aktiv->NvdaSprechStatus;
}
std::uint32_t ZW_STDCALL BrailleMessage(const char16_t *S) {
    TFakePlatform::Aktiv->Protokoll << "NVDA brailleMessage " + QString::fromUtf16(S);
    return TFakePlatform::Aktiv->NvdaBrailleStatus;
}
std::uint32_t ZW_STDCALL CancelSpeech() {
    TFakePlatform::Aktiv->Protokoll << "NVDA cancelSpeech";
    return TFakePlatform::Aktiv->NvdaAbbruchStatus;
}
std::uint32_t ZW_STDCALL TestIfRunning() {
    TFakePlatform::Aktiv->Protokoll << "NVDA testIfRunning";
    return TFakePlatform::Aktiv->NvdaLaeuftStatus;
}

} // namespace

TFakePlatform::TFakePlatform() {
    Aktiv = this;
}
TFakePlatform::~TFakePlatform() {
    Aktiv = nullptr;
}

bool TFakePlatform::FensterVorhanden(const std::u16string &AKlasse,
                                     const std::optional<std::u16string> &ATitel) {
    Protokoll << "Fenster " + Text(AKlasse) + (ATitel ? "/" + Text(*ATitel) : QString());
    // Runs before the search, so a window closed here is already missing from this answer; the log
    // entry stays even if the hook throws.
    if (VorFensterSuche)
        VorFensterSuche();
    for (const auto &[Klasse, Titel] : Fenster)
        if (Klasse == AKlasse && (!ATitel || Titel == *ATitel))
            return true;
    return false;
}

TComErgebnis TFakePlatform::ComInitialisieren(TComModus AModus) {
    Protokoll << (AModus == TComModus::Apartment ? "COM STA" : "COM MTA");
    // SchonInitialisiert counts too, because COM wants an end for that answer as well; only a
    // failed call needs none.
    if (ComAntwort != TComErgebnis::Fehlgeschlagen)
        ++ComStand;
    return ComAntwort;
}

void TFakePlatform::ComBeenden() {
    Protokoll << "COM Ende";
    // There is no floor: an end without a beginning leaves -1, which a check of ComStand reveals.
    --ComStand;
}

std::unique_ptr<TJawsApi> TFakePlatform::JawsApiErzeugen() {
    Protokoll << "JAWS erzeugen";
    if (!JawsInstalliert)
        return nullptr;
    return std::make_unique<TFakeJaws>(*this);
}

std::uintptr_t TFakePlatform::BibliothekLaden(const std::u16string &AName) {
    Protokoll << "Laden " + Text(AName);
    return NvdaInstalliert && AName == u"nvdaControllerClient32.dll" ? NvdaHandle : 0;
}

void *TFakePlatform::EinstiegSuchen(std::uintptr_t ABibliothek, const char *AName) {
    const std::string Name = AName;
    // Lookups are not logged, and a name listed in NvdaFehlendeEinstiege is treated like an
    // unknown one.
    if (ABibliothek != NvdaHandle || NvdaFehlendeEinstiege.count(Name))
        return nullptr;
    if (Name == "nvdaController_speakText")
        return Adresse<TnvdaController_speakText>(&SpeakText);
    if (Name == "nvdaController_brailleMessage")
        return Adresse<TnvdaController_brailleMessage>(&BrailleMessage);
    if (Name == "nvdaController_cancelSpeech")
        return Adresse<TnvdaController_cancelSpeech>(&CancelSpeech);
    if (Name == "nvdaController_testIfRunning")
        return Adresse<TnvdaController_testIfRunning>(&TestIfRunning);
    return nullptr;
}

void TFakePlatform::BibliothekFreigeben(std::uintptr_t ABibliothek) {
    Protokoll << (ABibliothek == NvdaHandle ? "NVDA freigegeben" : "Fremdes freigegeben");
}
