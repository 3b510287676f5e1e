#pragma once
// The font dialog: Qt's choice of face, style and size, and below it the colour of the text.

#include "Plattform.h"

#include <QDialog>

class QComboBox;
class QFontDialog;

class TSchriftDialog : public QDialog {
    Q_OBJECT
public:
    explicit TSchriftDialog(const TSchriftWahl &ASchrift, QWidget *AParent = nullptr);

    // The font and colour as chosen so far.
    TSchriftWahl Wahl() const;

    QFontDialog *Schrift = nullptr;
    QComboBox *Farbe = nullptr;
};
