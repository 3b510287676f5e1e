#pragma once
// NVDA, reached through its controller client library, loaded at run time.

#include "ScreenReaderDriver.h"
#include "ScreenReaderPlatform.h"

#include <cstdint>

#ifdef _WIN32
#define ZW_STDCALL __stdcall
#else
#define ZW_STDCALL
#endif

// The library's entry points; each returns 0 on success.
using TnvdaController_speakText = std::uint32_t(ZW_STDCALL *)(const char16_t *);
using TnvdaController_brailleMessage = std::uint32_t(ZW_STDCALL *)(const char16_t *);
using TnvdaController_cancelSpeech = std::uint32_t(ZW_STDCALL *)();
using TnvdaController_testIfRunning = std::uint32_t(ZW_STDCALL *)();

class TScreenReaderDriverNVDA final : public TScreenReaderDriver {
public:
    // Loads the library once for the whole life of the driver.
    TScreenReaderDriverNVDA(std::u16string AScreenReaderName, bool ASpeech, bool ABraille,
                            TScreenReaderPlatform &APlattform);
    ~TScreenReaderDriverNVDA() override;

    // With Interrupt, nothing is spoken unless the speech in progress could be cancelled.
    bool Speak(const std::u16string &S, bool Interrupt) override;
    bool Braille(const std::u16string &S) override;
    bool IsSpeaking() override { return false; }
    bool Silence() override;
    bool IsActive() override;
    bool Output(const std::u16string &S, bool Interrupt) override {
        return TScreenReaderDriver::Output(S, Interrupt);
    }

private:
    template <typename TEinstieg> TEinstieg Einstieg(const char *AName) {
        return reinterpret_cast<TEinstieg>(FPlattform.EinstiegSuchen(Controller, AName));
    }

    TScreenReaderPlatform &FPlattform;
    std::uintptr_t Controller = 0;
    TnvdaController_speakText nvdaController_speakText = nullptr;
    TnvdaController_brailleMessage nvdaController_brailleMessage = nullptr;
    TnvdaController_cancelSpeech nvdaController_cancelSpeech = nullptr;
    TnvdaController_testIfRunning nvdaController_testIfRunning = nullptr;
};
