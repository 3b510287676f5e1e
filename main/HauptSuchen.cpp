// The search menu: finding the next entry that holds a text, and continuing with F3.

#include "Haupt.h"
#include "Plattform.h"
#include "Suche.h"
#include "Suchen.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTreeView>

void THauptfenster::MenuSuchenClick() {
    const bool Zeilen = EintragsListe->model()->rowCount() > 0;
    MenuSuchenSuchen->setEnabled(Zeilen);
    MenuSuchenWeiter->setEnabled(Zeilen && SchonGesuchtS);
}

void THauptfenster::MenuSuchenSuchenClick() {
    SuchenForm->SchriftartZuweisen(GlobalFont, GlobalFontFarbe, GlobalHintergrundFarbe);
    if (SuchenForm->exec() != QDialog::Accepted)
        return;
    SchonGesuchtS = true;
    SuchenStarten(false);
}

void THauptfenster::MenuSuchenWeiterClick() {
    SuchenStarten(true);
}

void THauptfenster::SuchenStarten(bool WeiterS) {
    const bool VorwaertsS = SuchenForm->RichtungGruppe->ItemIndex() == 0;
    const int Nr = SucheEintrag(Daten, SuchenForm->SuchtextEdit->text(),
                                SuchStart(ItemIndex(), VorwaertsS, WeiterS), VorwaertsS,
                                SuchenForm->GrossKleinKasten->isChecked());
    if (Nr < 0) {
        // Without wrap-around a search can only run off the list in its own direction.
        Plattform().Meldung(this, TMeldungsArt::Information,
                            VorwaertsS ? SucheEndeText : SucheAnfangText, TKnopf::Ok);
        return;
    }
    // The row that matched, also when an identical entry stands before it: F3 goes on from here.
    SetItemIndex(Nr);
}
