// The details viewer's layout from the font: as wide as the screen, a text area fifteen button
// heights tall, and the three buttons in a row below it with equal gaps. On a screen too low for
// that, the text area takes what room the buttons leave: it scrolls by itself.

#include "Einpassen.h"
#include "Layout.h"
#include "ReAnsicht.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {
constexpr int KnopfBreite = 125;
}

void TReAnsichtForm::SchalterEinrichten() {
    const int KnopfHoehe = GetControlHeight(DruckenKnopf->font(), DruckenKnopf);
    for (QPushButton *Knopf : {DruckenKnopf, SpeichernKnopf, SchliessenKnopf})
        Knopf->resize(Knopf->width(), KnopfHoehe);
    // The frame is known once the window was shown; the outer width is the screen's.
    const QRect Bildschirm = screen()->geometry();
    const QSize Rahmen = frameGeometry().size() - geometry().size();
    const int Breite = Bildschirm.width() - Rahmen.width();

    const QList<QPushButton *> Knoepfe = {DruckenKnopf, SpeichernKnopf, SchliessenKnopf};
    const int KnoepfeHoehe = KnopfZeilenHoehe(Knoepfe, Breite, KnopfBreite);
    const int TextHoehe =
        std::min(15 * KnopfHoehe, Arbeitsflaeche(this).height() - KnoepfeHoehe - 3 * 10);
    DetailsText->setGeometry(10, 10, Breite - 20, std::max(KnopfHoehe, TextHoehe));
    const int KnopfOben = DetailsText->geometry().bottom() + 1 + 10;
    setFixedSize(Breite, KnopfOben + KnoepfeHoehe + 10);
    KnopfZeilenSetzen(Knoepfe, Breite, KnopfBreite, KnopfOben);

    FensterEinrichten();
}

void TReAnsichtForm::FensterEinrichten() {
    DialogPlatzieren(this);
}
