#pragma once
// The program's one way to speak and braille: finds the running screen reader on every call
// (JAWS before NVDA) and passes the call on to its driver. Nothing reaches the user when none runs.

#include "ScreenReaderDriver.h"
#include "ScreenReaderPlatform.h"

#include <array>
#include <memory>
#include <string>

class TScreenReaderFront {
public:
    explicit TScreenReaderFront(TScreenReaderPlatform &APlattform = ScreenReaderPlatform());
    ~TScreenReaderFront();
    TScreenReaderFront(const TScreenReaderFront &) = delete;
    TScreenReaderFront &operator=(const TScreenReaderFront &) = delete;

    void Load();
    void Unload();
    bool IsLoaded() const { return FIsLoaded; }

    // The name of the running screen reader, or empty. Errors while asking are swallowed.
    std::u16string DetectScreenReader();
    bool HasSpeech();
    bool HasBraille();
    bool Output(const std::u16string &S, bool Interrupt);
    bool Speak(const std::u16string &S, bool Interrupt);
    bool Braille(const std::u16string &S);
    bool IsSpeaking();
    bool Silence();
    bool Stop() { return Silence(); }

private:
    // Detects, then asks the current driver; false when no screen reader runs.
    template <typename TFrage> bool Erfragen(TFrage AFrage) {
        return !DetectScreenReader().empty() && AFrage(*CurrentSRD);
    }
    template <typename TAufruf> bool Weitergeben(const std::u16string &S, TAufruf AAufruf) {
        return !S.empty() && Erfragen(AAufruf);
    }

    TScreenReaderPlatform &FPlattform;
    bool FIsLoaded = false;
    bool FComS = false;
    std::array<std::unique_ptr<TScreenReaderDriver>, 2> List;
    TScreenReaderDriver *CurrentSRD = nullptr;
};

// The front for the whole run: the main window creates and loads it, and frees it at its end.
extern std::unique_ptr<TScreenReaderFront> GlobalScreenReaderFront;
