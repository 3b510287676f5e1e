#pragma once
// Small helpers shared by the windows.

#include <QString>

class QWidget;

// True when AText occurs in ATitel and its first occurrence ends exactly at the title's end.
bool TitelEndetMit(const QString &ATitel, const QString &AText);
// The first of the program's top-level windows, in stacking order, whose title ends with AText
// (windows with an empty title are skipped); nullptr when there is none.
QWidget *FindWindowByTitleEnd(const QString &AText);
// Restores a window if minimised and brings it to the front; true when it is then active.
bool ActivateWindow(QWidget *AWindow);
// Brings the program's visible windows to the front, the main window first and an open
// modal dialog last, so that it ends up foremost.
void ActivateVisibleForms(QWidget *AMainWindow);
