#pragma once
// Measuring for windows that lay themselves out from the program font.

#include <QFont>
#include <QString>

class QWidget;

// The height a control of AControl's kind needs for one line of text in AFont: the font's line
// height plus an allowance for the kind (edit 8, button 12, status bar 6, radio group 8,
// check box 8, anything else 0).
int GetControlHeight(const QFont &AFont, const QWidget *AControl);
// The width of AText followed by one blank, drawn in AFont.
int GetTextWidth(const QFont &AFont, const QString &AText);
