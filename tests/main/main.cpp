#include "TestRegister.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char *argv[]) {
    QStandardPaths::setTestModeEnabled(true);
#ifdef ZW_BILDSCHIRM
    // What fits at large fonts depends on the screen: the executable that checks it brings its own,
    // so that it finds the same when started by hand as under CTest. ZW_BILDSCHIRM names another.
    const QByteArray Bildschirm = qEnvironmentVariableIsSet("ZW_BILDSCHIRM")
                                      ? qgetenv("ZW_BILDSCHIRM")
                                      : QByteArray(ZW_BILDSCHIRM);
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + Bildschirm);
#endif
    QApplication App(argc, argv);
    return AlleTestsAusfuehren(argc, argv);
}
