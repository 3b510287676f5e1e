// Export of the marked entries to another file, and import of another address book.

#include "DateiPfad.h"
#include "Haupt.h"
#include "Meldungen.h"
#include "Plattform.h"
#include "Utils.h"

#include <QFileInfo>
#include <QTreeView>

namespace {

constexpr int TextTyp = 3;

TKnopf Frage(QWidget *AOwner, const QString &AText, TKnoepfe AKnoepfe) {
    return Plattform().Meldung(AOwner, TMeldungsArt::Bestaetigung, AText, AKnoepfe);
}

} // namespace

void TForm1::MenuAktExportClick() {
    ListView1->setFocus();
    MerkeActiveControl();
    const std::optional<TDateiWahl> Wahl = Plattform().DateiDialog(this, SaveDialog2());
    if (Wahl) {
        FExportTyp = Wahl->FilterIndex;
        const QString &Pfad = Wahl->FileName;
        const bool TxtS = Wahl->FilterIndex == TextTyp;
        if (GleicheDatei(Pfad, FFilename)) {
            Information(this, QStringLiteral("Die geöffnete Datei hat denselben Namen wie die zu "
                                             "erstellende!"));
        } else {
            TDaten Markiert = MarkierunginDaten();
            if (!QFileInfo::exists(Pfad)) {
                ExportSchreiben(Pfad, Markiert, false, TxtS);
            } else if (TxtS) {
                if (Frage(this,
                          MitPfad("Die Datei \"%1\" existiert bereits!\r\nSoll die Datei "
                                  "überschrieben werden?\r\nJa=Überschreiben; Nein=Keine Aktion",
                                  Pfad),
                          TKnopf::Ja | TKnopf::Nein) == TKnopf::Ja)
                    ExportSchreiben(Pfad, Markiert, false, true);
            } else {
                switch (Frage(this,
                              MitPfad("Die Datei \"%1\" existiert bereits!\r\nSollen die Daten in "
                                      "die bestehende Datei importiert werden?\r\nJa=Importieren; "
                                      "Nein=Überschreiben; Abbrechen=Keine Aktion",
                                      Pfad),
                              TKnopf::Ja | TKnopf::Nein | TKnopf::Abbrechen)) {
                case TKnopf::Ja:
                    ExportSchreiben(Pfad, Markiert, true, false);
                    break;
                case TKnopf::Nein:
                    ExportSchreiben(Pfad, Markiert, false, false);
                    break;
                default:
                    break;
                }
            }
        }
    }
    SetActiveControl();
}

// Writes AListe to APfad; in merge mode the file's own entries that AListe lacks are appended
// first, in the file's order.
void TForm1::ExportSchreiben(const QString &APfad, TDaten &AListe, bool MergeS, bool TxtS) {
    if (MergeS) {
        TDaten Vorhanden;
        if (!Vorhanden.LoadFromFile(APfad, false)) {
            Fehler(this, MitPfad("Die Datei \"%1\" konnte nicht geöffnet werden!", APfad));
            return;
        }
        AListe.Import(Vorhanden);
    }
    SchreibschutzAufheben(APfad);
    if (AListe.SaveToFile(APfad, TxtS)) {
        // The file may be one of an undo step; as text it holds no entries of a book.
        DateiStandMerken(APfad, TxtS ? TDaten() : AListe);
        Information(this, MitPfad("Die Datei \"%1\" wurde erfolgreich erstellt!", APfad));
    } else
        Fehler(this, MitPfad("Die Datei \"%1\" konnte nicht gespeichert werden!", APfad));
}

void TForm1::MenuDateiImportClick() {
    ListView1->setFocus();
    MerkeActiveControl();
    const std::optional<TDateiWahl> Wahl = Plattform().DateiDialog(this, OpenDialog2());
    if (Wahl) {
        FImportTyp = Wahl->FilterIndex;
        TDaten Gelesen;
        if (BuchLesen(Gelesen, Wahl->FileName)) {
            SetUndoDaten();
            Daten.Import(Gelesen);
            Daten.Sort(FSortNr, FSortAufS);
            SetLvDaten(-1);
            MarkiereDaten(Gelesen);
            Information(this,
                        MitPfad("Die Datei \"%1\" wurde erfolgreich importiert!", Wahl->FileName));
        }
    }
    SetActiveControl();
}
