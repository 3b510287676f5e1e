#include "ResConst.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[]) {
    QApplication App(argc, argv);
    QMainWindow Fenster;
    Fenster.setWindowTitle(KeinName + QStringLiteral(" - ") + ProgrammTitel);
    Fenster.show();
    return App.exec();
}
