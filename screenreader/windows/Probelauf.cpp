// A trial run on a real Windows machine: reports which screen reader the front finds and hands it
// a short text, without the rest of the program.

#include "ScreenReaderFront.h"

#include <ole2.h>

#include <cstdio>
#include <string>

namespace {

int Probelauf() {
    TScreenReaderFront Front;
    Front.Load();
    const std::u16string Name = Front.DetectScreenReader();
    if (Name.empty()) {
        std::puts("Kein Screenreader gefunden.");
        return 0;
    }
    std::printf("Gefunden: %s\n", std::string(Name.begin(), Name.end()).c_str());
    const bool Ausgegeben = Front.Output(u"Zettelwerk Probelauf", false);
    std::printf("Ausgabe %s.\n", Ausgegeben ? "angenommen" : "abgelehnt");
    return Ausgegeben ? 0 : 1;
}

} // namespace

int main() {
    // The program's GUI thread is in OLE's single-threaded apartment before the front loads. A
    // thread without COM would let the front's multithreaded start win, and JAWS's object, which
    // lives in an apartment, could then not be reached from here.
    const bool OleS = SUCCEEDED(OleInitialize(nullptr));
    const int Ergebnis = Probelauf();
    if (OleS)
        OleUninitialize();
    return Ergebnis;
}
