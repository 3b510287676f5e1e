#pragma once
// Runs a dialog modally in a test: once it is active, AAktion runs in its loop (and should close
// it). A dialog still open after ten seconds is cancelled and the test fails. Both timers belong
// to the dialog and go with this call, so none answers a later dialog.

#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

inline int ModalAusfuehren(QDialog &ADialog, const std::function<void()> &AAktion) {
    auto *Start = new QTimer(&ADialog);
    Start->setSingleShot(true);
    QObject::connect(Start, &QTimer::timeout, &ADialog, [&ADialog, &AAktion] {
        if (QTest::qWaitForWindowActive(&ADialog))
            AAktion();
    });
    auto *Notbremse = new QTimer(&ADialog);
    Notbremse->setSingleShot(true);
    bool Abgelaufen = false;
    QObject::connect(Notbremse, &QTimer::timeout, &ADialog, [&ADialog, &Abgelaufen] {
        Abgelaufen = true;
        ADialog.reject();
    });
    Start->start(0);
    Notbremse->start(10000);
    const int Ergebnis = ADialog.exec();
    delete Start;
    delete Notbremse;
    if (Abgelaufen)
        QTest::qFail("the dialog was still open after ten seconds", __FILE__, __LINE__);
    return Ergebnis;
}
