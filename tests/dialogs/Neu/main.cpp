#include "TestRegister.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    // The offscreen screen is 800 x 600 unless configured, too small for the dialog in a large
    // font; these tests give it a common desktop size.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + ZW_BILDSCHIRM);
    QApplication App(argc, argv);
    return AlleTestsAusfuehren(argc, argv);
}
