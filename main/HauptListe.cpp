// The entry list: columns, rows, focused and marked rows, sorting and the status line.

#include "EintragsListe.h"
#include "EintragsMenge.h"
#include "EintragsModell.h"
#include "Haupt.h"
#include "Utils.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

constexpr std::array<int, SortNrAnzahl> SpaltenAnteile = {13, 14, 13, 12, 12, 12, 12, 12};

} // namespace

// The status line asks for the marks every 25 ms; Qt hands them out as one range per block,
// unsorted and unmerged, which costs a pass over many thousand ranges when the marks are
// scattered. So they are worked out once per change of the marks or of the rows.
void THauptfenster::MarkierungBeobachten() {
    const auto Vergessen = [this] { FMarkierteBereiche.reset(); };
    connect(EintragsListe->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            Vergessen);
    connect(FModell, &QAbstractItemModel::modelReset, this, Vergessen);
    connect(FModell, &QAbstractItemModel::rowsInserted, this, Vergessen);
    connect(FModell, &QAbstractItemModel::rowsRemoved, this, Vergessen);
    connect(FModell, &QAbstractItemModel::rowsMoved, this, Vergessen);
    connect(FModell, &QAbstractItemModel::layoutChanged, this, Vergessen);
}

const std::vector<std::pair<int, int>> &THauptfenster::MarkierteBereiche() const {
    if (FMarkierteBereiche)
        return *FMarkierteBereiche;
    std::vector<std::pair<int, int>> Bereiche;
    for (const QItemSelectionRange &R : EintragsListe->selectionModel()->selection())
        Bereiche.emplace_back(R.top(), R.bottom());
    std::sort(Bereiche.begin(), Bereiche.end());
    std::vector<std::pair<int, int>> Vereint;
    for (const auto &B : Bereiche) {
        if (!Vereint.empty() && B.first <= Vereint.back().second + 1)
            Vereint.back().second = std::max(Vereint.back().second, B.second);
        else
            Vereint.push_back(B);
    }
    FMarkierteBereiche = std::move(Vereint);
    return *FMarkierteBereiche;
}

void THauptfenster::CreateListView() {
    FModell->SpaltenAnlegen();
    const int Breite = EintragsListe->viewport()->width();
    for (std::size_t i = 0; i < SortNrAnzahl; ++i)
        EintragsListe->header()->resizeSection(int(i), Breite * SpaltenAnteile[i] / 100);
    SpaltenMindestensTitelBreit();
}

// However large the font, every column shows its whole title.
void THauptfenster::SpaltenMindestensTitelBreit() {
    QHeaderView *Kopf = EintragsListe->header();
    for (int i = 0; i < Kopf->count(); ++i)
        Kopf->resizeSection(i, std::max(Kopf->sectionSize(i), Kopf->sectionSizeHint(i)));
}

void THauptfenster::SetLvDaten(int ANr) {
    SetItemIndex(-1);
    FModell->ZeilenFuellen();
    SetItemIndex(ANr);
}

void THauptfenster::SetLvDatenRec(const TDatenRec &, int ANr) {
    // The row shows the book's entry at its index; the book already holds it there.
    FModell->ZeileEinfuegen(ANr);
}

int THauptfenster::ItemIndex() const {
    const QModelIndex Aktuell = EintragsListe->selectionModel()->currentIndex();
    return Aktuell.isValid() ? Aktuell.row() : -1;
}

void THauptfenster::SetItemIndex(int AItemIndex) {
    QItemSelectionModel *Auswahl = EintragsListe->selectionModel();
    Auswahl->clearSelection();
    if (isVisible() && EintragsListe->isEnabled() && EintragsListe->focusPolicy() != Qt::NoFocus)
        EintragsListe->setFocus();
    if (AItemIndex < 0 || AItemIndex >= FModell->rowCount()) {
        Auswahl->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex Zeile = FModell->index(AItemIndex, 0);
    static_cast<TEintragsListe *>(EintragsListe)->ZeileWaehlen(Zeile);
    EintragsListe->scrollTo(Zeile, QAbstractItemView::EnsureVisible);
}

void THauptfenster::SetFokusZeile(int ANr, bool AScrollS) {
    QItemSelectionModel *Auswahl = EintragsListe->selectionModel();
    if (ANr < 0 || ANr >= FModell->rowCount()) {
        Auswahl->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex Zeile = FModell->index(ANr, 0);
    Auswahl->setCurrentIndex(Zeile, QItemSelectionModel::NoUpdate);
    if (AScrollS)
        EintragsListe->scrollTo(Zeile, QAbstractItemView::EnsureVisible);
}

int THauptfenster::MarkierteAnzahl() const {
    int Anzahl = 0;
    for (const auto &[Erste, Letzte] : MarkierteBereiche())
        Anzahl += Letzte - Erste + 1;
    return Anzahl;
}

TDaten THauptfenster::MarkierunginDaten() const {
    TDaten Markiert;
    const auto &Bereiche = MarkierteBereiche();
    // Every command takes an undo snapshot with the marked entries: when all are marked, the
    // snapshot shares the book's list instead of copying it entry by entry. (Every way into the
    // book sets Akt, as Add does.)
    if (Bereiche.size() == 1 && Bereiche.front().first == 0 &&
        Bereiche.front().second >= Daten.Count() - 1) {
        Markiert.Liste = Daten.Liste;
        return Markiert;
    }
    for (const auto &[Erste, Letzte] : Bereiche)
        for (int i = Erste; i <= Letzte && i < Daten.Count(); ++i)
            Markiert.Add(Daten.Liste[i]);
    return Markiert;
}

// Every row whose entry is identical to one of ADaten is marked, also a second row of an entry
// that the book holds twice. The marks go in as whole ranges onto an empty selection: Qt compares
// and merges selections range by range, which marking row by row would make quadratic.
void THauptfenster::MarkiereDaten(const TDaten &ADaten) {
    QItemSelectionModel *Auswahl = EintragsListe->selectionModel();
    Auswahl->clearSelection();
    const TEintragsMenge Gesucht(ADaten.Liste);
    const auto Markieren = [&](int ANr) { return Gesucht.Enthaelt(Daten.Liste.at(ANr)); };
    const int LetzteSpalte = FModell->columnCount() - 1;
    QItemSelection Zeilen;
    for (int i = 0; i < Daten.Count(); ++i) {
        if (!Markieren(i))
            continue;
        const int Erste = i;
        while (i + 1 < Daten.Count() && Markieren(i + 1))
            ++i;
        Zeilen.append(
            QItemSelectionRange(FModell->index(Erste, 0), FModell->index(i, LetzteSpalte)));
    }
    Auswahl->select(Zeilen, QItemSelectionModel::Select);
    SetFokusZeile(Zeilen.isEmpty() ? -1 : Zeilen.first().top(), true);
}

void THauptfenster::SetUndoDaten() {
    UndoDaten.Add(FFilename, ItemIndex(), MarkierunginDaten(), Daten, SaveDaten);
}

void THauptfenster::SetSortNr(TSortNr ASortNr) {
    FSortNr = ASortNr;
    MenuSortNr[std::size_t(ASortNr)]->setChecked(true);
    Sortieren();
}

void THauptfenster::SetSortAufS(bool ASortAufS) {
    FSortAufS = ASortAufS;
    (ASortAufS ? MenuSortAuf : MenuSortAb)->setChecked(true);
    Sortieren();
}

// The user keeps their place: the focused entry is focused again at its new row (the first of
// its identical twins), else the first row.
void THauptfenster::Sortieren() {
    const int Fokus = ItemIndex();
    const std::optional<TDatenRec> Fokussiert =
        Fokus >= 0 ? std::optional(Daten.Liste.at(Fokus)) : std::nullopt;
    // No row may show an entry while the sort moves them.
    FModell->ZeilenEntfernen();
    Daten.Sort(FSortNr, FSortAufS);
    SetLvDaten(Fokussiert ? Daten.FindDatenRecNr(*Fokussiert) : 0);
}

void THauptfenster::MenuSortNrClick(QAction *ASender) {
    SetSortNr(TSortNr(ASender->data().toInt()));
}

void THauptfenster::MenuSortAufAbClick(QAction *ASender) {
    SetSortAufS(ASender->data().toInt() == 0);
}

void THauptfenster::EintragsListeColumnClick(int AColumn) {
    if (AColumn < 0 || AColumn >= int(SortNrAnzahl))
        return;
    SetSortNr(TSortNr(AColumn));
}

void THauptfenster::SetStatusZeile(int AWert) {
    const QString Zeile =
        QStringLiteral("Eintrag: %1/%2|%3 markiert")
            .arg(Gruppiert(AWert), Gruppiert(FModell->rowCount()), Gruppiert(MarkierteAnzahl()));
    // Unchanged text is not set again: a screen reader would hear a change every 25 ms.
    if (StatusFelder[0]->text() != Zeile) {
        StatusFelder[0]->setText(Zeile);
        StatusFelderSetzen();
    }
}

void THauptfenster::SetStatusText(const QString &AText) {
    if (StatusFelder[1]->text() != AText) {
        StatusFelder[1]->setText(AText);
        StatusFelderSetzen();
    }
}

void THauptfenster::StatusTimerTimeout() {
    StatusTimer->stop();
    SetStatusZeile(ItemIndex() + 1);
    const bool Fokussiert = ItemIndex() >= 0;
    DetailsKnopf->setEnabled(Fokussiert);
    BearbeitenKnopf->setEnabled(Fokussiert);
    StatusTimer->start();
}
