#include "EintragsListe.h"
#include "EintragsZugang.h"

#include <QAccessible>
#include <QTimer>

TEintragsListe::TEintragsListe(QWidget *AParent) : QTreeView(AParent) {
    static const bool Eingerichtet = (QAccessible::installFactory(&EintragsListeZugang), true);
    Q_UNUSED(Eingerichtet);
}

// Also when the focus comes back after a dialog or message box: the user hears which entry they
// are on, not only the window and the list.
void TEintragsListe::focusInEvent(QFocusEvent *AEvent) {
    FFokusKommtS = true;
    QTreeView::focusInEvent(AEvent);
    FFokusKommtS = false;
    // After Qt has reported the list itself, which it does once this event is handled.
    QTimer::singleShot(0, this, &TEintragsListe::FokusZeileMelden);
}

// QTreeView's own would report a cell of its tree of cells, which the list's screen reader
// interface does not have: the row is reported instead.
void TEintragsListe::currentChanged(const QModelIndex &ACurrent, const QModelIndex &APrevious) {
    QAbstractItemView::currentChanged(ACurrent, APrevious);
    // The focus frame spans the whole row.
    viewport()->update();
    FokusZeileMelden();
}

// QTreeView's own would report marks on cells that the list's interface does not have: a change
// of the focused row's mark is reported on its row, so that the user hears it marked or unmarked.
void TEintragsListe::selectionChanged(const QItemSelection &ASelected,
                                      const QItemSelection &ADeselected) {
    QAbstractItemView::selectionChanged(ASelected, ADeselected);
    const QModelIndex Aktuell = currentIndex();
    if (Aktuell.isValid() && (ASelected.contains(Aktuell) || ADeselected.contains(Aktuell)))
        MarkierungMelden(this, Aktuell.row());
}

void TEintragsListe::FokusZeileMelden() {
    if (!QAccessible::isActive() || !hasFocus() || !currentIndex().isValid())
        return;
    QAccessibleEvent Ereignis(this, QAccessible::Focus);
    Ereignis.setChild(currentIndex().row());
    QAccessible::updateAccessibility(&Ereignis);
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
