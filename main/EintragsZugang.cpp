/*
 * Gives assistive technology a flat list in place of Qt's tree of cells. Qt calls the factory for
 * the list widget and gets the list's interface, which creates a row item when one is first asked
 * for and registers it with Qt. It remembers the items' ids by row number and drops them all when
 * the model's rows change. The row items hold no entry data: they ask the list and its model on
 * every call.
 */
#include "EintragsZugang.h"
#include "EintragsListe.h"
#include "Utils.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>

#include <utility>

namespace {

// One row of the list. It stands for its row number: the list forgets its rows whenever the
// rows change, so that no item keeps speaking for another entry.
class TZeilenZugang : public QAccessibleInterface {
public:
    TZeilenZugang(TEintragsListe *AListe, int AZeile) : FListe(AListe), FZeile(AZeile) {}

    int Zeile() const { return FZeile; }

    // The list pointer turns null when the widget is destroyed, and a row can vanish while its
    // item is still held elsewhere; the methods that use the model check this first.
    bool isValid() const override {
        return FListe && FListe->model() && FZeile < FListe->model()->rowCount();
    }
    // A row has no QObject of its own; Qt knows it by the id it gets when child() registers it.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return FListe ? FListe->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(FListe);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text AArt) const override {
        if (AArt != QAccessible::Name || !isValid())
            return {};
        const QAbstractItemModel *Modell = FListe->model();
        const QString Satz = Modell->index(FZeile, 0).data(Qt::AccessibleTextRole).toString();
        // Rows count from 0 but are spoken from 1. An entry without any filled field is still
        // named by its place.
        const QString Platz =
            QStringLiteral("%1 von %2").arg(Gruppiert(FZeile + 1), Gruppiert(Modell->rowCount()));
        return Satz.isEmpty() ? Platz : Satz + QStringLiteral(", ") + Platz;
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        const QAbstractItemModel *Modell = FListe->model();
        // The row spans from its first cell to its last. visualRect() answers in viewport
        // coordinates, while a screen reader expects those of the screen.
        const QRect Zeile =
            FListe->visualRect(Modell->index(FZeile, 0))
                .united(FListe->visualRect(Modell->index(FZeile, Modell->columnCount() - 1)));
        return QRect(FListe->viewport()->mapToGlobal(Zeile.topLeft()), Zeile.size());
    }

    QAccessible::State state() const override {
        QAccessible::State Zustand;
        if (!isValid()) {
            Zustand.invalid = true;
            return Zustand;
        }
        Zustand.focusable = true;
        Zustand.selectable = true;
        // The current row stays current while the focus is elsewhere, so the list's own focus is
        // needed too.
        Zustand.focused = FListe->hasFocus() && FListe->currentIndex().isValid() &&
                          FListe->currentIndex().row() == FZeile;
        Zustand.active = Zustand.focused;
        Zustand.selected = FListe->selectionModel() &&
                           FListe->selectionModel()->isRowSelected(FZeile, QModelIndex());
        const QRect Sichtbar = FListe->visualRect(FListe->model()->index(FZeile, 0));
        Zustand.offscreen = !FListe->viewport()->rect().intersects(Sichtbar);
        Zustand.invisible = !FListe->isVisible();
        return Zustand;
    }

private:
    QPointer<TEintragsListe> FListe;
    const int FZeile;
};

// Stands for the list widget itself; its children are the model's rows, not the widget's child
// widgets.
class TListenZugang : public QAccessibleWidget {
public:
    explicit TListenZugang(TEintragsListe *AListe) : QAccessibleWidget(AListe, QAccessible::List) {}
    ~TListenZugang() override { Vergessen(); }

    int childCount() const override {
        const QAbstractItemModel *Modell = Liste()->model();
        return Modell ? Modell->rowCount() : 0;
    }

    QAccessibleInterface *child(int AIndex) const override {
        if (AIndex < 0 || AIndex >= childCount())
            return nullptr;
        // Must come before the lookup: after a change of model the remembered ids belong to the
        // old rows and have to go first.
        Beobachten();
        if (const auto Id = FZeilen.constFind(AIndex); Id != FZeilen.cend())
            return QAccessible::accessibleInterface(*Id);
        auto *Zeile = new TZeilenZugang(Liste(), AIndex);
        // Registering hands the item to Qt, which keeps it until Vergessen deletes it by its id. A
        // later call for the same row therefore returns the same item.
        FZeilen.insert(AIndex, QAccessible::registerAccessibleInterface(Zeile));
        return Zeile;
    }

    int indexOfChild(const QAccessibleInterface *AKind) const override {
        const auto *Zeile = dynamic_cast<const TZeilenZugang *>(AKind);
        // Null, an item of another kind and a row of another list all give -1.
        return Zeile && Zeile->parent() == this ? Zeile->Zeile() : -1;
    }

    QAccessibleInterface *childAt(int AX, int AY) const override {
        // indexAt() counts from the viewport's corner, so the screen position is converted first.
        const QPoint Punkt = Liste()->viewport()->mapFromGlobal(QPoint(AX, AY));
        const QModelIndex Index = Liste()->indexAt(Punkt);
        return Index.isValid() ? child(Index.row()) : nullptr;
    }

    QAccessibleInterface *focusChild() const override {
        const QModelIndex Aktuell = Liste()->currentIndex();
        return Liste()->hasFocus() && Aktuell.isValid() ? child(Aktuell.row()) : nullptr;
    }

    QAccessible::State state() const override {
        // Qt's state for the widget is kept; added is that several rows can be marked, also by
        // extending the marks.
        QAccessible::State Zustand = QAccessibleWidget::state();
        Zustand.multiSelectable = true;
        Zustand.extSelectable = true;
        return Zustand;
    }

private:
    TEintragsListe *Liste() const { return static_cast<TEintragsListe *>(widget()); }

    // Every change of the rows makes the items known so far stand for nothing.
    void Beobachten() const {
        // Not null here: without a model childCount() is 0, and child() has returned before
        // calling this.
        QAbstractItemModel *Modell = Liste()->model();
        // Connects once per model. FModell turns null when its model is destroyed, so a successor
        // is taken as new.
        if (Modell == FModell)
            return;
        Vergessen();
        FModell = Modell;
        // Rows are known by number alone: after an insertion at row 2, the item for row 2 would
        // speak for another entry. So all items go, and child() makes new ones on demand.
        const auto Neu = [this] { Vergessen(); };
        QObject::connect(Modell, &QAbstractItemModel::modelReset, Liste(), Neu);
        QObject::connect(Modell, &QAbstractItemModel::layoutChanged, Liste(), Neu);
        QObject::connect(Modell, &QAbstractItemModel::rowsInserted, Liste(), Neu);
        QObject::connect(Modell, &QAbstractItemModel::rowsRemoved, Liste(), Neu);
        QObject::connect(Modell, &QAbstractItemModel::rowsMoved, Liste(), Neu);
    }

    void Vergessen() const {
        // The table is emptied before the first item is deleted, so it never holds the id of a
        // deleted one.
        const QHash<int, QAccessible::Id> Zeilen = std::exchange(FZeilen, {});
        for (const QAccessible::Id Id : Zeilen)
            QAccessible::deleteAccessibleInterface(Id);
    }

    // Mutable, because Qt asks for children through const methods that fill and empty this store.
    mutable QHash<int, QAccessible::Id> FZeilen;
    mutable QPointer<QAbstractItemModel> FModell;
};

} // namespace

QAccessibleInterface *EintragsListeZugang(const QString &AKlasse, QObject *AObjekt) {
    // For any other class the result is null, which lets Qt go on to its other factories.
    if (AKlasse == QLatin1String(TEintragsListe::staticMetaObject.className()))
        if (auto *Liste = qobject_cast<TEintragsListe *>(AObjekt))
            return new TListenZugang(Liste);
    return nullptr;
}

void MarkierungMelden(TEintragsListe *AListe, int AZeile) {
    // Without this check, row items would be made with nobody listening.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *Liste = QAccessible::queryAccessibleInterface(AListe);
    // child() creates and registers the row's item if need be, and gives null for a row outside
    // the list.
    QAccessibleInterface *Zeile = Liste ? Liste->child(AZeile) : nullptr;
    if (!Zeile)
        return;
    // On the row itself: AT-SPI passes it on as the row's state "selected", now on or off.
    QAccessibleEvent Ereignis(Zeile, QAccessible::Selection);
    QAccessible::updateAccessibility(&Ereignis);
}
