#pragma once
// The font dialog: Qt's choice of face, style and size, and below it the colour of the text. On
// a screen too small for it at a large font, that part scrolls above the buttons.

#include "Plattform.h"

#include <QDialog>

class QComboBox;
class QFontDialog;
class QScrollArea;

class TSchriftDialog : public QDialog {
    Q_OBJECT
public:
    explicit TSchriftDialog(const TSchriftWahl &ASchrift, QWidget *AParent = nullptr);

    // The font and colour as chosen so far.
    TSchriftWahl Wahl() const;

    QFontDialog *Schrift = nullptr;
    QComboBox *Farbe = nullptr;

protected:
    void showEvent(QShowEvent *AEvent) override;

private:
    // Holds the font part and the colour; the buttons stay below it, always in view.
    QScrollArea *Rolle = nullptr;
};
