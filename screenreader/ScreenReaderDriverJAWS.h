#pragma once
// JAWS, reached through its COM automation object.

#include "ScreenReaderDriver.h"
#include "ScreenReaderPlatform.h"

#include <memory>

class TScreenReaderDriverJAWS final : public TScreenReaderDriver {
public:
    TScreenReaderDriverJAWS(std::u16string AScreenReaderName, bool ASpeech, bool ABraille,
                            TScreenReaderPlatform &APlattform);
    ~TScreenReaderDriverJAWS() override;

    bool Speak(const std::u16string &S, bool Interrupt) override;
    bool Braille(const std::u16string &S) override;
    bool IsSpeaking() override { return false; }
    bool Silence() override;
    // Connects on the first check that finds JAWS's window and lets go on the first that misses it.
    bool IsActive() override;
    bool Output(const std::u16string &S, bool Interrupt) override {
        return TScreenReaderDriver::Output(S, Interrupt);
    }

private:
    void CreateController();
    void FreeController();
    bool IsJawsRunning();

    TScreenReaderPlatform &FPlattform;
    std::unique_ptr<TJawsApi> Controller;
    bool FComS = false;
};
