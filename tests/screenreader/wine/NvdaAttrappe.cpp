// Stands in for NVDA's controller client library: the four entry points with the calling
// convention and names of the real one. Every call is written to the transcript; each returns 0
// unless the test sets ZW_NVDA_<entry point> to another status.

#include "Protokoll.h"

#include <cstdint>

#define EINSTIEG extern "C" __declspec(dllexport) std::uint32_t __stdcall

EINSTIEG nvdaController_testIfRunning() {
    Protokoll("NVDA testIfRunning");
    return static_cast<std::uint32_t>(Vorgabe("ZW_NVDA_testIfRunning", 0));
}

EINSTIEG nvdaController_speakText(const wchar_t *AText) {
    Protokoll("NVDA speakText " + Utf8(AText));
    return static_cast<std::uint32_t>(Vorgabe("ZW_NVDA_speakText", 0));
}

EINSTIEG nvdaController_brailleMessage(const wchar_t *AText) {
    Protokoll("NVDA brailleMessage " + Utf8(AText));
    return static_cast<std::uint32_t>(Vorgabe("ZW_NVDA_brailleMessage", 0));
}

EINSTIEG nvdaController_cancelSpeech() {
    Protokoll("NVDA cancelSpeech");
    return static_cast<std::uint32_t>(Vorgabe("ZW_NVDA_cancelSpeech", 0));
}
