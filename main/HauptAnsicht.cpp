// The view menu: program font, background colour and the labelling of the details text.

#include "Haupt.h"
#include "Hintergrund.h"
#include "Plattform.h"

#include <QAction>

void TForm1::MenuAnsDetailNamenClick() {
    RegistryLadenSpeichern(false);
}

void TForm1::MenuAnsSchriftartClick() {
    MerkeActiveControl();
    if (const std::optional<TSchriftWahl> Wahl =
            Plattform().SchriftDialog(this, {GlobalFont, GlobalFontFarbe})) {
        GlobalFont = Wahl->Font;
        GlobalFontFarbe = Wahl->Farbe;
        SetHintergrundNr(HintergrundNr());
        RegistryLadenSpeichern(false);
    }
    SetActiveControl();
}

void TForm1::MenuAnsHintergrundClick() {
    HintergrundForm->SchriftartZuweisen(GlobalFont, GlobalFontFarbe, GlobalHintergrundFarbe);
    if (HintergrundForm->exec() != QDialog::Accepted)
        return;
    if (const std::optional<QColor> Schrift = HintergrundForm->SchriftFarbe())
        GlobalFontFarbe = *Schrift;
    SetHintergrundNr(HintergrundForm->HintergrundNr());
    RegistryLadenSpeichern(false);
}

int TForm1::HintergrundNr() const {
    return HintergrundForm->HintergrundNr();
}

void TForm1::SetHintergrundNr(int AHintergrundNr) {
    HintergrundForm->SetHintergrundNr(AHintergrundNr);
    GlobalHintergrundFarbe = HintergrundForm->HintergrundFarbe();
    SchriftartZuweisen();
}
