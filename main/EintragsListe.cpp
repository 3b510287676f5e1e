#include "EintragsListe.h"

void TEintragsListe::focusInEvent(QFocusEvent *AEvent) {
    FFokusKommtS = true;
    QTreeView::focusInEvent(AEvent);
    FFokusKommtS = false;
}

// Qt asks here for the row to make current when the focus comes to a list without one.
QModelIndex TEintragsListe::moveCursor(CursorAction ACursorAction,
                                       Qt::KeyboardModifiers AModifiers) {
    if (FFokusKommtS && !currentIndex().isValid())
        return {};
    return QTreeView::moveCursor(ACursorAction, AModifiers);
}

void TEintragsListe::ZeileWaehlen(const QModelIndex &AZeile) {
    FZeileWaehlenS = true;
    setCurrentIndex(AZeile);
    FZeileWaehlenS = false;
}

// setCurrentIndex() takes the start of the marks from the command it is given here: one without
// "Current" starts anew at the row. Without an event Qt would read the keys held right now.
QItemSelectionModel::SelectionFlags TEintragsListe::selectionCommand(const QModelIndex &AIndex,
                                                                     const QEvent *AEvent) const {
    if (FZeileWaehlenS)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return QTreeView::selectionCommand(AIndex, AEvent);
}
