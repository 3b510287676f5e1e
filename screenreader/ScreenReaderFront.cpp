/*
 * Owns one driver per screen reader and chooses between them anew for each request. Load creates
 * the drivers; after that, queries and output go through DetectScreenReader, which sets CurrentSRD
 * before the request is passed to it. Before Load and after Unload, detection returns an empty
 * name and requests return false.
 */
#include "ScreenReaderFront.h"

#include "ScreenReaderDriverJAWS.h"
#include "ScreenReaderDriverNVDA.h"

std::unique_ptr<TScreenReaderFront> GlobalScreenReaderFront;

TScreenReaderFront::TScreenReaderFront(TScreenReaderPlatform &APlattform)
    : FPlattform(APlattform) {}

TScreenReaderFront::~TScreenReaderFront() {
    Unload();
}

void TScreenReaderFront::Load() {
    switch (FPlattform.ComInitialisieren(TComModus::Multithreaded)) {
    case TComErgebnis::Initialisiert:
        FComS = true;
        break;
    case TComErgebnis::SchonInitialisiert:
        // COM was already initialised on this thread, so this extra success is given back at once
        // and FComS stays as it was; Unload then ends only what Load has kept.
        FPlattform.ComBeenden();
        break;
    case TComErgebnis::Fehlgeschlagen:
        break;
    }
    if (FIsLoaded)
        return;
    // The order in List is the order of preference, since detection stops at the first active
    // driver.
    List[0] = std::make_unique<TScreenReaderDriverJAWS>(u"JAWS", true, true, FPlattform);
    List[1] = std::make_unique<TScreenReaderDriverNVDA>(u"NVDA", true, true, FPlattform);
    CurrentSRD = nullptr;
    FIsLoaded = true;
}

void TScreenReaderFront::Unload() {
    if (!FIsLoaded)
        return;
    // The drivers go before COM is ended below, because the JAWS driver releases its COM object
    // and its own initialisation in its destructor.
    List[0].reset();
    List[1].reset();
    // CurrentSRD only points into List and would dangle once the drivers are gone.
    CurrentSRD = nullptr;
    FIsLoaded = false;
    if (FComS) {
        FPlattform.ComBeenden();
        FComS = false;
    }
}

std::u16string TScreenReaderFront::DetectScreenReader() {
    if (!FIsLoaded)
        return {};
    try {
        CurrentSRD = nullptr;
        for (const auto &Driver : List) {
            // Asking is not a plain query: the JAWS driver connects or disconnects in the process.
            if (Driver && Driver->IsActive()) {
                CurrentSRD = Driver.get();
                break;
            }
        }
        // Asked once more, so that a screen reader closing just now is not used.
        if (CurrentSRD && CurrentSRD->IsActive())
            return CurrentSRD->Name();
    } catch (...) {
        // A screen reader that fails while being asked counts as not running.
    }
    // Reached when no driver answered and after an exception alike, so that no half-made choice is
    // left behind.
    CurrentSRD = nullptr;
    return {};
}

// Here false can mean either that the driver lacks speech or that no screen reader was found.
bool TScreenReaderFront::HasSpeech() {
    return Erfragen([](TScreenReaderDriver &D) { return D.HasSpeech(); });
}

bool TScreenReaderFront::HasBraille() {
    return Erfragen([](TScreenReaderDriver &D) { return D.HasBraille(); });
}

bool TScreenReaderFront::IsSpeaking() {
    return Erfragen([](TScreenReaderDriver &D) { return D.IsSpeaking(); });
}

bool TScreenReaderFront::Silence() {
    return Erfragen([](TScreenReaderDriver &D) { return D.Silence(); });
}

// Empty text is turned away before detection, so even with Interrupt it does not stop the speech;
// Silence does that.
bool TScreenReaderFront::Output(const std::u16string &S, bool Interrupt) {
    return Weitergeben(S, [&](TScreenReaderDriver &D) { return D.Output(S, Interrupt); });
}

bool TScreenReaderFront::Speak(const std::u16string &S, bool Interrupt) {
    return Weitergeben(S, [&](TScreenReaderDriver &D) { return D.Speak(S, Interrupt); });
}

bool TScreenReaderFront::Braille(const std::u16string &S) {
    return Weitergeben(S, [&](TScreenReaderDriver &D) { return D.Braille(S); });
}
