// The entry dialog's layout from the fonts of its controls: it covers the screen's work area, the
// eight one-line fields stand in two columns of four rows, the notes fill the space down to the
// buttons. Where a font leaves the fields too narrow, the labels go above them; where the fields
// do not fit above the buttons, they scroll.

#include "Einpassen.h"
#include "InfosEdit.h"
#include "Layout.h"
#include "Neu.h"
#include "ZeilenEdit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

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
    // The window with its frame as large as the screen's work area; the frame is known once it
    // was shown.
    setFixedSize(Arbeitsflaeche(this));
    const int Breite = width();

    const QList<QPushButton *> Knoepfe = {OkKnopf, LeerenKnopf, AbbrechenKnopf};
    for (QPushButton *Knopf : Knoepfe)
        Knopf->resize(Knopf->width(), GetControlHeight(Knopf->font(), Knopf));
    const int KnopfOben = height() - KnopfZeilenHoehe(Knoepfe, Breite, KnopfBreite) - 10;
    KnopfZeilenSetzen(Knoepfe, Breite, KnopfBreite, KnopfOben);

    int InhaltBreite = Breite;
    int InhaltHoehe = Anordnen(InhaltBreite, KnopfOben - 10);
    if (InhaltHoehe > KnopfOben) {
        InhaltBreite = Rolle->BreiteMitRollbalken(Breite);
        InhaltHoehe = Anordnen(InhaltBreite, KnopfOben - 10);
    }
    Rolle->Einpassen(QRect(0, 0, Breite, KnopfOben),
                     QSize(InhaltBreite, std::max(InhaltHoehe, KnopfOben)));

    FensterEinrichten();
}

int TNeuForm::Anordnen(int ABreite, int AUnten) {
    struct TZeile {
        QLabel *LinksLabel;
        TZeilenEdit *Links;
        QLabel *RechtsLabel;
        TZeilenEdit *Rechts;
    };
    const std::array<TZeile, 4> Zeilen = {{{VornameLabel, VornameEdit, NachnameLabel, NachnameEdit},
                                           {StrasseLabel, StrasseEdit, OrtLabel, OrtEdit},
                                           {LandLabel, LandEdit, TelefonLabel, TelefonEdit},
                                           {EmailLabel, EmailEdit, InternetLabel, InternetEdit}}};
    const int L = GroessteBreite({VornameLabel, StrasseLabel, LandLabel, EmailLabel});
    const int R = GroessteBreite({NachnameLabel, OrtLabel, TelefonLabel, InternetLabel});
    const int W = (ABreite - L - R - 40) / 2;
    const int MindestBreite = MindestFeldBreite(VornameEdit);
    // The notes show at least three lines and never end above their label's foot.
    const int InfosMindestens =
        std::max(LabelHoehe(InfosLabel), 3 * QFontMetrics(InfosEdit->font()).lineSpacing() + 8);
    int Oben = 10;

    if (W >= MindestBreite) {
        // Each label beside its field, in two columns.
        const int LinksFeld = 10 + L + 5;
        const int RechtsLabel = LinksFeld + W + 10;
        const int RechtsFeld = RechtsLabel + R + 5;
        for (const TZeile &Zeile : Zeilen) {
            const int Hoehe = GetControlHeight(Zeile.Links->font(), Zeile.Links);
            Zeile.Links->setGeometry(LinksFeld, Oben, W, Hoehe);
            LabelSetzen(Zeile.LinksLabel, 10, Oben, Hoehe);
            Zeile.Rechts->setGeometry(RechtsFeld, Oben, W,
                                      GetControlHeight(Zeile.Rechts->font(), Zeile.Rechts));
            LabelSetzen(Zeile.RechtsLabel, RechtsLabel, Oben, Hoehe);
            Oben += Hoehe + 10;
        }
        InfosLabel->setGeometry(10, Oben, LabelBreite(InfosLabel), LabelHoehe(InfosLabel));
        InfosEdit->setGeometry(LinksFeld, Oben, ABreite - LinksFeld - 10,
                               std::max(AUnten - Oben, InfosMindestens));
        return InfosEdit->geometry().bottom() + 1 + 10;
    }

    // Too narrow for that: each label above its field, in two columns where both fit, else in
    // one.
    const int Spalte = (ABreite - 30) / 2;
    const bool ZweiSpaltenS = Spalte >= std::max({MindestBreite, L, R});
    const int FeldBreite = ZweiSpaltenS ? Spalte : ABreite - 20;
    const auto Setzen = [&](QLabel *ALabel, QWidget *AFeld, int ALinks, int AOben) {
        ALabel->setGeometry(ALinks, AOben, std::min(LabelBreite(ALabel), FeldBreite),
                            LabelHoehe(ALabel));
        const int FeldOben = AOben + ALabel->height();
        AFeld->setGeometry(ALinks, FeldOben, FeldBreite, GetControlHeight(AFeld->font(), AFeld));
        return FeldOben + AFeld->height() + 10;
    };
    for (const TZeile &Zeile : Zeilen) {
        if (ZweiSpaltenS) {
            Oben = std::max(Setzen(Zeile.LinksLabel, Zeile.Links, 10, Oben),
                            Setzen(Zeile.RechtsLabel, Zeile.Rechts, 20 + Spalte, Oben));
        } else {
            Oben = Setzen(Zeile.LinksLabel, Zeile.Links, 10, Oben);
            Oben = Setzen(Zeile.RechtsLabel, Zeile.Rechts, 10, Oben);
        }
    }
    InfosLabel->setGeometry(10, Oben, std::min(LabelBreite(InfosLabel), ABreite - 20),
                            LabelHoehe(InfosLabel));
    Oben += InfosLabel->height();
    InfosEdit->setGeometry(10, Oben, ABreite - 20, std::max(AUnten - Oben, InfosMindestens));
    return InfosEdit->geometry().bottom() + 1 + 10;
}

void TNeuForm::FensterEinrichten() {
    DialogPlatzieren(this);
}
