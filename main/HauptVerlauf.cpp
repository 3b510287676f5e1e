// The recent files in the file menu.

#include "Haupt.h"
#include "Plattform.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace {
// SetHistoryMenuList gives this object name to its entries and its separator, and finds them by it
// when it rebuilds the menu.
const QString VerlaufName = QStringLiteral("thistory");
const QString ProgrammSchluessel = QStringLiteral("\\Software\\Zettelwerk");
} // namespace

void THauptfenster::VerlaufLadenSpeichern(bool LadenS) {
    if (LadenS)
        HistoryMenuList.LoadFromIni(QStringLiteral("HKEY_CURRENT_USER"), ProgrammSchluessel);
    else
        HistoryMenuList.SaveToIni(QStringLiteral("HKEY_CURRENT_USER"), ProgrammSchluessel, true);
}

// Takes the marked actions out of the file menu and builds them anew from HistoryMenuList, so it
// has to run after a change to the list.
void THauptfenster::SetHistoryMenuList() {
    // actions() returns a list of its own, so removing actions inside the loop does not disturb
    // the iteration.
    const QList<QAction *> Aktionen = MenuDatei->actions();
    for (auto It = Aktionen.rbegin(); It != Aktionen.rend(); ++It)
        if ((*It)->objectName().contains(VerlaufName)) {
            MenuDatei->removeAction(*It);
            // The item may be the one whose command is running right now.
            (*It)->deleteLater();
        }
    if (HistoryMenuList.Count() == 0)
        return;
    // Inserting before the same action keeps the order: entries 0, 1, 2, then the separator, then
    // MenuDateiBeenden.
    for (int i = 0; i < HistoryMenuList.Count(); ++i) {
        QAction *Eintrag = HistoryMenuList.GetMenuItem(
            i, [this](QAction *AAktion) { HistoryItemClick(AAktion); }, MenuDatei);
        Eintrag->setObjectName(VerlaufName);
        MenuDatei->insertAction(MenuDateiBeenden, Eintrag);
    }
    QAction *Strich = new QAction(MenuDatei);
    Strich->setSeparator(true);
    Strich->setObjectName(VerlaufName);
    MenuDatei->insertAction(MenuDateiBeenden, Strich);
}

void THauptfenster::HistoryItemClick(QAction *ASender) {
    const int Nr = ASender->data().toInt();
    if (Nr < 0 || Nr >= HistoryMenuList.Count())
        return;
    // Copied before Oeffne runs, because that call can change the list and with it what stands at
    // Nr.
    const QString Pfad = HistoryMenuList[Nr];
    if (Oeffne(Pfad))
        return;
    Plattform().Meldung(this, TMeldungsArt::Fehler,
                        QStringLiteral("Die Datei \"%1\" konnte nicht geöffnet werden!")
                            .arg(QDir::toNativeSeparators(Pfad)),
                        TKnopf::Ok);
    // The save question may have added a file at the top: the entry goes by its path.
    HistoryMenuList.Delete(int(HistoryMenuList.Strings().indexOf(Pfad)));
    // Entries below the deleted one have moved up, so their actions need new indices.
    SetHistoryMenuList();
}
