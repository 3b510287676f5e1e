#pragma once
// What the program asks of any screen reader: speak, braille, stop, and whether it is running.

#include <string>
#include <utility>

class TScreenReaderDriver {
public:
    virtual ~TScreenReaderDriver() = default;
    TScreenReaderDriver(const TScreenReaderDriver &) = delete;
    TScreenReaderDriver &operator=(const TScreenReaderDriver &) = delete;

    const std::u16string &Name() const { return FName; }
    bool HasSpeech() const { return FHasSpeech; }
    bool HasBraille() const { return FHasBraille; }

    // Speaks S, cutting off the speech in progress first with Interrupt; true when accepted.
    virtual bool Speak(const std::u16string &S, bool Interrupt) = 0;
    // Shows S on the braille display; true when accepted.
    virtual bool Braille(const std::u16string &S) = 0;
    virtual bool IsSpeaking() = 0;
    // Stops the speech in progress; true when accepted.
    virtual bool Silence() = 0;
    // Whether the screen reader runs and can be reached now; may connect or disconnect.
    virtual bool IsActive() = 0;
    // Speaks and brailles S. The usual rule is defined here for drivers to call: Speak, then
    // Braille, always both; true when either was accepted.
    virtual bool Output(const std::u16string &S, bool Interrupt) = 0;

protected:
    TScreenReaderDriver(std::u16string AName, bool ASpeech, bool ABraille)
        : FName(std::move(AName)), FHasSpeech(ASpeech), FHasBraille(ABraille) {}

private:
    const std::u16string FName;
    const bool FHasSpeech;
    const bool FHasBraille;
};
