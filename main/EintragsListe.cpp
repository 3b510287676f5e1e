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
