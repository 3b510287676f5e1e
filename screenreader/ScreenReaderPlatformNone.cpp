#ifndef _WIN32

#include "ScreenReaderPlatform.h"

namespace {

// JAWS and NVDA exist only on Windows: no window of theirs is ever found, nothing can be loaded.
class TKeinePlattform final : public TScreenReaderPlatform {
public:
    bool FensterVorhanden(const std::u16string &, const std::optional<std::u16string> &) override {
        return false;
    }
    TComErgebnis ComInitialisieren(TComModus) override { return TComErgebnis::Fehlgeschlagen; }
    void ComBeenden() override {}
    std::unique_ptr<TJawsApi> JawsApiErzeugen() override { return nullptr; }
    std::uintptr_t BibliothekLaden(const std::u16string &) override { return 0; }
    void *EinstiegSuchen(std::uintptr_t, const char *) override { return nullptr; }
    void BibliothekFreigeben(std::uintptr_t) override {}
};

} // namespace

TScreenReaderPlatform &ScreenReaderPlatform() {
    static TKeinePlattform Plattform;
    return Plattform;
}

#endif
