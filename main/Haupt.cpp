// The main window's creation, menus, events and lifecycle.

#include "Haupt.h"
#include "Einpassen.h"
#include "EintragsListe.h"
#include "EintragsModell.h"
#include "EinzelInstanz.h"
#include "FehlerAnzeige.h"
#include "Hintergrund.h"
#include "Layout.h"
#include "Neu.h"
#include "Plattform.h"
#include "ReAnsicht.h"
#include "ResConst.h"
#include "ScreenReaderFront.h"
#include "Suchen.h"
#include "Utils.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>

THauptfenster *Hauptfenster = nullptr;

namespace {

// Every size change of the main window yields the work area's size: its frame covers the work
// area exactly.
void ArbeitsflaecheFuellen(QWidget *AFenster) {
    const QScreen *Bildschirm = AFenster->screen();
    if (!Bildschirm)
        return;
    const QSize Rahmen = AFenster->frameGeometry().size() - AFenster->size();
    AFenster->setFixedSize(Bildschirm->availableGeometry().size() - Rahmen);
}

} // namespace

THauptfenster::THauptfenster(QWidget *AParent) : QMainWindow(AParent) {
    Hauptfenster = this;
    HintergrundForm = new THintergrundForm(this, 125, 10);
    HintergrundForm->SetHintergrundNr(1);
    GlobalHintergrundFarbe = HintergrundForm->HintergrundFarbe();
    UndoDaten.SetMaxLen(9);
    HistoryMenuList.SetUseRegistry(true);
    HistoryMenuList.SetMaxLen(5);
    ProgrammOrdner = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // The reader's file-format message appears as a real error box over this window.
    FAlteFehlerAnzeige = SetFehlerAnzeige([this](const QString &AText) {
        Plattform().Meldung(this, TMeldungsArt::Fehler, AText, TKnopf::Ok);
    });

    // The list, the buttons and the status line share the client area; where it is too small for
    // them, they scroll in it (see SchalterEinrichten).
    auto *Flaeche = new QWidget(this);
    setCentralWidget(Flaeche);
    FRollBereich = new TRollBereich(Flaeche);
    QWidget *Inhalt = FRollBereich->Inhalt();
    FModell = new TEintragsModell(Daten, this);
    EintragsListe = new TEintragsListe(Inhalt);
    EintragsListe->setModel(FModell);
    EintragsListe->setRootIsDecorated(false);
    EintragsListe->setItemsExpandable(false);
    EintragsListe->setUniformRowHeights(true);
    EintragsListe->setAllColumnsShowFocus(true);
    EintragsListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    EintragsListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    EintragsListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EintragsListe->setContextMenuPolicy(Qt::CustomContextMenu);
    EintragsListe->header()->setSectionsClickable(true);
    EintragsListe->header()->setSectionsMovable(false);
    EintragsListe->header()->setStretchLastSection(false);
    EintragsListe->setAccessibleName(QStringLiteral("Einträge"));
    connect(EintragsListe->header(), &QHeaderView::sectionClicked, this,
            &THauptfenster::EintragsListeColumnClick);
    MarkierungBeobachten();

    NeuKnopf = new QPushButton(Inhalt);
    DetailsKnopf = new QPushButton(Inhalt);
    BearbeitenKnopf = new QPushButton(Inhalt);
    // Enter on a focused button clicks that button; anywhere else it clicks "Details…".
    NeuKnopf->setAutoDefault(true);
    DetailsKnopf->setDefault(true);
    DetailsKnopf->setAutoDefault(true);
    BearbeitenKnopf->setAutoDefault(true);
    connect(NeuKnopf, &QPushButton::clicked, this, &THauptfenster::NeuKnopfClick);
    connect(DetailsKnopf, &QPushButton::clicked, this, &THauptfenster::DetailsKnopfClick);
    connect(BearbeitenKnopf, &QPushButton::clicked, this, &THauptfenster::BearbeitenKnopfClick);

    // The status bar carries two panels, placed by the layout below, and no size grip. It lies at
    // the bottom of the client area, as a docked one would, but scrolls with the list and buttons.
    StatusLeiste = new QStatusBar(Inhalt);
    StatusLeiste->setSizeGripEnabled(false);
    for (QLabel *&Panel : StatusFelder) {
        Panel = new QLabel(StatusLeiste);
        Panel->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
        // A text wider than its panel goes on in a further line rather than being cut.
        Panel->setWordWrap(true);
    }
    StatusFelder[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StatusFelder[1]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    MenusAnlegen();
    connect(EintragsListe, &QWidget::customContextMenuRequested, this, [this](const QPoint &Pos) {
        ListenMenue->popup(EintragsListe->viewport()->mapToGlobal(Pos));
    });

    StatusTimer = new QTimer(this);
    StatusTimer->setInterval(25);
    connect(StatusTimer, &QTimer::timeout, this, &THauptfenster::StatusTimerTimeout);
    LeerbuchFrageTimer = new QTimer(this);
    LeerbuchFrageTimer->setInterval(25);
    connect(LeerbuchFrageTimer, &QTimer::timeout, this, &THauptfenster::LeerbuchFrageTimerTimeout);

    CaptionZuweisen();
    // The font of the font dialog until the settings name another.
    GlobalFont = QFont(QStringLiteral("Courier New"));
    GlobalFont.setPixelSize(19);
    GlobalFontFarbe = palette().color(QPalette::WindowText);
    SetFilename(QString());

    GlobalScreenReaderFront = std::make_unique<TScreenReaderFront>();
    GlobalScreenReaderFront->Load();
    NeuForm = new TNeuForm(this);
    ReAnsichtForm = new TReAnsichtForm(this);
    SuchenForm = new TSuchenForm(this);
}

THauptfenster::~THauptfenster() {
    // The list reads the book while it goes: let it go before the book does.
    delete takeCentralWidget();
    delete FModell;
    SetFehlerAnzeige(FAlteFehlerAnzeige);
    GlobalScreenReaderFront.reset();
    if (Hauptfenster == this)
        Hauptfenster = nullptr;
}

void THauptfenster::CaptionZuweisen() {
    NeuKnopf->setText(QStringLiteral("Neu…"));
    DetailsKnopf->setText(QStringLiteral("Details…"));
    BearbeitenKnopf->setText(QStringLiteral("Bearbeiten…"));
}

void THauptfenster::showEvent(QShowEvent *AEvent) {
    QMainWindow::showEvent(AEvent);
    if (!FErstesZeigen)
        return;
    FErstesZeigen = false;
    StatusTimer->start();
    ArbeitsflaecheFuellen(this);
    FensterEinrichten();
    RegistryLadenSpeichern(true);
    CreateListView();
    SetLvDaten(0);
    SetHistoryMenuList();
    // An empty book: offer to create the first entry once the window is up.
    if (ItemIndex() == -1)
        LeerbuchFrageTimer->start();
}

void THauptfenster::resizeEvent(QResizeEvent *AEvent) {
    QMainWindow::resizeEvent(AEvent);
    if (IsClosing || !isVisible())
        return;
    // Also when the frame's size became known only now, or the work area changed.
    ArbeitsflaecheFuellen(this);
    SchriftartZuweisen();
    FensterEinrichten();
}

void THauptfenster::FensterEinrichten() {
    const QScreen *Bildschirm = screen();
    if (!Bildschirm)
        return;
    // The window is placed by its frame, as move() places it.
    const QRect Arbeit = Bildschirm->availableGeometry();
    const QSize Fenster = frameGeometry().size();
    if (isMaximized())
        move(Arbeit.topLeft());
    else
        move((Arbeit.width() - Fenster.width()) / 2 + Arbeit.left(),
             (Arbeit.height() - Fenster.height()) / 2 + Arbeit.top());
}

// Sizes and places the controls from their fonts; every division drops the fraction.
void THauptfenster::SchalterEinrichten() {
    // The client area must have its new size before it is measured.
    layout()->activate();
    const QSize Raum = centralWidget()->size();
    const int KnopfHoehe = GetControlHeight(NeuKnopf->font(), NeuKnopf);
    const QList<QPushButton *> Knoepfe = {NeuKnopf, DetailsKnopf, BearbeitenKnopf};
    for (QPushButton *Knopf : Knoepfe)
        Knopf->resize(Knopf->width(), KnopfHoehe);
    const int KnopfBreite = 125;
    // What the buttons and the status line below the list take at a width, with the gap between.
    const auto Unten = [&](int ABreite) {
        return KnopfZeilenHoehe(Knoepfe, ABreite, KnopfBreite) + 10 + StatusMasse(ABreite).second;
    };
    int Breite = Raum.width();
    int Hoehe = Raum.height();
    if (Hoehe - Unten(Breite) - 20 < ListeMindestHoehe()) {
        // Too little room for a usable list: the list fills the view, and the buttons and the
        // status line follow below it, scrolled into view when a button takes the focus.
        Breite = FRollBereich->BreiteMitRollbalken(Breite);
        Hoehe += Unten(Breite);
    }
    FRollBereich->Einpassen(QRect(QPoint(0, 0), Raum), QSize(Breite, Hoehe));
    const int StatusHoehe = StatusMasse(Breite).second;
    StatusLeiste->setGeometry(0, Hoehe - StatusHoehe, Breite, StatusHoehe);
    const int KnopfOben = StatusLeiste->y() - KnopfZeilenHoehe(Knoepfe, Breite, KnopfBreite) - 10;
    KnopfZeilenSetzen(Knoepfe, Breite, KnopfBreite, KnopfOben);
    EintragsListe->setGeometry(10, 10, Breite - 20, KnopfOben - 10 - 10);
    SpaltenMindestensTitelBreit();
    StatusFelderSetzen();
}

// The list's header and three rows.
int THauptfenster::ListeMindestHoehe() const {
    const int Zeile =
        std::max(EintragsListe->sizeHintForRow(0), QFontMetrics(EintragsListe->font()).height());
    return EintragsListe->header()->sizeHint().height() + 3 * Zeile +
           2 * EintragsListe->frameWidth();
}

// A quarter of the status line for the position, the rest for the message, as long as both texts
// fit so; else the two share the line in the ratio of their texts' widths, and a text that does
// not fit its share wraps: the line grows by as many lines as it needs.
std::pair<int, int> THauptfenster::StatusMasse(int ABreite) const {
    const auto TextBreite = [](const QLabel *APanel) {
        return QFontMetrics(APanel->font()).horizontalAdvance(APanel->text()) +
               2 * (APanel->frameWidth() + APanel->margin()) + 1;
    };
    const int LinksBreite = StatusTeilung((ABreite / 100) * 25, TextBreite(StatusFelder[0]),
                                          TextBreite(StatusFelder[1]), ABreite);
    const int Hoehe = std::max({GetControlHeight(StatusLeiste->font(), StatusLeiste),
                                StatusFelder[0]->heightForWidth(LinksBreite),
                                StatusFelder[1]->heightForWidth(ABreite - LinksBreite)});
    return {LinksBreite, Hoehe};
}

void THauptfenster::StatusFelderSetzen() {
    const auto [LinksBreite, Hoehe] = StatusMasse(StatusLeiste->width());
    // A text that needs another height lays out the whole window anew.
    if (Hoehe != StatusLeiste->height()) {
        SchalterEinrichten();
        return;
    }
    StatusFelder[0]->setGeometry(0, 0, LinksBreite, Hoehe);
    StatusFelder[1]->setGeometry(LinksBreite, 0, StatusLeiste->width() - LinksBreite, Hoehe);
}

void THauptfenster::closeEvent(QCloseEvent *AEvent) {
    if (!FormCloseQuery()) {
        AEvent->ignore();
        return;
    }
    RegistryLadenSpeichern(false);
    IsClosing = true;
    StatusTimer->stop();
    AEvent->accept();
}

void THauptfenster::MenuDateiBeendenClick() {
    close();
}

void THauptfenster::Anfrage(int ANachricht) {
    if (ANachricht == MsgQuitRequest)
        MenuDateiBeendenClick();
    else if (ANachricht == MsgActivateRequest)
        ActivateVisibleForms(this);
}

void THauptfenster::MerkeActiveControl() {
    MerkActiveControl = QApplication::focusWidget();
}

void THauptfenster::SetActiveControl() {
    QWidget *Ziel = MerkActiveControl;
    if (Ziel && Ziel->isVisible() && Ziel->isEnabled() && Ziel->focusPolicy() != Qt::NoFocus)
        Ziel->setFocus();
}
