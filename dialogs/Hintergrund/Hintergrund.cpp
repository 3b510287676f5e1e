#include "Hintergrund.h"

#include "Layout.h"
#include "Utils.h"

#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>

#include <array>

namespace {

struct TFarbe {
    const char *Name;
    // Red in the low byte, green in the middle byte, blue in the high byte.
    quint32 Wert;
};

// Two pairs carry the same colour under different names ("Grau" and "Dunkelgrau", "Hellgrau"
// and "Silber"); the settings keep the number, so both names stay distinct choices.
constexpr std::array<TFarbe, THintergrundForm::Anzahl> Farben{{
    {"Schwarz", 0x000000},    {"Weiß", 0xFFFFFF},       {"Gelb", 0x00FFFF},
    {"Blau", 0xFF0000},       {"Marineblau", 0x800000}, {"Himmelblau", 0xF0CAA6},
    {"Blaugrün", 0x808000},   {"Grün", 0x008000},       {"Minzgrün", 0xC0DCC0},
    {"Gelbgrün", 0x00FF00},   {"Olivgrün", 0x008080},   {"Grau", 0x808080},
    {"Dunkelgrau", 0x808080}, {"Hellgrau", 0xC0C0C0},   {"Rot", 0x0000FF},
    {"Purpur", 0x800080},     {"Lila", 0xFF00FF},       {"Silber", 0xC0C0C0},
    {"Braun", 0x000080},
}};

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
    const int Nr = HintergrundNr();
    return FarbeAusWert(Farben[Nr >= 0 && Nr < Anzahl ? Nr : 0].Wert);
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
}

// The buttons are as wide as the longer caption needs, the window as wide as the two buttons
// with the margin around and between them, and the list shows twenty lines.
void THintergrundForm::SchalterEinrichten() {
    Button1->resize(Button1->width(), GetControlHeight(Button1->font(), Button1));
    Button2->resize(Button2->width(), GetControlHeight(Button2->font(), Button2));

    const QString Caption1 = StripAmpersand(Button1->text());
    const QString Caption2 = StripAmpersand(Button2->text());
    const QString Laengste = Caption2.size() > Caption1.size() ? Caption2 : Caption1;
    const QString Muster = Laengste + QStringLiteral("MM");
    Button1->resize(GetTextWidth(Button1->font(), Muster), Button1->height());
    Button2->resize(GetTextWidth(Button2->font(), Muster), Button2->height());

    Button1->move(FRand, Button1->y());
    Button2->move(2 * Button1->x() + Button1->width(), Button2->y());
    const int Breite = Button2->x() + Button2->width() + Button1->x();

    const int ListeHoehe = 20 * GetControlHeight(ListBox1->font(), ListBox1);
    ListBox1->setGeometry(FRand, FRand, Breite - 2 * FRand, ListeHoehe);

    Button1->move(Button1->x(), ListBox1->y() + ListBox1->height() + FRand);
    Button2->move(Button2->x(), Button1->y());
    setFixedSize(Breite, Button1->y() + Button1->height() + FRand);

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
