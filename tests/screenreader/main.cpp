#include "TestRegister.h"

// The screen reader library needs no Qt, so its tests run without an application object.
int main(int argc, char *argv[]) {
    return AlleTestsAusfuehren(argc, argv);
}
