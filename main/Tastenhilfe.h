#pragma once
// The page of keyboard commands that F1 shows. The menus' items and shortcuts are read from the
// menus themselves, so that the page always names the keys the program answers to; the keys
// that Qt's controls handle on their own are described in words.

#include <QList>
#include <QString>

class QMenu;

// The menus a page describes: the menu bar's menus in their order, and the context menus of the
// entry dialog's fields and of the details viewer.
struct TTastenMenus {
    QList<const QMenu *> Menuleiste;
    const QMenu *Eintragsdialog = nullptr;
    const QMenu *Detailansicht = nullptr;
};

// One line per command, "what it does: keys", in sections with a heading each.
QString Tastenhilfe(const TTastenMenus &AMenus);
