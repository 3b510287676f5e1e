/*
 * Calls speech and braille before joining the results, since || alone would skip Braille after a
 * successful Speak.
 */
#include "ScreenReaderDriver.h"

bool TScreenReaderDriver::Output(const std::u16string &S, bool Interrupt) {
    const bool Gesprochen = Speak(S, Interrupt);
    const bool Gezeigt = Braille(S);
    return Gesprochen || Gezeigt;
}
