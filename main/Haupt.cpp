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

TForm1 *Form1 = nullptr;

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

TForm1::TForm1(QWidget *AParent) : QMainWindow(AParent) {
    Form1 = this;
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
    ListView1 = new TEintragsListe(Inhalt);
    ListView1->setModel(FModell);
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->setSectionsMovable(false);
    ListView1->header()->setStretchLastSection(false);
    ListView1->setAccessibleName(QStringLiteral("Einträge"));
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, &TForm1::ListView1ColumnClick);
    MarkierungBeobachten();

    Button1 = new QPushButton(Inhalt);
    Button2 = new QPushButton(Inhalt);
    Button3 = new QPushButton(Inhalt);
    // Enter on a focused button clicks that button; anywhere else it clicks "Details…".
    Button1->setAutoDefault(true);
    Button2->setDefault(true);
    Button2->setAutoDefault(true);
    Button3->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    // The status bar carries two panels, placed by the layout below, and no size grip. It lies at
    // the bottom of the client area, as a docked one would, but scrolls with the list and buttons.
    StatusBar1 = new QStatusBar(Inhalt);
    StatusBar1->setSizeGripEnabled(false);
    for (QLabel *&Panel : StatusPanels) {
        Panel = new QLabel(StatusBar1);
        Panel->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
        // A text wider than its panel goes on in a further line rather than being cut.
        Panel->setWordWrap(true);
    }
    StatusPanels[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StatusPanels[1]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    MenusAnlegen();
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &Pos) { PuMenu1->popup(ListView1->viewport()->mapToGlobal(Pos)); });

    Timer0 = new QTimer(this);
    Timer0->setInterval(25);
    connect(Timer0, &QTimer::timeout, this, &TForm1::Timer0Timer);
    Timer1 = new QTimer(this);
    Timer1->setInterval(25);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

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

TForm1::~TForm1() {
    // The list reads the book while it goes: let it go before the book does.
    delete takeCentralWidget();
    delete FModell;
    SetFehlerAnzeige(FAlteFehlerAnzeige);
    GlobalScreenReaderFront.reset();
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::CaptionZuweisen() {
    Button1->setText(QStringLiteral("Neu…"));
    Button2->setText(QStringLiteral("Details…"));
    Button3->setText(QStringLiteral("Bearbeiten…"));
}

void TForm1::showEvent(QShowEvent *AEvent) {
    QMainWindow::showEvent(AEvent);
    if (!FErstesZeigen)
        return;
    FErstesZeigen = false;
    Timer0->start();
    ArbeitsflaecheFuellen(this);
    FensterEinrichten();
    RegistryLadenSpeichern(true);
    CreateListView();
    SetLvDaten(0);
    SetHistoryMenuList();
    // An empty book: offer to create the first entry once the window is up.
    if (ItemIndex() == -1)
        Timer1->start();
}

void TForm1::resizeEvent(QResizeEvent *AEvent) {
    QMainWindow::resizeEvent(AEvent);
    if (IsClosing || !isVisible())
        return;
    // Also when the frame's size became known only now, or the work area changed.
    ArbeitsflaecheFuellen(this);
    SchriftartZuweisen();
    FensterEinrichten();
}

void TForm1::FensterEinrichten() {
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
void TForm1::SchalterEinrichten() {
    // The client area must have its new size before it is measured.
    layout()->activate();
    const QSize Raum = centralWidget()->size();
    const int KnopfHoehe = GetControlHeight(Button1->font(), Button1);
    const QList<QPushButton *> Knoepfe = {Button1, Button2, Button3};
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
    StatusBar1->setGeometry(0, Hoehe - StatusHoehe, Breite, StatusHoehe);
    const int KnopfOben = StatusBar1->y() - KnopfZeilenHoehe(Knoepfe, Breite, KnopfBreite) - 10;
    KnopfZeilenSetzen(Knoepfe, Breite, KnopfBreite, KnopfOben);
    ListView1->setGeometry(10, 10, Breite - 20, KnopfOben - 10 - 10);
    SpaltenMindestensTitelBreit();
    StatusPanelsSetzen();
}

// The list's header and three rows.
int TForm1::ListeMindestHoehe() const {
    const int Zeile =
        std::max(ListView1->sizeHintForRow(0), QFontMetrics(ListView1->font()).height());
    return ListView1->header()->sizeHint().height() + 3 * Zeile + 2 * ListView1->frameWidth();
}

// A quarter of the status line for the position, the rest for the message, as long as both texts
// fit so; else the two share the line in the ratio of their texts' widths, and a text that does
// not fit its share wraps: the line grows by as many lines as it needs.
std::pair<int, int> TForm1::StatusMasse(int ABreite) const {
    const auto TextBreite = [](const QLabel *APanel) {
        return QFontMetrics(APanel->font()).horizontalAdvance(APanel->text()) +
               2 * (APanel->frameWidth() + APanel->margin()) + 1;
    };
    const int Panel0 = StatusTeilung((ABreite / 100) * 25, TextBreite(StatusPanels[0]),
                                     TextBreite(StatusPanels[1]), ABreite);
    const int Hoehe = std::max({GetControlHeight(StatusBar1->font(), StatusBar1),
                                StatusPanels[0]->heightForWidth(Panel0),
                                StatusPanels[1]->heightForWidth(ABreite - Panel0)});
    return {Panel0, Hoehe};
}

void TForm1::StatusPanelsSetzen() {
    const auto [Panel0, Hoehe] = StatusMasse(StatusBar1->width());
    // A text that needs another height lays out the whole window anew.
    if (Hoehe != StatusBar1->height()) {
        SchalterEinrichten();
        return;
    }
    StatusPanels[0]->setGeometry(0, 0, Panel0, Hoehe);
    StatusPanels[1]->setGeometry(Panel0, 0, StatusBar1->width() - Panel0, Hoehe);
}

void TForm1::closeEvent(QCloseEvent *AEvent) {
    if (!FormCloseQuery()) {
        AEvent->ignore();
        return;
    }
    RegistryLadenSpeichern(false);
    IsClosing = true;
    Timer0->stop();
    AEvent->accept();
}

void TForm1::MenuDateiBeendenClick() {
    close();
}

void TForm1::Anfrage(int ANachricht) {
    if (ANachricht == MsgQuitRequest)
        MenuDateiBeendenClick();
    else if (ANachricht == MsgActivateRequest)
        ActivateVisibleForms(this);
}

void TForm1::MerkeActiveControl() {
    MerkActiveControl = QApplication::focusWidget();
}

void TForm1::SetActiveControl() {
    QWidget *Ziel = MerkActiveControl;
    if (Ziel && Ziel->isVisible() && Ziel->isEnabled() && Ziel->focusPolicy() != Qt::NoFocus)
        Ziel->setFocus();
}
