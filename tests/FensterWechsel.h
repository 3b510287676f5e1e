#pragma once
// Another window opens over AFenster and closes again, as a message box does: true once
// AFenster is the active window again.

#include <QDialog>
#include <QTest>

inline bool AnderesFensterDazwischen(QWidget *AFenster) {
    QDialog Box(AFenster);
    Box.show();
    if (!QTest::qWaitForWindowActive(&Box))
        return false;
    Box.close();
    return QTest::qWaitForWindowActive(AFenster);
}
