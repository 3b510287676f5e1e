#pragma once
// The message boxes that the main window's commands show most.

#include <QString>

class QWidget;

// An error box with one OK button.
void Fehler(QWidget *AOwner, const QString &AText);
// An information box with one OK button.
void Information(QWidget *AOwner, const QString &AText);
// AText with its "%1" replaced by APfad in the platform's own separators.
QString MitPfad(const char *AText, const QString &APfad);
