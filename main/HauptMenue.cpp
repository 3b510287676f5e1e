// The main window's menu bar and the entry list's context menu.

#include "Haupt.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// An omitted AShortcut gives an empty QKeySequence, and so an action without a shortcut. The
// context menu relies on this: if its items repeated the keys of their twins in the menu bar, Qt
// would find the key ambiguous and trigger neither action.
QAction *Eintrag(QMenu *AMenu, const QString &ACaption, const QString &AShortcut = {}) {
    QAction *Aktion = AMenu->addAction(ACaption);
    Aktion->setShortcut(QKeySequence(AShortcut));
    return Aktion;
}

// A submenu that its menu's open handler fills; until then one empty item shows it as a submenu.
QMenu *Untermenue(QMenu *AMenu, const QString &ACaption) {
    QMenu *Untermenue = AMenu->addMenu(ACaption);
    // The placeholder belongs to the submenu and goes with the first clear() in UntermenuErzeugen,
    // so no pointer to it is kept.
    Untermenue->addAction(QString());
    return Untermenue;
}

} // namespace

// The order of the blocks matters. AktionenVerbinden needs the finished items of MenuAkt, and the
// context menu at the end copies its captions from those same items, so neither can move ahead of
// them. Items that an open handler may disable are registered through MenuBefehl; items connected
// straight to their slot run without that check.
void THauptfenster::MenusAnlegen() {
    MenuDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
    MenuDateiOeffnen = Eintrag(MenuDatei, QStringLiteral("Ö&ffnen…"), QStringLiteral("Ctrl+O"));
    MenuDateiSpeichern = Eintrag(MenuDatei, QStringLiteral("&Speichern"), QStringLiteral("Ctrl+S"));
    MenuDateiSpeichernUnter =
        Eintrag(MenuDatei, QStringLiteral("Speichern &unter…"), QStringLiteral("Ctrl+U"));
    MenuDateiImport = Eintrag(MenuDatei, QStringLiteral("&Importieren…"), QStringLiteral("Ctrl+I"));
    MenuDateiSynchronisieren =
        Eintrag(MenuDatei, QStringLiteral("S&ynchronisieren"), QStringLiteral("F5"));
    MenuDateiSyncKonto = Eintrag(MenuDatei, QStringLiteral("Adressbuch auf dem Ser&ver…"));
    MenuDateiClose = Eintrag(MenuDatei, QStringLiteral("S&chließen"), QStringLiteral("Ctrl+F4"));
    MenuDateiStrich = MenuDatei->addSeparator();
    MenuDateiBeenden = Eintrag(MenuDatei, QStringLiteral("&Beenden"), QStringLiteral("Alt+F4"));
    // The handler is connected here for the opening menu, so that the user sees the right items
    // greyed out. MenuBefehl calls the same handler a second time when a command is triggered.
    connect(MenuDatei, &QMenu::aboutToShow, this, &THauptfenster::MenuDateiClick);
    MenuBefehl(MenuDatei, &THauptfenster::MenuDateiClick, MenuDateiOeffnen,
               [this] { MenuDateiOeffnenClick(); });
    MenuBefehl(MenuDatei, &THauptfenster::MenuDateiClick, MenuDateiSpeichern,
               [this] { MenuDateiSpeichernClick(); });
    MenuBefehl(MenuDatei, &THauptfenster::MenuDateiClick, MenuDateiSpeichernUnter,
               [this] { MenuDateiSpeichernUnterClick(); });
    MenuBefehl(MenuDatei, &THauptfenster::MenuDateiClick, MenuDateiImport,
               [this] { MenuDateiImportClick(); });
    MenuBefehl(MenuDatei, &THauptfenster::MenuDateiClick, MenuDateiSynchronisieren,
               [this] { MenuDateiSynchronisierenClick(); });
    MenuBefehl(MenuDatei, &THauptfenster::MenuDateiClick, MenuDateiSyncKonto,
               [this] { MenuDateiSyncKontoClick(); });
    MenuBefehl(MenuDatei, &THauptfenster::MenuDateiClick, MenuDateiClose,
               [this] { MenuDateiCloseClick(); });
    // Connected directly and so not in FMenuBefehle: leaving the program does not depend on
    // MenuDateiClick, and MenuBefehleFreigeben does not touch this item.
    connect(MenuDateiBeenden, &QAction::triggered, this, &THauptfenster::MenuDateiBeendenClick);

    MenuAkt = menuBar()->addMenu(QStringLiteral("A&ktionen"));
    MenuAktNeu = Eintrag(MenuAkt, QStringLiteral("&Neuer Eintrag…"), QStringLiteral("Ctrl+N"));
    MenuAktDetails = Eintrag(MenuAkt, QStringLiteral("&Details aller markierten Einträge…"),
                             QStringLiteral("Ctrl+D"));
    MenuAktBearbeiten =
        Eintrag(MenuAkt, QStringLiteral("Eintrag &bearbeiten…"), QStringLiteral("Ctrl+B"));
    MenuAktDuplizieren =
        Eintrag(MenuAkt, QStringLiteral("Eintrag du&plizieren…"), QStringLiteral("Ctrl+P"));
    MenuAktMenuMail = Untermenue(MenuAkt, QStringLiteral("E-&Mail senden an"));
    // A submenu has no shortcut of its own, so the key is set on the action that stands for it in
    // MenuAkt. AktionenVerbinden registers that action like an ordinary command.
    MenuAktMenuMail->menuAction()->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    MenuAktMenuWeb = Untermenue(MenuAkt, QStringLiteral("&Webseite besuchen"));
    MenuAktMenuWeb->menuAction()->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    MenuAktZurueck =
        Eintrag(MenuAkt, QStringLiteral("Änderung &zurücksetzen"), QStringLiteral("Ctrl+Z"));
    MenuAktAlleMarkieren =
        Eintrag(MenuAkt, QStringLiteral("&Alle Einträge markieren"), QStringLiteral("Ctrl+A"));
    MenuAktEinfuegen =
        Eintrag(MenuAkt, QStringLiteral("Ausgeschnittene/Kopierte Einträge e&infügen"),
                QStringLiteral("Ctrl+V"));
    MenuAktKopieren =
        Eintrag(MenuAkt, QStringLiteral("Markierte Einträge &kopieren"), QStringLiteral("Ctrl+C"));
    MenuAktAusschneiden = Eintrag(MenuAkt, QStringLiteral("Markierte Einträge aus&schneiden"),
                                  QStringLiteral("Ctrl+X"));
    MenuAktLoeschen =
        Eintrag(MenuAkt, QStringLiteral("Markierte Einträge &löschen"), QStringLiteral("Del"));
    MenuAktExport = Eintrag(MenuAkt, QStringLiteral("Markierte Einträge &exportieren…"),
                            QStringLiteral("Ctrl+E"));
    // Has to follow the last item of MenuAkt, because the pointers are handed to connect as they
    // are at this moment.
    AktionenVerbinden();

    MenuSuchen = menuBar()->addMenu(QStringLiteral("&Suchen"));
    MenuSuchenSuchen = Eintrag(MenuSuchen, QStringLiteral("&Suchen…"), QStringLiteral("Ctrl+F"));
    MenuSuchenWeiter = Eintrag(MenuSuchen, QStringLiteral("&Weitersuchen"), QStringLiteral("F3"));
    connect(MenuSuchen, &QMenu::aboutToShow, this, &THauptfenster::MenuSuchenClick);
    MenuBefehl(MenuSuchen, &THauptfenster::MenuSuchenClick, MenuSuchenSuchen,
               [this] { MenuSuchenSuchenClick(); });
    MenuBefehl(MenuSuchen, &THauptfenster::MenuSuchenClick, MenuSuchenWeiter,
               [this] { MenuSuchenWeiterClick(); });

    MenuSort = menuBar()->addMenu(QStringLiteral("S&ortieren"));
    // A caption's position is its sort number: "&Plz/Ort" stands at index 3, so its action becomes
    // MenuSortNr[3] and carries the data 3. The order must therefore match the constants such as
    // snVorname that index MenuSortNr. If SortNrAnzahl grows without a new caption here, the array
    // still compiles and the additional item has an empty text.
    const std::array<QString, SortNrAnzahl> SortCaptions = {
        QStringLiteral("&Vorname"), QStringLiteral("&Nachname"), QStringLiteral("&Straße/Hausnr."),
        QStringLiteral("&Plz/Ort"), QStringLiteral("&Land"),     QStringLiteral("&Telefon/Fax"),
        QStringLiteral("E-&Mail"),  QStringLiteral("&Internet")};
    // A QActionGroup is exclusive by default: checking one sort field unchecks the previous one.
    // The direction has a group of its own further down, since otherwise choosing a direction
    // would uncheck the field.
    FSortNrGruppe = new QActionGroup(this);
    for (std::size_t i = 0; i < SortNrAnzahl; ++i) {
        QAction *Aktion = MenuSortNr[i] = Eintrag(MenuSort, SortCaptions[i]);
        Aktion->setCheckable(true);
        Aktion->setData(int(i));
        FSortNrGruppe->addAction(Aktion);
        // The lambda copies the pointer of this pass of the loop, so each item hands its own
        // action to the shared handler.
        connect(Aktion, &QAction::triggered, this, [this, Aktion] { MenuSortNrClick(Aktion); });
    }
    MenuSort->addSeparator();
    FSortAufAbGruppe = new QActionGroup(this);
    MenuSortAuf = Eintrag(MenuSort, QStringLiteral("Au&fsteigend"));
    MenuSortAb = Eintrag(MenuSort, QStringLiteral("A&bsteigend"));
    // The number stored with the action tells the two directions apart in the shared handler: 0 is
    // ascending, 1 is descending.
    for (auto [Aktion, Tag] : {std::pair{MenuSortAuf, 0}, std::pair{MenuSortAb, 1}}) {
        Aktion->setCheckable(true);
        Aktion->setData(Tag);
        FSortAufAbGruppe->addAction(Aktion);
        // Aktion is a structured binding here, which a lambda cannot capture by its plain name
        // before C++20; the capture with an initialiser makes an ordinary copy of the pointer.
        connect(Aktion, &QAction::triggered, this,
                [this, Aktion = Aktion] { MenuSortAufAbClick(Aktion); });
    }
    // The starting state is first name, ascending. setChecked emits toggled but not triggered, so
    // neither sort handler runs while the window is still being built.
    MenuSortNr[snVorname]->setChecked(true);
    MenuSortAuf->setChecked(true);

    MenuAns = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    MenuAnsDetailNamen =
        Eintrag(MenuAns, QStringLiteral("&Detailbeschriftung bei Detailansicht ein"));
    // Qt switches the check mark before it emits triggered, so the slot already finds the new
    // state in isChecked().
    MenuAnsDetailNamen->setCheckable(true);
    connect(MenuAnsDetailNamen, &QAction::triggered, this, &THauptfenster::MenuAnsDetailNamenClick);
    MenuAnsSchriftart = Eintrag(MenuAns, QStringLiteral("&Schriftart…"));
    connect(MenuAnsSchriftart, &QAction::triggered, this, &THauptfenster::MenuAnsSchriftartClick);
    MenuAnsHintergrund = Eintrag(MenuAns, QStringLiteral("Schrift&hintergrund…"));
    connect(MenuAnsHintergrund, &QAction::triggered, this, &THauptfenster::MenuAnsHintergrundClick);

    MenuHilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    MenuHilfeTasten = Eintrag(MenuHilfe, QStringLiteral("&Tastaturbefehle"), QStringLiteral("F1"));
    MenuHilfeInfo = Eintrag(MenuHilfe, QStringLiteral("Programm-&Info"));
    MenuHilfeHomepage = Eintrag(MenuHilfe, QStringLiteral("Programm-Home&page…"));
    MenuHilfeUpdate = Eintrag(MenuHilfe, QStringLiteral("Programm-&Aktualisierung…"));
    MenuHilfeHistory = Eintrag(MenuHilfe, QStringLiteral("Programm-&Änderungen…"));
    MenuHilfeMail = Eintrag(MenuHilfe, QStringLiteral("&Mail an den Programmierer…"));
    MenuHilfeSpenden = Eintrag(MenuHilfe, QStringLiteral("&Spenden…"));
    // MenuHilfeClick runs only when the menu opens. The help items are connected directly, so F1
    // starts its command without a call of that handler.
    connect(MenuHilfe, &QMenu::aboutToShow, this, &THauptfenster::MenuHilfeClick);
    connect(MenuHilfeTasten, &QAction::triggered, this, &THauptfenster::MenuHilfeTastenClick);
    connect(MenuHilfeInfo, &QAction::triggered, this, &THauptfenster::MenuHilfeInfoClick);
    connect(MenuHilfeHomepage, &QAction::triggered, this, &THauptfenster::MenuHilfeHomepageClick);
    connect(MenuHilfeUpdate, &QAction::triggered, this, &THauptfenster::MenuHilfeUpdateClick);
    connect(MenuHilfeHistory, &QAction::triggered, this, &THauptfenster::MenuHilfeHistoryClick);
    connect(MenuHilfeMail, &QAction::triggered, this, &THauptfenster::MenuHilfeMailClick);
    connect(MenuHilfeSpenden, &QAction::triggered, this, &THauptfenster::MenuHilfeSpendenClick);

    // Owned by the window but not added to the menu bar; it is a menu of its own that has to be
    // popped up.
    ListenMenue = new QMenu(this);
    // Captions are taken from the twins in MenuAkt, accelerator marks included, so a text changed
    // there changes here too. Only the text is copied: the shortcut, data and enabled state of the
    // twin are not.
    PuNeu = Eintrag(ListenMenue, MenuAktNeu->text());
    PuBearbeiten = Eintrag(ListenMenue, MenuAktBearbeiten->text());
    PuDuplizieren = Eintrag(ListenMenue, MenuAktDuplizieren->text());
    // A submenu keeps its caption as title(), which addMenu takes unchanged, with the "&" still in
    // it.
    PuMenuMail = Untermenue(ListenMenue, MenuAktMenuMail->title());
    PuMenuWeb = Untermenue(ListenMenue, MenuAktMenuWeb->title());
    PuZurueck = Eintrag(ListenMenue, MenuAktZurueck->text());
    PuAlleMarkieren = Eintrag(ListenMenue, MenuAktAlleMarkieren->text());
    PuEinfuegen = Eintrag(ListenMenue, MenuAktEinfuegen->text());
    PuKopieren = Eintrag(ListenMenue, MenuAktKopieren->text());
    PuAusschneiden = Eintrag(ListenMenue, MenuAktAusschneiden->text());
    ListenMenueVerbinden();
}

// The entry commands of the menu "A&ktionen": each runs the menu's open handler first.
void THauptfenster::AktionenVerbinden() {
    // Cut and copy share one handler, which receives the triggering action; the number on the
    // action is what distinguishes them, 2 for copy and 1 for cut. PuKopieren and PuAusschneiden
    // carry the same numbers and must be changed together with these.
    MenuAktKopieren->setData(2);
    MenuAktAusschneiden->setData(1);
    connect(MenuAkt, &QMenu::aboutToShow, this, &THauptfenster::MenuAktClick);
    // Fixes the menu and its open handler, so that a command added below cannot be paired with the
    // wrong one. The helper itself may go out of scope afterwards, because MenuBefehl stores
    // copies of what it is given.
    const auto Befehl = [this](QAction *AAktion, const std::function<void()> &ABefehl) {
        MenuBefehl(MenuAkt, &THauptfenster::MenuAktClick, AAktion, ABefehl);
    };
    Befehl(MenuAktNeu, [this] { NeuKnopfClick(); });
    Befehl(MenuAktDetails, [this] { MenuAktDetailsClick(); });
    Befehl(MenuAktBearbeiten, [this] { BearbeitenKnopfClick(); });
    Befehl(MenuAktDuplizieren, [this] { MenuAktDuplizierenClick(); });
    Befehl(MenuAktZurueck, [this] { MenuAktZurueckClick(); });
    Befehl(MenuAktAlleMarkieren, [this] { MenuAktAlleMarkierenClick(); });
    Befehl(MenuAktEinfuegen, [this] { MenuAktEinfuegenClick(); });
    Befehl(MenuAktKopieren, [this] { MenuAktAusschneidenKopierenClick(MenuAktKopieren); });
    Befehl(MenuAktAusschneiden, [this] { MenuAktAusschneidenKopierenClick(MenuAktAusschneiden); });
    Befehl(MenuAktLoeschen, [this] { MenuAktLoeschenClick(MenuAktLoeschen); });
    Befehl(MenuAktExport, [this] { MenuAktExportClick(); });
    // Ctrl+M and Ctrl+W bring the submenus up to date and start nothing.
    Befehl(MenuAktMenuMail->menuAction(), [] {});
    // Registration has a second effect: UntermenuErzeugen disables the submenu's action for an
    // entry without addresses, and MenuBefehleFreigeben enables it again once MenuAkt closes.
    // Without that its key would stay dead after the focus moves to an entry that has addresses.
    Befehl(MenuAktMenuWeb->menuAction(), [] {});
}

// The context menu's items run the commands of their twins; they can be chosen only from the
// open menu, whose open handler has just set them.
void THauptfenster::ListenMenueVerbinden() {
    // Must equal the numbers set in AktionenVerbinden, since both pairs of actions end in the same
    // handler.
    PuKopieren->setData(2);
    PuAusschneiden->setData(1);
    connect(ListenMenue, &QMenu::aboutToShow, this, &THauptfenster::ListenMenuePopup);
    // These connections bypass MenuBefehl. The items have no shortcut that could fire while the
    // menu is closed, so their state needs neither a second check nor a release.
    connect(PuNeu, &QAction::triggered, this, &THauptfenster::NeuKnopfClick);
    connect(PuBearbeiten, &QAction::triggered, this, &THauptfenster::BearbeitenKnopfClick);
    connect(PuDuplizieren, &QAction::triggered, this, &THauptfenster::MenuAktDuplizierenClick);
    connect(PuZurueck, &QAction::triggered, this, &THauptfenster::MenuAktZurueckClick);
    connect(PuAlleMarkieren, &QAction::triggered, this, &THauptfenster::MenuAktAlleMarkierenClick);
    connect(PuEinfuegen, &QAction::triggered, this, &THauptfenster::MenuAktEinfuegenClick);
    // Only these two need a lambda, because their handler wants to know which action was
    // triggered; the slots above take no argument from the signal.
    for (QAction *Aktion : {PuKopieren, PuAusschneiden})
        connect(Aktion, &QAction::triggered, this,
                [this, Aktion] { MenuAktAusschneidenKopierenClick(Aktion); });
}

// Ties a command to its menu's open handler. FMenuBefehle collects the actions per menu, and
// MenuBefehleFreigeben later enables exactly these, so an item that the handler may disable has to
// be registered here to recover. Call it once per action: a second call would add a second
// connection and run the command twice.
void THauptfenster::MenuBefehl(QMenu *AMenu, void (THauptfenster::*AOeffnen)(), QAction *AAktion,
                               const std::function<void()> &ABefehl) {
    // A shortcut fires without its menu opening: run the menu's open handler first and do nothing
    // when it leaves the item disabled. While the menu is closed its items stay enabled, so that
    // their shortcuts keep reaching this check.
    QList<QAction *> &Befehle = FMenuBefehle[AMenu];
    // The list is empty only for the first command of a menu, so aboutToHide is connected once per
    // menu and not once per command.
    if (Befehle.isEmpty())
        connect(AMenu, &QMenu::aboutToHide, this, [this, AMenu] { MenuBefehleFreigeben(AMenu); });
    Befehle.append(AAktion);
    // ABefehl is captured by copy, which is why callers may pass a temporary lambda. The check
    // also applies to a click in the open menu: the handler then runs again and judges the state
    // at the moment of the command.
    connect(AAktion, &QAction::triggered, this, [this, AMenu, AOeffnen, AAktion, ABefehl] {
        (this->*AOeffnen)();
        // Has to be read before the release in the next step, which enables every registered item
        // and would make the answer true each time.
        const bool Erlaubt = AAktion->isEnabled();
        // A shortcut opens no menu, so no aboutToHide follows that would undo what the handler has
        // just disabled. The release comes before the command, so the other shortcuts are live
        // again while a dialog of the command is open.
        MenuBefehleFreigeben(AMenu);
        if (Erlaubt)
            ABefehl();
    });
}

// Enabled is the resting state of a closed menu, not a statement that the command is possible;
// that is decided by the open handler at the next opening or shortcut.
void THauptfenster::MenuBefehleFreigeben(QMenu *AMenu) {
    // value() returns an empty list for a menu without registered commands and, unlike operator[],
    // adds no entry for it.
    for (QAction *Aktion : FMenuBefehle.value(AMenu))
        Aktion->setEnabled(true);
}
