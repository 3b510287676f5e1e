#pragma once
// Measuring for windows that lay themselves out from the program font.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The height a control of AControl's kind needs for one line of text in AFont: the font's line
// height plus an allowance for the kind (edit 8, button 12, status bar 6, radio group 8,
// check box 8, anything else 0).
int GetControlHeight(const QFont &AFont, const QWidget *AControl);
// The width of AText followed by one blank, drawn in AFont.
int GetTextWidth(const QFont &AFont, const QString &AText);

// Gives a window's controls the program font and the background colour: text controls (labels,
// edits, lists, check boxes, radio groups, status bars, text areas) take the whole font with its
// text colour and show the background colour; buttons take only face, size and style; the window
// itself and everything else keep the system's look. Text is never drawn in the background's own
// colour: then it is black or white, whichever stands out more. Only the window's own controls
// change, not those of the dialogs it owns.
// Text in the colour of its background cannot be read: then it is drawn in black or white,
// whichever stands out more from the background; any other colour stays.
QColor LesbareTextFarbe(const QColor &ATextFarbe, const QColor &AHintergrund);

void SchriftUndFarbeZuweisen(QWidget *AFenster, const QFont &AFont, const QColor &ATextFarbe,
                             const QColor &AHintergrund);

// Makes the face, size and style of AFont the application's font, so that the menu bar, menus,
// message boxes and the standard dialogs follow the program font as well; the boxes of check
// boxes and radio buttons grow with the font.
void ProgrammSchriftSetzen(const QFont &AFont);

// Places a dialog on the middle of its screen (task bar included), one pixel up and left, but
// inside the work area: a task bar moves it aside, and a dialog larger than the work area starts
// at its corner.
void DialogPlatzieren(QWidget *ADialog);
