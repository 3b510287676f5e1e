// Loading and saving the user's settings, and applying font and background colour.

#include "Einstellungen.h"
#include "Haupt.h"
#include "Layout.h"
#include "Utils.h"

#include <QAction>
#include <QSettings>

// Carries the user's settings between a QSettings store and the main window, in the direction
// given by one flag. Loading applies the values and then opens a book, where one named at start
// wins over the remembered one; saving gathers the same state into a TEinstellungen and writes it.
// VerlaufLadenSpeichern runs first, so it is called even when the store cannot be opened.
void THauptfenster::RegistryLadenSpeichern(bool LadenS) {
    VerlaufLadenSpeichern(LadenS);
    // A store that cannot be opened is neither read nor written: the start-up state stays.
    const std::unique_ptr<QSettings> Store = EinstellungenOeffnen();
    if (!Store)
        return;
    if (LadenS) {
        const TEinstellungen E = TEinstellungen::Laden(*Store);
        SetDetailNamenS(E.DetailNamenS);
        // Both sort setters also sort and refill the list at once, here still with the entries
        // held before a book is read.
        SetSortNr(E.SortNr);
        SetSortAufS(E.SortAufS);
        GlobalFont = QFont(E.FontName);
        GlobalFont.setPointSize(E.FontSize);
        GlobalFont.setItalic(E.FontStyle & fsKursiv);
        GlobalFont.setBold(E.FontStyle & fsFett);
        GlobalFont.setUnderline(E.FontStyle & fsUnterstrichen);
        GlobalFont.setStrikeOut(E.FontStyle & fsDurchgestrichen);
        GlobalFontFarbe = FarbeAusWert(E.FontColor);
        FFontCharSet = E.FontCharSet;
        SetHintergrundNr(E.HintColor);
        if (!StartDatei.isEmpty()) {
            // A book named at start: read with the open command's messages.
            if (BuchLesen(Daten, StartDatei))
                GeladenUebernehmen(StartDatei);
            else
                Daten.Clear();
        } else if (!Lade(E.Filename)) {
            SetFilename(QString());
        }
        return;
    }
    TEinstellungen E;
    E.DetailNamenS = DetailNamenS();
    E.Filename = FFilename;
    E.SortNr = FSortNr;
    E.SortAufS = FSortAufS;
    E.HintColor = HintergrundNr();
    E.FontName = GlobalFont.family();
    // pointSize() is -1 for a font sized in pixels; the default of TEinstellungen is stored then.
    E.FontSize = GlobalFont.pointSize() > 0 ? GlobalFont.pointSize() : E.FontSize;
    E.FontColor = WertAusFarbe(GlobalFontFarbe);
    E.FontCharSet = FFontCharSet;
    E.FontStyle = (GlobalFont.italic() ? fsKursiv : 0) | (GlobalFont.bold() ? fsFett : 0) |
                  (GlobalFont.underline() ? fsUnterstrichen : 0) |
                  (GlobalFont.strikeOut() ? fsDurchgestrichen : 0);
    E.Speichern(*Store);
    // QSettings may delay its writes; sync() brings them out now.
    Store->sync();
}

// The menu item's check mark itself holds this setting.
bool THauptfenster::DetailNamenS() const {
    return MenuAnsDetailNamen->isChecked();
}

void THauptfenster::SetDetailNamenS(bool ADetailNamenS) {
    MenuAnsDetailNamen->setChecked(ADetailNamenS);
}

void THauptfenster::SchriftartZuweisen() {
    ProgrammSchriftSetzen(GlobalFont);
    SchriftUndFarbeZuweisen(this, GlobalFont, GlobalFontFarbe, GlobalHintergrundFarbe);
    SchalterEinrichten();
}
