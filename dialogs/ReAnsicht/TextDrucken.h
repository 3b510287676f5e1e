#pragma once
// Prints a plain text over the printer's whole printable area: lines wrap at the page width,
// a full page continues on the next, and a form feed starts a new page.

#include <QString>

class QColor;
class QFont;
class QPrinter;

// Prints AText in AFont and ATextFarbe on APrinter as it is set up (output, job title). A form
// feed at the very end of the text starts no empty page. False when the printer could not start.
bool TextDrucken(QPrinter &APrinter, const QString &AText, const QFont &AFont,
                 const QColor &ATextFarbe);
