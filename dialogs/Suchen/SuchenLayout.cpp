// The search dialog's layout from the fonts of its controls: the text field with its label and
// the case box below it on the left, the direction group on the right, the two buttons beneath;
// the window just large enough for them. On a screen too small for that, the controls stand one
// below the other, as wide as the screen, and scroll above the buttons where still too tall.

#include "Einpassen.h"
#include "Layout.h"
#include "RadioGroup.h"
#include "Suchen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int KnopfBreite = 125;
}

QSize TSuchenForm::NebeneinanderAnordnen() {
    const int CheckHoehe = GetControlHeight(CheckBox1->font(), CheckBox1);
    // The label's own measure of its caption, without the accelerator mark.
    const int W = LabelEdit1->sizeHint().width();
    const int LabelHoehe = GetControlHeight(LabelEdit1->font(), LabelEdit1);
    const int EditHoehe = GetControlHeight(Edit1->font(), Edit1);

    Edit1->setGeometry(10 + W + 5, 10, 3 * W, EditHoehe);
    LabelEdit1->setGeometry(10, Edit1->y() + (EditHoehe - LabelHoehe) / 2, W, LabelHoehe);
    RadioGroup1->setGeometry(Edit1->x() + Edit1->width() + 10, Edit1->y(), 2 * W, 4 * EditHoehe);
    const int GruppeUnten = RadioGroup1->y() + RadioGroup1->height();
    CheckBox1->setGeometry(10, GruppeUnten - CheckHoehe, W + 5 + Edit1->width(), CheckHoehe);
    return {RadioGroup1->x() + RadioGroup1->width() + 10, GruppeUnten + 10};
}

QSize TSuchenForm::UntereinanderAnordnen(int ABreite) {
    const int Breite = ABreite - 20;
    LabelEdit1->setGeometry(10, 10, std::min(LabelEdit1->sizeHint().width(), Breite),
                            GetControlHeight(LabelEdit1->font(), LabelEdit1));
    Edit1->setGeometry(10, LabelEdit1->y() + LabelEdit1->height(), Breite,
                       GetControlHeight(Edit1->font(), Edit1));
    CheckBox1->setGeometry(10, Edit1->y() + Edit1->height() + 10, Breite,
                           GetControlHeight(CheckBox1->font(), CheckBox1));
    RadioGroup1->setGeometry(10, CheckBox1->y() + CheckBox1->height() + 10, Breite,
                             4 * Edit1->height());
    return {ABreite, RadioGroup1->y() + RadioGroup1->height() + 10};
}

void TSuchenForm::SchalterEinrichten() {
    const QList<QPushButton *> Knoepfe = {Button1, Button2};
    for (QPushButton *Knopf : Knoepfe)
        Knopf->resize(Knopf->width(), GetControlHeight(Knopf->font(), Knopf));
    const QSize Raum = Arbeitsflaeche(this);

    QSize Inhalt = NebeneinanderAnordnen();
    int Breite = Inhalt.width();
    int KnoepfeHoehe = KnopfZeilenHoehe(Knoepfe, Breite, KnopfBreite);
    if (Breite > Raum.width() || Inhalt.height() + KnoepfeHoehe + 10 > Raum.height()) {
        Breite = Raum.width();
        KnoepfeHoehe = KnopfZeilenHoehe(Knoepfe, Breite, KnopfBreite);
        Inhalt = UntereinanderAnordnen(Breite);
        if (Inhalt.height() + KnoepfeHoehe + 10 > Raum.height())
            Inhalt = UntereinanderAnordnen(Rolle->BreiteMitRollbalken(Breite));
    }
    const int KnopfOben = std::min(Inhalt.height(), Raum.height() - KnoepfeHoehe - 10);
    Rolle->Einpassen(QRect(0, 0, Breite, KnopfOben), Inhalt);
    setFixedSize(Breite, KnopfOben + KnoepfeHoehe + 10);
    KnopfZeilenSetzen(Knoepfe, Breite, KnopfBreite, KnopfOben);

    FensterEinrichten();
}

void TSuchenForm::FensterEinrichten() {
    DialogPlatzieren(this);
}
