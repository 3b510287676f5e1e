#pragma once
// Small helpers shared by the windows.

#include <QColor>
#include <QString>

class QWidget;

// A caption without its accelerator marks: every "&" removed.
QString StripAmpersand(QString AText);

// A count as the user reads it: the digits with a "." before each group of three, counted from
// the right (1.234).
QString Gruppiert(int AZahl);

// Makes an existing file writable for its owner, so that it can be replaced; nothing happens
// when there is no file.
void SchreibschutzAufheben(const QString &APfad);
// The user's folder for temporary files, with a trailing separator.
QString GetTempDir();

// Restores a window if minimised and brings it to the front; true when it is then active.
bool ActivateWindow(QWidget *AWindow);
// Brings the program's visible windows to the front, the main window first and an open
// modal dialog last, so that it ends up foremost.
void ActivateVisibleForms(QWidget *AMainWindow);

// Colours as the settings and colour tables store them: red in the low byte, green in the middle,
// blue in the high byte; a high byte of FF names a system colour, read as the window text colour.
constexpr quint32 FensterTextFarbe = 0xFF000008u;
QColor FarbeAusWert(quint32 AWert);
quint32 WertAusFarbe(const QColor &AFarbe);
