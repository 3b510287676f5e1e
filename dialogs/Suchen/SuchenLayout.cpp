// The search dialog's layout from the fonts of its controls: the text field with its label and
// the case box below it on the left, the direction group on the right, the two buttons beneath;
// the window just large enough for them.

#include "Layout.h"
#include "Suchen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int KnopfBreite = 125;
}

void TSuchenForm::SchalterEinrichten() {
    const int KnopfHoehe = GetControlHeight(Button1->font(), Button1);
    const int CheckHoehe = GetControlHeight(CheckBox1->font(), CheckBox1);
    // The label's own measure of its caption, without the accelerator mark.
    const int W = LabelEdit1->sizeHint().width();
    const int LabelHoehe = GetControlHeight(LabelEdit1->font(), LabelEdit1);
    const int EditHoehe = GetControlHeight(Edit1->font(), Edit1);

    Edit1->setGeometry(10 + W + 5, 10, 3 * W, EditHoehe);
    LabelEdit1->setGeometry(10, Edit1->y() + (EditHoehe - LabelHoehe) / 2, W, LabelHoehe);
    RadioGroup1->setGeometry(Edit1->x() + Edit1->width() + 10, Edit1->y(), 2 * W, 4 * EditHoehe);
    const int GruppeUnten = RadioGroup1->y() + RadioGroup1->height();
    const int KnopfOben = GruppeUnten + 10;
    CheckBox1->setGeometry(10, GruppeUnten - CheckHoehe, W + 5 + Edit1->width(), CheckHoehe);

    const int Breite = RadioGroup1->x() + RadioGroup1->width() + 10;
    setFixedSize(Breite, KnopfOben + KnopfHoehe + 10);
    const int Abstand = (Breite - 2 * KnopfBreite) / 3;
    Button1->setGeometry(Abstand, KnopfOben, KnopfBreite, KnopfHoehe);
    Button2->setGeometry(2 * Abstand + KnopfBreite, KnopfOben, KnopfBreite, KnopfHoehe);

    FensterEinrichten();
}

void TSuchenForm::FensterEinrichten() {
    DialogPlatzieren(this);
}
