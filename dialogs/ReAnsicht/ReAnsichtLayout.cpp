// The details viewer's layout from the font: as wide as the screen, a text area fifteen button
// heights tall, and the three buttons in a row below it with equal gaps.

#include "Layout.h"
#include "ReAnsicht.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {
constexpr int KnopfBreite = 125;
}

void TReAnsichtForm::SchalterEinrichten() {
    const int KnopfHoehe = GetControlHeight(Button1->font(), Button1);
    // The frame is known once the window was shown; the outer width is the screen's.
    const QRect Bildschirm = screen()->geometry();
    const QSize Rahmen = frameGeometry().size() - geometry().size();
    const int Breite = Bildschirm.width() - Rahmen.width();

    RichEdit1->setGeometry(10, 10, Breite - 20, 15 * KnopfHoehe);
    const int KnopfOben = RichEdit1->geometry().bottom() + 1 + 10;
    setFixedSize(Breite, KnopfOben + KnopfHoehe + 10);

    const int Abstand = (Breite - 3 * KnopfBreite) / 4;
    Button1->setGeometry(Abstand, KnopfOben, KnopfBreite, KnopfHoehe);
    Button2->setGeometry(2 * Abstand + KnopfBreite, KnopfOben, KnopfBreite, KnopfHoehe);
    Button3->setGeometry(Abstand + Button2->x() + KnopfBreite, KnopfOben, KnopfBreite, KnopfHoehe);

    FensterEinrichten();
}

void TReAnsichtForm::FensterEinrichten() {
    DialogPlatzieren(this);
}
