#include "TestRegister.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char *argv[]) {
    // The settings store of the tests lives in Qt's test folders and never touches the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication App(argc, argv);
    return AlleTestsAusfuehren(argc, argv);
}
