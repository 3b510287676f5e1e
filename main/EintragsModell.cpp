/*
 * Presents the address book to a view as table rows with titles, and each entry as a spoken
 * sentence. The entries stay in the book, which is only referenced and must outlive the model; the
 * model itself holds just its row and column counts. It does not notice changes to the book, so
 * whoever changes it must bring the rows in step through the methods here.
 */
#include "EintragsModell.h"
#include "ResConst.h"

QString EintragsSatz(const TDatenRec &ADatenRec) {
    QStringList Teile;
    // Trimming removes the joining space when one name is missing: "" and "Berg" give "Berg".
    const QString Name =
        QStringList({ADatenRec.Vorname, ADatenRec.Nachname}).join(QLatin1Char(' ')).trimmed();
    if (!Name.isEmpty())
        Teile << Name;
    for (std::size_t Spalte = snStrasse; Spalte < SortNrAnzahl; ++Spalte) {
        const QString &Wert = SortFeld(ADatenRec, TSortNr(Spalte));
        if (!Wert.trimmed().isEmpty())
            Teile << SpaltenTitel[Spalte] + QLatin1Char(' ') + Wert;
    }
    return Teile.join(QStringLiteral(", "));
}

TEintragsModell::TEintragsModell(const TDaten &ADaten, QObject *AParent)
    : QAbstractTableModel(AParent), FDaten(ADaten) {}

int TEintragsModell::rowCount(const QModelIndex &AParent) const {
    return AParent.isValid() ? 0 : FZeilen;
}

int TEintragsModell::columnCount(const QModelIndex &AParent) const {
    return AParent.isValid() ? 0 : FSpalten;
}

QVariant TEintragsModell::data(const QModelIndex &AIndex, int ARole) const {
    // The book is checked as well as the row count: during a removal it is already shorter while
    // FZeilen still has the old number.
    if (!checkIndex(AIndex, CheckIndexOption::IndexIsValid) || AIndex.row() >= FDaten.Count())
        return {};
    const TDatenRec &Rec = FDaten.Liste[AIndex.row()];
    if (ARole == Qt::DisplayRole)
        return SortFeld(Rec, TSortNr(AIndex.column()));
    // The list names a row to a screen reader by its first cell, which speaks the whole entry.
    if (ARole == Qt::AccessibleTextRole && AIndex.column() == 0)
        return EintragsSatz(Rec);
    return {};
}

QVariant TEintragsModell::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const {
    if (AOrientation == Qt::Horizontal && ARole == Qt::DisplayRole && ASection >= 0 &&
        ASection < FSpalten)
        return SpaltenTitel[std::size_t(ASection)];
    return QAbstractTableModel::headerData(ASection, AOrientation, ARole);
}

void TEintragsModell::SpaltenAnlegen() {
    beginResetModel();
    FSpalten = int(SpaltenTitel.size());
    endResetModel();
}

// Only the rows go; the book keeps its entries.
void TEintragsModell::ZeilenEntfernen() {
    if (FZeilen == 0)
        return;
    beginResetModel();
    FZeilen = 0;
    endResetModel();
}

void TEintragsModell::ZeilenFuellen() {
    beginResetModel();
    FZeilen = FDaten.Count();
    endResetModel();
}

void TEintragsModell::ZeileEinfuegen(int ANr, const std::function<void()> &AAenderung) {
    // Any number outside the rows appends: with 5 rows, both -1 and 9 give row 5.
    const int Nr = (ANr < 0 || ANr > FZeilen) ? FZeilen : ANr;
    beginInsertRows({}, Nr, Nr);
    if (AAenderung)
        AAenderung();
    ++FZeilen;
    endInsertRows();
}

void TEintragsModell::ZeilenEntfernen(int AErste, int ALetzte,
                                      const std::function<void()> &AAenderung) {
    // The range must lie within the present rows and AAenderung must be set, as neither is
    // checked; removing rows 2 to 4 lowers FZeilen by 3.
    beginRemoveRows({}, AErste, ALetzte);
    AAenderung();
    FZeilen -= ALetzte - AErste + 1;
    endRemoveRows();
}
