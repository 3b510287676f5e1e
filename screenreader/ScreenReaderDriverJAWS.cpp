/*
 * Drives JAWS through an automation object that the constructor tries to create and IsActive then
 * keeps in step with the JAWS window. While the window is missing, IsActive drops the object
 * together with the COM initialisation; once it is back, it creates both again. Speak, Braille and
 * Silence never connect by themselves and return false without the object.
 */
#include "ScreenReaderDriverJAWS.h"

#include <algorithm>

namespace {
constexpr std::int16_t ComTrue = -1;
constexpr std::int16_t ComFalse = 0;

bool Erfolg(std::int32_t AStatus) {
    return AStatus >= 0;
}
} // namespace

TScreenReaderDriverJAWS::TScreenReaderDriverJAWS(std::u16string AScreenReaderName, bool ASpeech,
                                                 bool ABraille, TScreenReaderPlatform &APlattform)
    : TScreenReaderDriver(std::move(AScreenReaderName), ASpeech, ABraille), FPlattform(APlattform) {
    CreateController();
}

TScreenReaderDriverJAWS::~TScreenReaderDriverJAWS() {
    FreeController();
}

// Each half is attempted only while it is missing, so a repeated call neither initialises COM
// twice nor replaces a live object.
void TScreenReaderDriverJAWS::CreateController() {
    // A thread already in COM still counts: that success, too, must be ended once.
    if (!FComS)
        FComS = FPlattform.ComInitialisieren(TComModus::Apartment) != TComErgebnis::Fehlgeschlagen;
    if (!Controller)
        Controller = FPlattform.JawsApiErzeugen();
}

void TScreenReaderDriverJAWS::FreeController() {
    // The object must be released before COM is ended on the thread.
    Controller.reset();
    if (FComS) {
        FPlattform.ComBeenden();
        FComS = false;
    }
}

bool TScreenReaderDriverJAWS::IsJawsRunning() {
    return FPlattform.FensterVorhanden(u"JFWUI2", std::nullopt);
}

bool TScreenReaderDriverJAWS::IsActive() {
    if (!IsJawsRunning()) {
        FreeController();
        return false;
    }
    // A creation that failed earlier is tried again on each check while the window exists.
    if (!Controller)
        CreateController();
    return Controller != nullptr;
}

bool TScreenReaderDriverJAWS::Speak(const std::u16string &S, bool Interrupt) {
    if (S.empty() || !Controller)
        return false;
    std::int16_t Gesprochen = ComFalse;
    // The status only tells that the call went through; JAWS's own answer comes back in
    // Gesprochen, so both must succeed.
    return Erfolg(Controller->SayString(S, Interrupt ? ComTrue : ComFalse, Gesprochen)) &&
           Gesprochen == ComTrue;
}

bool TScreenReaderDriverJAWS::Braille(const std::u16string &S) {
    if (S.empty() || !Controller)
        return false;
    // The text becomes a string literal of JAWS's script language, which has no way to quote a
    // double quote inside one.
    std::u16string Text = S;
    // For example, say "hi" is sent as BrailleString("say 'hi'"), so the text cannot end the
    // literal early.
    std::replace(Text.begin(), Text.end(), u'"', u'\'');
    std::int16_t Ausgefuehrt = ComFalse;
    return Erfolg(Controller->RunFunction(u"BrailleString(\"" + Text + u"\")", Ausgefuehrt)) &&
           Ausgefuehrt == ComTrue;
}

bool TScreenReaderDriverJAWS::Silence() {
    return Controller && Erfolg(Controller->StopSpeech());
}
