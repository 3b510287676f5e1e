// A trial run on a real Windows machine: reports which screen reader the front finds and hands it
// a short text, without the rest of the program.

#include "ScreenReaderFront.h"

#include <cstdio>
#include <string>

int main() {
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
