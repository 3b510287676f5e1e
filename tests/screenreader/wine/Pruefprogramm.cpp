// Drives the screen reader front on Windows step by step, as its arguments say, and writes each
// step and its result to the transcript. It opens and closes the main windows that the drivers
// look for itself, so one run can see a screen reader start and stop. Steps:
//   fenster:JAWS, fenster:NVDA   open that screen reader's main window; zu:JAWS, zu:NVDA close it
//   laden                         Load the front
//   erkennen                      DetectScreenReader
//   ausgabe:TEXT, sprechen:TEXT   Output without, Speak with interruption
//   stille                        Silence
//   lauf:PROGRAMM                 run another program and wait for it to end

#include "Protokoll.h"

#include "ScreenReaderFront.h"

#include <ole2.h>

#include <map>
#include <string>

namespace {

struct TFensterArt {
    const wchar_t *Klasse;
    const wchar_t *Titel;
};

const std::map<std::wstring, TFensterArt> FensterArten = {
    {L"JAWS", {L"JFWUI2", L"JAWS"}},
    {L"NVDA", {L"wxWindowClassNR", L"NVDA"}},
};

std::u16string Text16(const std::wstring &S) {
    return std::u16string(S.begin(), S.end());
}

std::string WahrFalsch(bool AWert) {
    return AWert ? "wahr" : "falsch";
}

// Runs the messages of the windows while waiting, so that a program that sends to every window
// is not held up by this one.
DWORD ProgrammAbwarten(const std::wstring &AProgramm) {
    STARTUPINFOW Start{};
    Start.cb = sizeof Start;
    PROCESS_INFORMATION Prozess{};
    std::wstring Befehl = L"\"" + AProgramm + L"\"";
    if (!CreateProcessW(nullptr, Befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &Start, &Prozess))
        return GetLastError();
    CloseHandle(Prozess.hThread);
    const ULONGLONG Ende = GetTickCount64() + 600000;
    while (MsgWaitForMultipleObjects(1, &Prozess.hProcess, FALSE, 1000, QS_ALLINPUT) !=
               WAIT_OBJECT_0 &&
           GetTickCount64() < Ende) {
        MSG Nachricht;
        while (PeekMessageW(&Nachricht, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&Nachricht);
    }
    DWORD Code = STILL_ACTIVE;
    GetExitCodeProcess(Prozess.hProcess, &Code);
    if (Code == STILL_ACTIVE)
        TerminateProcess(Prozess.hProcess, 1);
    CloseHandle(Prozess.hProcess);
    return Code;
}

class TPruefung {
public:
    bool Schritt(const std::wstring &AArg) {
        Protokoll("> " + Utf8(AArg.c_str()));
        const auto Trenner = AArg.find(L':');
        const std::wstring Befehl = AArg.substr(0, Trenner);
        const std::wstring Wert = Trenner == std::wstring::npos ? L"" : AArg.substr(Trenner + 1);
        if (Befehl == L"laden") {
            FFront.Load();
        } else if (Befehl == L"erkennen") {
            const std::u16string Name = FFront.DetectScreenReader();
            Protokoll("erkannt: " +
                      (Name.empty() ? "(keiner)" : std::string(Name.begin(), Name.end())));
        } else if (Befehl == L"ausgabe") {
            Protokoll("ergebnis: " + WahrFalsch(FFront.Output(Text16(Wert), false)));
        } else if (Befehl == L"sprechen") {
            Protokoll("ergebnis: " + WahrFalsch(FFront.Speak(Text16(Wert), true)));
        } else if (Befehl == L"stille") {
            Protokoll("ergebnis: " + WahrFalsch(FFront.Silence()));
        } else if (Befehl == L"fenster" && FensterArten.contains(Wert)) {
            return FensterOeffnen(Wert);
        } else if (Befehl == L"zu" && FFenster.contains(Wert)) {
            DestroyWindow(FFenster[Wert]);
            FFenster.erase(Wert);
        } else if (Befehl == L"lauf") {
            Protokoll("beendet mit " + std::to_string(ProgrammAbwarten(Wert)));
        } else {
            Protokoll("unbekannter Schritt");
            return false;
        }
        return true;
    }

private:
    bool FensterOeffnen(const std::wstring &AArt) {
        const TFensterArt &Art = FensterArten.at(AArt);
        WNDCLASSW Klasse{};
        Klasse.lpfnWndProc = DefWindowProcW;
        Klasse.hInstance = GetModuleHandleW(nullptr);
        Klasse.lpszClassName = Art.Klasse;
        RegisterClassW(&Klasse);
        const HWND Fenster = CreateWindowExW(0, Art.Klasse, Art.Titel, WS_OVERLAPPEDWINDOW, 0, 0,
                                             100, 100, nullptr, nullptr, Klasse.hInstance, nullptr);
        if (!Fenster) {
            Protokoll("Fenster nicht erzeugt: " + std::to_string(GetLastError()));
            return false;
        }
        FFenster[AArt] = Fenster;
        return true;
    }

    TScreenReaderFront FFront;
    std::map<std::wstring, HWND> FFenster;
};

} // namespace

int wmain(int argc, wchar_t **argv) {
    // As on the program's GUI thread, OLE is there before the front loads.
    const bool OleS = SUCCEEDED(OleInitialize(nullptr));
    int Ergebnis = 0;
    {
        TPruefung Pruefung;
        for (int i = 1; i < argc && Ergebnis == 0; ++i)
            Ergebnis = Pruefung.Schritt(argv[i]) ? 0 : 2;
        Protokoll("> ende");
    }
    if (OleS)
        OleUninitialize();
    return Ergebnis;
}
