/*
 * Runs the tests under one QCoreApplication and returns their result.
 */
#include "TestRegister.h"

#include <QCoreApplication>

int main(int argc, char *argv[]) {
    QCoreApplication App(argc, argv);
    return AlleTestsAusfuehren(argc, argv);
}
