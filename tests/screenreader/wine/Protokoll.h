#pragma once
// One line of the shared transcript that the Wine test reads: the stand-ins for JAWS and NVDA and
// the test program all append to the file named by ZW_PROTOKOLL, in the order things happen.

#include <windows.h>

#include <cstdlib>
#include <string>

// The UTF-8 form of a Windows text, as the test compares it.
inline std::string Utf8(const wchar_t *AText) {
    const int Laenge = WideCharToMultiByte(CP_UTF8, 0, AText, -1, nullptr, 0, nullptr, nullptr);
    if (Laenge <= 1)
        return {};
    std::string Ergebnis(static_cast<std::size_t>(Laenge), '\0');
    WideCharToMultiByte(CP_UTF8, 0, AText, -1, Ergebnis.data(), Laenge, nullptr, nullptr);
    Ergebnis.pop_back();
    return Ergebnis;
}

inline void Protokoll(const std::string &AZeile) {
    wchar_t Pfad[MAX_PATH];
    const DWORD Laenge = GetEnvironmentVariableW(L"ZW_PROTOKOLL", Pfad, MAX_PATH);
    if (Laenge == 0 || Laenge >= MAX_PATH)
        return;
    const HANDLE Datei = CreateFileW(Pfad, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Datei == INVALID_HANDLE_VALUE)
        return;
    const std::string Zeile = AZeile + "\n";
    DWORD Geschrieben = 0;
    WriteFile(Datei, Zeile.data(), static_cast<DWORD>(Zeile.size()), &Geschrieben, nullptr);
    CloseHandle(Datei);
}

// A number the test sets in the environment to make a stand-in fail, or the fallback.
inline long Vorgabe(const char *AName, long AStandard) {
    char Wert[64];
    const DWORD Laenge = GetEnvironmentVariableA(AName, Wert, sizeof Wert);
    if (Laenge == 0 || Laenge >= sizeof Wert)
        return AStandard;
    return std::strtol(Wert, nullptr, 10);
}
