#include "Hintergrund.h"

#include "Einpassen.h"
#include "Layout.h"
#include "Utils.h"

#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>
#include <array>
#include <optional>

namespace {

struct TFarbe {
    const char *Name;
    // Red in the low byte, green in the middle byte, blue in the high byte.
    quint32 Wert;
    // The text colour a ready pair of colours brings along, in the same order of bytes.
    std::optional<quint32> Schrift = std::nullopt;
};

// Two pairs carry the same colour under different names ("Grau" and "Dunkelgrau", "Hellgrau"
// and "Silber"); the settings keep the number, so both names stay distinct choices.
constexpr std::array<TFarbe, THintergrundForm::Anzahl> Farben{{
    {"Schwarz", 0x000000},
    {"Weiß", 0xFFFFFF},
    {"Gelb", 0x00FFFF},
    {"Blau", 0xFF0000},
    {"Marineblau", 0x800000},
    {"Himmelblau", 0xF0CAA6},
    {"Blaugrün", 0x808000},
    {"Grün", 0x008000},
    {"Minzgrün", 0xC0DCC0},
    {"Gelbgrün", 0x00FF00},
    {"Olivgrün", 0x008080},
    {"Grau", 0x808080},
    {"Dunkelgrau", 0x808080},
    {"Hellgrau", 0xC0C0C0},
    {"Rot", 0x0000FF},
    {"Purpur", 0x800080},
    {"Lila", 0xFF00FF},
    {"Silber", 0xC0C0C0},
    {"Braun", 0x000080},
    // Ready pairs that a low-vision user expects, after the single colours so that the numbers
    // kept in the settings keep their colours.
    {"Gelb auf Schwarz", 0x000000, 0x00FFFF},
    {"Weiß auf Schwarz", 0x000000, 0xFFFFFF},
    {"Schwarz auf Weiß", 0xFFFFFF, 0x000000},
    {"Weiß auf Dunkelblau", 0x800000, 0xFFFFFF},
}};

const TFarbe &Eintrag(int ANr) {
    return Farben[ANr >= 0 && ANr < THintergrundForm::Anzahl ? ANr : 0];
}

} // namespace

THintergrundForm::THintergrundForm(QWidget *AOwner, int ABtnWidth, int ARand)
    : QDialog(AOwner), FBtnWidth(ABtnWidth), FRand(ARand) {
    ListBox1 = new QListWidget(this);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Button1 = new QPushButton(this);
    Button1->setDefault(true);
    Button2 = new QPushButton(this);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(ListBox1, Button1);
    setTabOrder(Button1, Button2);
    FormCreate();
}

void THintergrundForm::FormCreate() {
    CaptionZuweisen(QStringLiteral("Schrifthintergrund wählen"), QStringLiteral("O&K"),
                    QStringLiteral("&Abbrechen"));
}

void THintergrundForm::SetBtnWidth(int ABtnWidth) {
    FBtnWidth = ABtnWidth;
    SchalterEinrichten();
}

void THintergrundForm::SetRand(int ARand) {
    FRand = ARand;
    SchalterEinrichten();
}

int THintergrundForm::HintergrundNr() const {
    return ListBox1->currentRow();
}

void THintergrundForm::SetHintergrundNr(int ANr) {
    ListBox1->setCurrentRow(ANr >= 0 && ANr < Anzahl ? ANr : 0);
}

QColor THintergrundForm::HintergrundFarbe() const {
    return FarbeAusWert(Eintrag(HintergrundNr()).Wert);
}

std::optional<QColor> THintergrundForm::SchriftFarbe() const {
    const std::optional<quint32> Wert = Eintrag(HintergrundNr()).Schrift;
    return Wert ? std::optional<QColor>(FarbeAusWert(*Wert)) : std::nullopt;
}

void THintergrundForm::CaptionZuweisen(const QString &ACaption, const QString &ABtn1Caption,
                                       const QString &ABtn2Caption) {
    setWindowTitle(ACaption);
    // The list has no label of its own: the window caption says what it holds.
    ListBox1->setAccessibleName(ACaption);
    Button1->setText(ABtn1Caption);
    Button2->setText(ABtn2Caption);
    ListBox1->clear();
    for (const TFarbe &Farbe : Farben)
        ListBox1->addItem(QString::fromUtf8(Farbe.Name));
}

void THintergrundForm::SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                                          const QColor &AHintergrund) {
    SchriftUndFarbeZuweisen(this, AFont, ATextFarbe, AHintergrund);
    // Every entry is a sample of itself: its background with the text colour it would give.
    for (int i = 0; i < Anzahl; ++i) {
        const QColor Hintergrund = FarbeAusWert(Farben[i].Wert);
        const QColor Schrift = Farben[i].Schrift ? FarbeAusWert(*Farben[i].Schrift) : ATextFarbe;
        ListBox1->item(i)->setBackground(Hintergrund);
        ListBox1->item(i)->setForeground(LesbareTextFarbe(Schrift, Hintergrund));
    }
}

// The buttons are as wide as the longer caption needs, the window as wide as the two buttons
// with the margin around and between them, and the list shows twenty lines. On a screen too small
// for that, the second button goes below the first and the list shows what room is left. The
// list is never narrower than its longest name.
void THintergrundForm::SchalterEinrichten() {
    const int KnopfHoehe = GetControlHeight(Button1->font(), Button1);
    const QString Caption1 = StripAmpersand(Button1->text());
    const QString Caption2 = StripAmpersand(Button2->text());
    const QString Laengste = Caption2.size() > Caption1.size() ? Caption2 : Caption1;
    const QString Muster = Laengste + QStringLiteral("MM");
    const int KnopfBreite = GetTextWidth(Button1->font(), Muster);

    const QSize Raum = Arbeitsflaeche(this);
    const bool NebeneinanderS = 3 * FRand + 2 * KnopfBreite <= Raum.width();
    // The list at least as wide as its longest name with the scroll bar beside it.
    const int ListeBreite = ListBox1->sizeHintForColumn(0) + 2 * ListBox1->frameWidth() +
                            ListBox1->verticalScrollBar()->sizeHint().width();
    const int Breite = std::min(Raum.width(), std::max(NebeneinanderS ? 3 * FRand + 2 * KnopfBreite
                                                                      : 2 * FRand + KnopfBreite,
                                                       ListeBreite + 2 * FRand));
    const int KnoepfeHoehe = NebeneinanderS ? KnopfHoehe : 2 * KnopfHoehe + FRand;

    const int Zeile = GetControlHeight(ListBox1->font(), ListBox1);
    const int ListeHoehe =
        std::max(Zeile, std::min(20 * Zeile, Raum.height() - KnoepfeHoehe - 3 * FRand));
    ListBox1->setGeometry(FRand, FRand, Breite - 2 * FRand, ListeHoehe);

    const int KnopfOben = ListBox1->y() + ListBox1->height() + FRand;
    Button1->setGeometry(FRand, KnopfOben, std::min(KnopfBreite, Breite - 2 * FRand), KnopfHoehe);
    if (NebeneinanderS)
        Button2->setGeometry(2 * FRand + KnopfBreite, KnopfOben, KnopfBreite, KnopfHoehe);
    else
        Button2->setGeometry(FRand, KnopfOben + KnopfHoehe + FRand, Button1->width(), KnopfHoehe);
    setFixedSize(Breite, KnopfOben + KnoepfeHoehe + FRand);

    FensterEinrichten();
}

// Centred on the whole primary screen, but never with an edge off its top or left side.
void THintergrundForm::FensterEinrichten() {
    DialogPlatzieren(this);
}

void THintergrundForm::showEvent(QShowEvent *AEvent) {
    QDialog::showEvent(AEvent);
    if (!AEvent->spontaneous())
        FormShow();
}

void THintergrundForm::FormShow() {
    SchalterEinrichten();
    MerkItemIndex = HintergrundNr();
    ListBox1->setFocus();
}

// Escape, the cancel button and the window's close box all end here with Rejected.
void THintergrundForm::done(int AResult) {
    if (AResult == QDialog::Rejected)
        SetHintergrundNr(MerkItemIndex);
    QDialog::done(AResult);
}
