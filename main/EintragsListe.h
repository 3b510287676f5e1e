#pragma once
// The entry list's view. Coming into the list by the keyboard leaves it as it was: without a
// focused row when it had none, so that no command acts on a row the user never chose. The first
// row becomes focused once the user moves in the list. A screen reader meets it as a list of
// entries (EintragsZugang.h) and hears the focused entry whenever the list gets the focus.

#include <QTreeView>

class TEintragsListe : public QTreeView {
    Q_OBJECT
public:
    explicit TEintragsListe(QWidget *AParent = nullptr);

    // Focuses and marks the row of AZeile alone, which also becomes the start of the marks that
    // Shift with an arrow key extends, as after a click; whatever keys are held meanwhile.
    void ZeileWaehlen(const QModelIndex &AZeile);

protected:
    void focusInEvent(QFocusEvent *AEvent) override;
    QModelIndex moveCursor(CursorAction ACursorAction, Qt::KeyboardModifiers AModifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &AIndex,
                                                         const QEvent *AEvent) const override;
    void currentChanged(const QModelIndex &ACurrent, const QModelIndex &APrevious) override;
    void selectionChanged(const QItemSelection &ASelected,
                          const QItemSelection &ADeselected) override;

private:
    // Tells a screen reader that the focused row is the one in focus now.
    void FokusZeileMelden();

    bool FFokusKommtS = false;
    bool FZeileWaehlenS = false;
};
