// The entry commands: new, edit, duplicate, delete, mark all, copy, cut, paste and undo, the
// enabling of the menu "A&ktionen" and of the list's context menu, and the question on an empty
// book at start.

#include "EintragsModell.h"
#include "Haupt.h"
#include "Neu.h"
#include "Plattform.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <array>

namespace {

// Indexed by whether exactly one row is marked.
const std::array<QString, 2> LoeschFragen = {
    QStringLiteral("Sollen alle %1 markierten Einträge gelöscht werden?"),
    QStringLiteral("Soll der markierte Eintrag gelöscht werden?")};

bool Ja(QWidget *AOwner, const QString &AFrage) {
    return Plattform().Meldung(AOwner, TMeldungsArt::Bestaetigung, AFrage,
                               TKnopf::Ja | TKnopf::Nein) == TKnopf::Ja;
}

// Whether all entries but the changed one kept their order: AVorher without its entry AAltNr
// (none for -1) against ANachher without its entry ANeuNr.
bool AndereUnveraendert(const TListe &AVorher, int AAltNr, const TListe &ANachher, int ANeuNr) {
    qsizetype i = 0;
    qsizetype j = 0;
    for (;;) {
        if (i == AAltNr)
            ++i;
        if (j == ANeuNr)
            ++j;
        if (i == AVorher.size() || j == ANachher.size())
            return i == AVorher.size() && j == ANachher.size();
        if (!(AVorher[i] == ANachher[j]))
            return false;
        ++i;
        ++j;
    }
}

} // namespace

void THauptfenster::BefehleFreigeben(QAction *ANeu, QAction *ABearbeiten, QAction *ADuplizieren,
                                     QAction *AZurueck, QAction *AAlleMarkieren,
                                     QAction *AEinfuegen, QAction *AKopieren,
                                     QAction *AAusschneiden) {
    const bool Fokussiert = ItemIndex() >= 0;
    const bool Markiert = EintragsListe->selectionModel()->hasSelection();
    ANeu->setEnabled(true);
    ABearbeiten->setEnabled(Fokussiert);
    ADuplizieren->setEnabled(Fokussiert);
    AZurueck->setEnabled(UndoDaten.Count() > 0);
    AZurueck->setText(QStringLiteral("Änderung %1 &zurücksetzen").arg(UndoDaten.Count()));
    AAlleMarkieren->setEnabled(FModell->rowCount() > 0);
    AEinfuegen->setEnabled(CopyDaten.Count() > 0);
    AKopieren->setEnabled(Markiert);
    AAusschneiden->setEnabled(Markiert);
}

void THauptfenster::MenuAktClick() {
    BefehleFreigeben(MenuAktNeu, MenuAktBearbeiten, MenuAktDuplizieren, MenuAktZurueck,
                     MenuAktAlleMarkieren, MenuAktEinfuegen, MenuAktKopieren, MenuAktAusschneiden);
    const bool Markiert = EintragsListe->selectionModel()->hasSelection();
    MenuAktDetails->setEnabled(Markiert);
    MenuAktLoeschen->setEnabled(Markiert);
    MenuAktExport->setEnabled(Markiert);
    UntermenuMailErzeugen(true);
    UntermenuWebErzeugen(true);
}

void THauptfenster::ListenMenuePopup() {
    BefehleFreigeben(PuNeu, PuBearbeiten, PuDuplizieren, PuZurueck, PuAlleMarkieren, PuEinfuegen,
                     PuKopieren, PuAusschneiden);
    UntermenuMailErzeugen(false);
    UntermenuWebErzeugen(false);
}

// Shows the entry dialog with ACaption, empty or holding ADatenRec; true when closed with OK.
bool THauptfenster::EintragsDialog(const QString &ACaption, const TDatenRec *ADatenRec) {
    NeuForm->setWindowTitle(ACaption);
    NeuForm->SchriftartZuweisen(GlobalFont, GlobalFontFarbe, GlobalHintergrundFarbe);
    if (ADatenRec)
        NeuForm->SetNeuDatenRec(*ADatenRec);
    else
        NeuForm->ClearText();
    NeuForm->DatenRef = &Daten;
    return NeuForm->exec() == QDialog::Accepted;
}

// Puts ADatenRec into the sorted book, as a new entry (AAltNr -1) or in place of entry AAltNr,
// and makes its row the focused one. The sort may also swap entries that it compares as equal;
// then all rows are shown anew, so that row i never shows another entry than entry i.
void THauptfenster::EintragAufnehmen(const TDatenRec &ADatenRec, int AAltNr) {
    SetUndoDaten();
    TDaten Neu(Daten);
    if (AAltNr >= 0)
        Neu.Liste[AAltNr] = ADatenRec;
    else
        Neu.Add(ADatenRec);
    Neu.Sort(FSortNr, FSortAufS);
    const int NeuNr = Neu.FindDatenRecNr(ADatenRec);
    if (!AndereUnveraendert(Daten.Liste, AAltNr, Neu.Liste, NeuNr)) {
        Daten.Assign(Neu);
        SetLvDaten(NeuNr);
        return;
    }
    if (AAltNr >= 0)
        FModell->ZeilenEntfernen(AAltNr, AAltNr, [&] { Daten.Delete(AAltNr); });
    FModell->ZeileEinfuegen(NeuNr, [&] { Daten.Insert(ADatenRec, NeuNr); });
    SetItemIndex(NeuNr);
}

void THauptfenster::NeuKnopfClick() {
    EintragsListe->setFocus();
    if (EintragsDialog(QStringLiteral("Neuer Eintrag"), nullptr))
        EintragAufnehmen(NeuForm->GetNeuDatenRec(), -1);
}

void THauptfenster::BearbeitenKnopfClick() {
    EintragsListe->setFocus();
    const int Nr = ItemIndex();
    if (Nr >= 0 && EintragsDialog(QStringLiteral("Eintrag bearbeiten"), &Daten.Liste.at(Nr)))
        EintragAufnehmen(NeuForm->GetNeuDatenRec(), Nr);
}

void THauptfenster::MenuAktDuplizierenClick() {
    EintragsListe->setFocus();
    const int Nr = ItemIndex();
    if (Nr >= 0 && EintragsDialog(QStringLiteral("Eintrag duplizieren"), &Daten.Liste.at(Nr)))
        EintragAufnehmen(NeuForm->GetNeuDatenRec(), -1);
}

void THauptfenster::MenuAktLoeschenClick(const QObject *ASender) {
    EintragsListe->setFocus();
    const std::vector<std::pair<int, int>> Bereiche = MarkierteBereiche();
    const int Anzahl = MarkierteAnzahl();
    if (ASender && !Ja(this, Anzahl == 1 ? LoeschFragen[1] : LoeschFragen[0].arg(Anzahl)))
        return;
    // The focused entry stays focused; when it goes, the first entry after it that stays. Its
    // row moves up by the number of marked rows above it.
    const int Vorher = ItemIndex();
    int Fokus = Vorher;
    SetUndoDaten();
    for (const auto &[Erste, Letzte] : Bereiche)
        Fokus -= std::clamp(Vorher - Erste, 0, Letzte - Erste + 1);
    Fokus = std::min(std::max(Fokus, 0), Daten.Count() - Anzahl - 1);
    if (Bereiche.size() == 1) {
        const int Erste = Bereiche.front().first;
        const int Letzte = Bereiche.front().second;
        FModell->ZeilenEntfernen(Erste, Letzte,
                                 [&] { Daten.Liste.remove(Erste, Letzte - Erste + 1); });
        SetItemIndex(Fokus);
        return;
    }
    // Scattered marks go in one pass and a refill, which stays linear however many ranges.
    Daten.Liste.EntferneBereiche(Bereiche);
    SetLvDaten(Fokus);
}

void THauptfenster::MenuAktAlleMarkierenClick() {
    EintragsListe->setFocus();
    // Qt compares the old marks with the new ones range by range: on an empty selection there is
    // nothing to compare, however scattered the marks were.
    EintragsListe->selectionModel()->clearSelection();
    EintragsListe->selectAll();
    SetFokusZeile(0, true);
}

void THauptfenster::MenuAktAusschneidenKopierenClick(const QAction *ASender) {
    EintragsListe->setFocus();
    CopyS = ASender->data().toInt() == 2;
    CopyDaten.Assign(MarkierunginDaten());
    if (!CopyS)
        MenuAktLoeschenClick(nullptr);
}

void THauptfenster::MenuAktEinfuegenClick() {
    EintragsListe->setFocus();
    SetUndoDaten();
    Daten.Import(CopyDaten);
    Daten.Sort(FSortNr, FSortAufS);
    SetLvDaten(-1);
    MarkiereDaten(CopyDaten);
    // Cut entries can be pasted once.
    if (!CopyS)
        CopyDaten.Clear();
}

void THauptfenster::MenuAktZurueckClick() {
    EintragsListe->setFocus();
    const int Anzahl = UndoDaten.Count();
    if (!Ja(this, QStringLiteral("Soll die Änderung %1 zurückgesetzt werden?").arg(Anzahl)))
        return;
    const TUndoDatenRec Schritt = UndoDaten.Liste.last();
    SetFilename(Schritt.Filename);
    Daten.Assign(Schritt.Daten);
    // The sort in force now, which may differ from that of the snapshot's time.
    Daten.Sort(FSortNr, FSortAufS);
    SaveDaten.Assign(GespeicherterStand(Schritt));
    SetLvDaten(-1);
    MarkiereDaten(Schritt.MarkDaten);
    SetFokusZeile(Schritt.ItemIndex, false);
    UndoDaten.Delete(Anzahl - 1);
}

void THauptfenster::LeerbuchFrageTimerTimeout() {
    LeerbuchFrageTimer->stop();
    if (Ja(this, QStringLiteral("Das Zettelwerk enthält noch keinen Eintrag!\r\n"
                                "Möchten Sie jetzt einen Eintrag erstellen?")))
        MenuAktNeu->trigger();
}
