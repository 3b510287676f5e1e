#include "Utils.h"

#include <QApplication>
#include <QWidget>

bool TitelEndetMit(const QString &ATitel, const QString &AText) {
    const QString Titel = ATitel.left(260);
    if (Titel.isEmpty() || AText.isEmpty())
        return false;
    const qsizetype Pos = Titel.indexOf(AText);
    return Pos >= 0 && Pos == Titel.size() - AText.size();
}

QWidget *FindWindowByTitleEnd(const QString &AText) {
    for (QWidget *Fenster : QApplication::topLevelWidgets())
        if (Fenster->isWindow() && TitelEndetMit(Fenster->windowTitle(), AText))
            return Fenster;
    return nullptr;
}

bool ActivateWindow(QWidget *AWindow) {
    if (!AWindow)
        return false;
    if (AWindow->isMinimized())
        AWindow->showNormal();
    AWindow->raise();
    AWindow->activateWindow();
    return AWindow->isActiveWindow();
}

void ActivateVisibleForms(QWidget *AMainWindow) {
    ActivateWindow(AMainWindow);
    for (QWidget *Fenster : QApplication::topLevelWidgets())
        if (Fenster != AMainWindow && Fenster->isVisible() && !Fenster->isModal() &&
            Fenster->isWindow())
            ActivateWindow(Fenster);
    ActivateWindow(QApplication::activeModalWidget());
}
