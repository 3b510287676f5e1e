/*
 * Reaches NVDA through function pointers that the constructor looks up by name in the client
 * library. If the library or a function is missing, the pointer stays null and the method that
 * needs it returns false. The library stays loaded until the destructor, because the pointers lead
 * into its code.
 */
#include "ScreenReaderDriverNVDA.h"

TScreenReaderDriverNVDA::TScreenReaderDriverNVDA(std::u16string AScreenReaderName, bool ASpeech,
                                                 bool ABraille, TScreenReaderPlatform &APlattform)
    : TScreenReaderDriver(std::move(AScreenReaderName), ASpeech, ABraille), FPlattform(APlattform),
      Controller(APlattform.BibliothekLaden(u"nvdaControllerClient32.dll")) {
    if (Controller == 0)
        return;
    // Einstieg uses both FPlattform and Controller, so the lookups can only follow a successful
    // load.
    nvdaController_speakText = Einstieg<TnvdaController_speakText>("nvdaController_speakText");
    nvdaController_brailleMessage =
        Einstieg<TnvdaController_brailleMessage>("nvdaController_brailleMessage");
    nvdaController_cancelSpeech =
        Einstieg<TnvdaController_cancelSpeech>("nvdaController_cancelSpeech");
    nvdaController_testIfRunning =
        Einstieg<TnvdaController_testIfRunning>("nvdaController_testIfRunning");
}

TScreenReaderDriverNVDA::~TScreenReaderDriverNVDA() {
    if (Controller != 0)
        FPlattform.BibliothekFreigeben(Controller);
}

bool TScreenReaderDriverNVDA::IsActive() {
    // The window check comes first: it is cheap and spares a call into NVDA when it is not there.
    return nvdaController_testIfRunning != nullptr &&
           FPlattform.FensterVorhanden(u"wxWindowClassNR", u"NVDA") &&
           nvdaController_testIfRunning() == 0;
}

bool TScreenReaderDriverNVDA::Speak(const std::u16string &S, bool Interrupt) {
    // Cancelling comes before the test for empty text: an empty S with Interrupt still stops the
    // speech, although the result is then false.
    if (Interrupt && !Silence())
        return false;
    return !S.empty() && nvdaController_speakText != nullptr &&
           nvdaController_speakText(S.c_str()) == 0;
}

bool TScreenReaderDriverNVDA::Braille(const std::u16string &S) {
    return !S.empty() && nvdaController_brailleMessage != nullptr &&
           nvdaController_brailleMessage(S.c_str()) == 0;
}

bool TScreenReaderDriverNVDA::Silence() {
    return nvdaController_cancelSpeech != nullptr && nvdaController_cancelSpeech() == 0;
}
