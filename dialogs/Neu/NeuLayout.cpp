// The entry dialog's layout from the fonts of its controls: it covers the whole screen, the eight
// one-line fields stand in two columns of four rows, the notes fill the space down to the buttons.

#include "InfosEdit.h"
#include "Layout.h"
#include "Neu.h"
#include "ZeilenEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int KnopfBreite = 125;

// The width of a label's caption drawn in its font, without the accelerator mark: the label's own
// measure, which rounds up where the advance of the text rounds to the nearest pixel and would
// clip the last character by a fraction.
int LabelBreite(const QLabel *ALabel) {
    return ALabel->sizeHint().width();
}

int LabelHoehe(const QLabel *ALabel) {
    return GetControlHeight(ALabel->font(), ALabel);
}

int GroessteBreite(std::initializer_list<const QLabel *> ALabels) {
    int Breite = 0;
    for (const QLabel *Label : ALabels)
        Breite = std::max(Breite, LabelBreite(Label));
    return Breite;
}

// Puts a label at ALinks, centred on the field whose top and height are given.
void LabelSetzen(QLabel *ALabel, int ALinks, int AFeldOben, int AFeldHoehe) {
    const int Hoehe = LabelHoehe(ALabel);
    ALabel->setGeometry(ALinks, AFeldOben + (AFeldHoehe - Hoehe) / 2, LabelBreite(ALabel), Hoehe);
}

} // namespace

void TNeuForm::SchalterEinrichten() {
    // The window with its frame as large as the screen; the frame is known once it was shown.
    const QRect Bildschirm = screen()->geometry();
    const QSize Rahmen = frameGeometry().size() - geometry().size();
    setFixedSize(Bildschirm.size() - Rahmen);
    const int Breite = width();

    const int KnopfHoehe = GetControlHeight(Button1->font(), Button1);
    const int KnopfOben = height() - KnopfHoehe - 10;
    const int Abstand = (Breite - 3 * KnopfBreite) / 4;
    Button1->setGeometry(Abstand, KnopfOben, KnopfBreite, KnopfHoehe);
    Button2->setGeometry(2 * Abstand + KnopfBreite, KnopfOben, KnopfBreite, KnopfHoehe);
    Button3->setGeometry(Button2->x() + Abstand + KnopfBreite, KnopfOben, KnopfBreite, KnopfHoehe);

    const int L = GroessteBreite({LabelEdit1, LabelEdit3, LabelEdit5, LabelEdit7});
    const int R = GroessteBreite({LabelEdit2, LabelEdit4, LabelEdit6, LabelEdit8});
    const int W = (Breite - L - R - 40) / 2;
    const int LinksFeld = 10 + L + 5;
    const int RechtsLabel = LinksFeld + W + 10;
    const int RechtsFeld = RechtsLabel + R + 5;

    struct TZeile {
        QLabel *LinksLabel;
        TZeilenEdit *Links;
        QLabel *RechtsLabel;
        TZeilenEdit *Rechts;
    };
    const std::array<TZeile, 4> Zeilen = {{{LabelEdit1, Edit1, LabelEdit2, Edit2},
                                           {LabelEdit3, Edit3, LabelEdit4, Edit4},
                                           {LabelEdit5, Edit5, LabelEdit6, Edit6},
                                           {LabelEdit7, Edit7, LabelEdit8, Edit8}}};
    int Oben = 10;
    for (const TZeile &Zeile : Zeilen) {
        const int Hoehe = GetControlHeight(Zeile.Links->font(), Zeile.Links);
        Zeile.Links->setGeometry(LinksFeld, Oben, W, Hoehe);
        LabelSetzen(Zeile.LinksLabel, 10, Oben, Hoehe);
        Zeile.Rechts->setGeometry(RechtsFeld, Oben, W,
                                  GetControlHeight(Zeile.Rechts->font(), Zeile.Rechts));
        LabelSetzen(Zeile.RechtsLabel, RechtsLabel, Oben, Hoehe);
        Oben += Hoehe + 10;
    }

    LabelRe1->setGeometry(10, Oben, LabelBreite(LabelRe1), LabelHoehe(LabelRe1));
    RichEdit1->setGeometry(LinksFeld, Oben, Breite - LinksFeld - 10, KnopfOben - Oben - 10);

    FensterEinrichten();
}

void TNeuForm::FensterEinrichten() {
    DialogPlatzieren(this);
}
