// The view menu: program font, background colour and the labelling of the details text.

#include "Haupt.h"
#include "Hintergrund.h"
#include "Plattform.h"

#include <QAction>

// Only stores the settings: GetDetailsText() asks DetailNamenS() afresh each time it builds the
// text.
void THauptfenster::MenuAnsDetailNamenClick() {
    RegistryLadenSpeichern(false);
}

void THauptfenster::MenuAnsSchriftartClick() {
    MerkeActiveControl();
    if (const std::optional<TSchriftWahl> Wahl =
            Plattform().SchriftDialog(this, {GlobalFont, GlobalFontFarbe})) {
        GlobalFont = Wahl->Font;
        GlobalFontFarbe = Wahl->Farbe;
        // Passing the current number back in changes no background, but ends in
        // SchriftartZuweisen() with the new font and colour already set.
        SetHintergrundNr(HintergrundNr());
        RegistryLadenSpeichern(false);
    }
    SetActiveControl();
}

void THauptfenster::MenuAnsHintergrundClick() {
    HintergrundForm->SchriftartZuweisen(GlobalFont, GlobalFontFarbe, GlobalHintergrundFarbe);
    if (HintergrundForm->exec() != QDialog::Accepted)
        return;
    // Without a chosen text colour the present one stays. It must be set before
    // SetHintergrundNr(), which calls SchriftartZuweisen().
    if (const std::optional<QColor> Schrift = HintergrundForm->SchriftFarbe())
        GlobalFontFarbe = *Schrift;
    SetHintergrundNr(HintergrundForm->HintergrundNr());
    RegistryLadenSpeichern(false);
}

int THauptfenster::HintergrundNr() const {
    return HintergrundForm->HintergrundNr();
}

// The form holds the number; GlobalHintergrundFarbe is derived from it, so the order here matters.
void THauptfenster::SetHintergrundNr(int AHintergrundNr) {
    HintergrundForm->SetHintergrundNr(AHintergrundNr);
    GlobalHintergrundFarbe = HintergrundForm->HintergrundFarbe();
    SchriftartZuweisen();
}
