/*
 * Checks the box against the screen's work area once Qt has shown and laid it out. If it is too
 * tall, Einpassen moves Qt's own text label into a scroll area and fixes the sizes. FRollbereich
 * then marks the box as converted, which stops a second conversion and makes event() bypass Qt's
 * resizing.
 */
#include "MeldungsBox.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>

void TMeldungsBox::showEvent(QShowEvent *AEvent) {
    QMessageBox::showEvent(AEvent);
    Einpassen();
}

bool TMeldungsBox::event(QEvent *AEvent) {
    // Qt's message box makes itself as tall as its whole text on every layout request: once the
    // text scrolls, the box keeps the size it was given.
    if (FRollbereich && AEvent->type() == QEvent::LayoutRequest)
        return QDialog::event(AEvent);
    return QMessageBox::event(AEvent);
}

void TMeldungsBox::Einpassen() {
    auto *Text = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (FRollbereich || !screen() || !layout() || !Text)
        return;
    const QRect Arbeit = screen()->availableGeometry();
    const QSize Rahmen = frameGeometry().size() - size();
    const int Hoehe = Arbeit.height() - Rahmen.height();
    if (height() <= Hoehe)
        return;
    // Read before the move, because the scroll area resizes the label it takes in.
    const QSize TextGroesse = Text->size();
    FRollbereich = new QScrollArea(this);
    FRollbereich->setFrameShape(QFrame::NoFrame);
    FRollbereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FRollbereich->setWidgetResizable(true);
    FRollbereich->setAccessibleName(QStringLiteral("Meldungstext"));
    // replaceWidget hands back the label's old layout item, which now belongs to the caller; the
    // label itself lives on.
    delete layout()->replaceWidget(Text, FRollbereich);
    FRollbereich->setWidget(Text);
    // The text gives up just the excess: a box of 1400 with room for 1000 cuts a text of 1200 to
    // 800.
    FRollbereich->setFixedSize(TextGroesse.width(), TextGroesse.height() - (height() - Hoehe));
    setFixedSize(width(), Hoehe);
    move(x(), Arbeit.top());
}
