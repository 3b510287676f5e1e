// Export of the marked entries to another file, and import of another address book, a vCard or
// a CSV file.

#include "CsvAdressen.h"
#include "DateiPfad.h"
#include "DateiSchreiber.h"
#include "FremdImport.h"
#include "Haupt.h"
#include "Meldungen.h"
#include "Plattform.h"
#include "Utils.h"
#include "VCard.h"

#include <QFileInfo>
#include <QTreeView>

namespace {

// The export's file types; from the text type on, an existing file is written over, not merged.
constexpr int TextTyp = 3;
constexpr int VCardTyp = 4;
constexpr int CsvTyp = 5;

// VCard and CSV have writers of their own; every other type goes through SaveToFile, whose flag is
// true for type 3 and false for 1 or 2.
bool ExportDateiSchreiben(const QString &APfad, const TDaten &AListe, int ATyp) {
    switch (ATyp) {
    case VCardTyp:
        return SchreibeDatei(APfad, SchreibeVCard(AListe));
    case CsvTyp:
        return SchreibeDatei(APfad, SchreibeCsv(AListe));
    default:
        return AListe.SaveToFile(APfad, ATyp == TextTyp);
    }
}

TKnopf Frage(QWidget *AOwner, const QString &AText, TKnoepfe AKnoepfe) {
    return Plattform().Meldung(AOwner, TMeldungsArt::Bestaetigung, AText, AKnoepfe);
}

QString Importiert(const QString &APfad) {
    return MitPfad("Die Datei \"%1\" wurde erfolgreich importiert!", APfad);
}

} // namespace

// The chosen type and the state of the target decide what happens: a new file is written at once,
// an existing one only after a question, and only types below TextTyp offer merging. No branch
// returns early, so SetActiveControl always follows MerkeActiveControl.
void THauptfenster::MenuAktExportClick() {
    EintragsListe->setFocus();
    MerkeActiveControl();
    const std::optional<TDateiWahl> Wahl = Plattform().DateiDialog(this, ExportDialog());
    if (Wahl) {
        FExportTyp = Wahl->FilterIndex;
        const QString &Pfad = Wahl->FileName;
        const int Typ = Wahl->FilterIndex;
        const bool TxtS = Typ >= TextTyp;
        // Writing here would replace the open book's file with just the marked entries.
        if (GleicheDatei(Pfad, FFilename)) {
            Information(this, QStringLiteral("Die geöffnete Datei hat denselben Namen wie die zu "
                                             "erstellende!"));
        } else {
            // A list of its own, because merging adds the file's entries to it; the open book must
            // not receive them.
            TDaten Markiert = MarkierunginDaten();
            if (!QFileInfo::exists(Pfad)) {
                ExportSchreiben(Pfad, Markiert, false, Typ);
            } else if (TxtS) {
                if (Frage(this,
                          MitPfad("Die Datei \"%1\" existiert bereits!\r\nSoll die Datei "
                                  "überschrieben werden?\r\nJa=Überschreiben; Nein=Keine Aktion",
                                  Pfad),
                          TKnopf::Ja | TKnopf::Nein) == TKnopf::Ja)
                    ExportSchreiben(Pfad, Markiert, false, Typ);
            } else {
                // Yes merges, No overwrites, and any other answer leaves the file as it is.
                switch (Frage(this,
                              MitPfad("Die Datei \"%1\" existiert bereits!\r\nSollen die Daten in "
                                      "die bestehende Datei importiert werden?\r\nJa=Importieren; "
                                      "Nein=Überschreiben; Abbrechen=Keine Aktion",
                                      Pfad),
                              TKnopf::Ja | TKnopf::Nein | TKnopf::Abbrechen)) {
                case TKnopf::Ja:
                    ExportSchreiben(Pfad, Markiert, true, Typ);
                    break;
                case TKnopf::Nein:
                    ExportSchreiben(Pfad, Markiert, false, Typ);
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
void THauptfenster::ExportSchreiben(const QString &APfad, TDaten &AListe, bool MergeS, int ATyp) {
    if (MergeS) {
        TDaten Vorhanden;
        // A failed read returns before anything is written, so the existing file keeps its
        // content.
        if (!Vorhanden.LoadFromFile(APfad, false)) {
            Fehler(this, MitPfad("Die Datei \"%1\" konnte nicht geöffnet werden!", APfad));
            return;
        }
        AListe.Import(Vorhanden);
    }
    // Done only after a merge has read the file, and before writing, which a read-only file would
    // refuse.
    SchreibschutzAufheben(APfad);
    if (ExportDateiSchreiben(APfad, AListe, ATyp)) {
        // The file may be one of an undo step; as text it holds no entries of a book.
        DateiStandMerken(APfad, ATyp >= TextTyp ? TDaten() : AListe);
        Information(this, MitPfad("Die Datei \"%1\" wurde erfolgreich erstellt!", APfad));
    } else
        Fehler(this, MitPfad("Die Datei \"%1\" konnte nicht gespeichert werden!", APfad));
}

// ImportArt picks the reader from the chosen file; the dialog's filter index is merely remembered.
// A book is read into a separate TDaten, so a failed read leaves the open one unchanged.
void THauptfenster::MenuDateiImportClick() {
    EintragsListe->setFocus();
    MerkeActiveControl();
    const std::optional<TDateiWahl> Wahl = Plattform().DateiDialog(this, ImportDialog());
    if (Wahl) {
        FImportTyp = Wahl->FilterIndex;
        TDaten Gelesen;
        if (const TImportArt Art = ImportArt(Wahl->FileName); Art != TImportArt::Buch)
            FremdImport(Wahl->FileName, Art);
        else if (BuchLesen(Gelesen, Wahl->FileName))
            ImportAufnehmen(Gelesen, [&Wahl](int) { return Importiert(Wahl->FileName); });
    }
    SetActiveControl();
}

// Common end of both import paths. The undo snapshot must come before the import, since it records
// the book, the marks and the focused row as they were.
void THauptfenster::ImportAufnehmen(const TDaten &AGelesen,
                                    const std::function<QString(int AHinzugefuegt)> &AMeldung) {
    SetUndoDaten();
    const int Vorher = Daten.Count();
    Daten.Import(AGelesen);
    // Counts what the book gained, not what was read: if 100 entries become 120 after reading 30,
    // AMeldung gets 20.
    const int Hinzugefuegt = Daten.Count() - Vorher;
    Daten.Sort(FSortNr, FSortAufS);
    // The rows must match the sorted book before marking, because MarkiereDaten uses entry numbers
    // as row numbers. Entries that the book already held identically are marked too.
    SetLvDaten(-1);
    MarkiereDaten(AGelesen);
    Information(this, AMeldung(Hinzugefuegt));
}

// An error text ends the import before ImportAufnehmen, so no undo step is added and the book
// stays as it was.
void THauptfenster::FremdImport(const QString &AFilename, TImportArt AArt) {
    const TImportErgebnis Ergebnis = ImportiereFremd(AFilename, AArt);
    if (!Ergebnis.Fehler.isEmpty()) {
        Fehler(this, MitPfad("Die Datei \"%1\" konnte nicht importiert werden!", AFilename) +
                         QStringLiteral("\r\n") + Ergebnis.Fehler);
        return;
    }
    // Capturing by reference works because ImportAufnehmen calls the function before it returns,
    // while Ergebnis still exists. The summary needs the number added, which is known only after
    // the import.
    ImportAufnehmen(Ergebnis.Daten, [&](int AHinzugefuegt) {
        return Importiert(AFilename) + QStringLiteral("\r\n\r\n") +
               ImportZusammenfassung(Ergebnis, AHinzugefuegt);
    });
}
