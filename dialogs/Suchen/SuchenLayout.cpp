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
    const int CheckHoehe = GetControlHeight(GrossKleinKasten->font(), GrossKleinKasten);
    // The label's own measure of its caption, without the accelerator mark.
    const int W = SuchtextLabel->sizeHint().width();
    const int LabelHoehe = GetControlHeight(SuchtextLabel->font(), SuchtextLabel);
    const int EditHoehe = GetControlHeight(SuchtextEdit->font(), SuchtextEdit);

    SuchtextEdit->setGeometry(10 + W + 5, 10, 3 * W, EditHoehe);
    SuchtextLabel->setGeometry(10, SuchtextEdit->y() + (EditHoehe - LabelHoehe) / 2, W, LabelHoehe);
    RichtungGruppe->setGeometry(SuchtextEdit->x() + SuchtextEdit->width() + 10, SuchtextEdit->y(),
                                2 * W, 4 * EditHoehe);
    const int GruppeUnten = RichtungGruppe->y() + RichtungGruppe->height();
    GrossKleinKasten->setGeometry(10, GruppeUnten - CheckHoehe, W + 5 + SuchtextEdit->width(),
                                  CheckHoehe);
    return {RichtungGruppe->x() + RichtungGruppe->width() + 10, GruppeUnten + 10};
}

QSize TSuchenForm::UntereinanderAnordnen(int ABreite) {
    const int Breite = ABreite - 20;
    SuchtextLabel->setGeometry(10, 10, std::min(SuchtextLabel->sizeHint().width(), Breite),
                               GetControlHeight(SuchtextLabel->font(), SuchtextLabel));
    SuchtextEdit->setGeometry(10, SuchtextLabel->y() + SuchtextLabel->height(), Breite,
                              GetControlHeight(SuchtextEdit->font(), SuchtextEdit));
    GrossKleinKasten->setGeometry(10, SuchtextEdit->y() + SuchtextEdit->height() + 10, Breite,
                                  GetControlHeight(GrossKleinKasten->font(), GrossKleinKasten));
    RichtungGruppe->setGeometry(10, GrossKleinKasten->y() + GrossKleinKasten->height() + 10, Breite,
                                4 * SuchtextEdit->height());
    return {ABreite, RichtungGruppe->y() + RichtungGruppe->height() + 10};
}

void TSuchenForm::SchalterEinrichten() {
    const QList<QPushButton *> Knoepfe = {OkKnopf, AbbrechenKnopf};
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
