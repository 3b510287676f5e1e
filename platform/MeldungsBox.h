#pragma once
// The message box of the program: Qt's own, except that a text taller than the screen's work area
// scrolls while the buttons stay on the screen.

#include <QMessageBox>

class QScrollArea;

class TMeldungsBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *AEvent) override;
    bool event(QEvent *AEvent) override;

private:
    // Where the box would be taller than the work area, its text goes into a scrolled area of
    // the height left over; the box then fits the work area.
    void Einpassen();

    QScrollArea *FRollbereich = nullptr;
};
