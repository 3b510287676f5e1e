#include "TestRegister.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char *argv[]) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication App(argc, argv);
    return AlleTestsAusfuehren(argc, argv);
}
