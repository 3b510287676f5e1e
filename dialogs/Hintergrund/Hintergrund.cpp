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
    FarbenListe = new QListWidget(this);
    FarbenListe->setSelectionMode(QAbstractItemView::SingleSelection);
    OkKnopf = new QPushButton(this);
    OkKnopf->setDefault(true);
    AbbrechenKnopf = new QPushButton(this);
    connect(OkKnopf, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbbrechenKnopf, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(FarbenListe, OkKnopf);
    setTabOrder(OkKnopf, AbbrechenKnopf);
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
    return FarbenListe->currentRow();
}

void THintergrundForm::SetHintergrundNr(int ANr) {
    FarbenListe->setCurrentRow(ANr >= 0 && ANr < Anzahl ? ANr : 0);
}

QColor THintergrundForm::HintergrundFarbe() const {
    return FarbeAusWert(Eintrag(HintergrundNr()).Wert);
}

std::optional<QColor> THintergrundForm::SchriftFarbe() const {
    const std::optional<quint32> Wert = Eintrag(HintergrundNr()).Schrift;
    return Wert ? std::optional<QColor>(FarbeAusWert(*Wert)) : std::nullopt;
}

void THintergrundForm::CaptionZuweisen(const QString &ACaption, const QString &AOkCaption,
                                       const QString &AAbbrechenCaption) {
    setWindowTitle(ACaption);
    // The list has no label of its own: the window caption says what it holds.
    FarbenListe->setAccessibleName(ACaption);
    OkKnopf->setText(AOkCaption);
    AbbrechenKnopf->setText(AAbbrechenCaption);
    FarbenListe->clear();
    for (const TFarbe &Farbe : Farben)
        FarbenListe->addItem(QString::fromUtf8(Farbe.Name));
}

void THintergrundForm::SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                                          const QColor &AHintergrund) {
    SchriftUndFarbeZuweisen(this, AFont, ATextFarbe, AHintergrund);
    // Every entry is a sample of itself: its background with the text colour it would give.
    for (int i = 0; i < Anzahl; ++i) {
        const QColor Hintergrund = FarbeAusWert(Farben[i].Wert);
        const QColor Schrift = Farben[i].Schrift ? FarbeAusWert(*Farben[i].Schrift) : ATextFarbe;
        FarbenListe->item(i)->setBackground(Hintergrund);
        FarbenListe->item(i)->setForeground(LesbareTextFarbe(Schrift, Hintergrund));
    }
}

// The buttons are as wide as the longer caption needs, the window as wide as the two buttons
// with the margin around and between them, and the list shows twenty lines. On a screen too small
// for that, the second button goes below the first and the list shows what room is left. The
// list is never narrower than its longest name.
void THintergrundForm::SchalterEinrichten() {
    const int KnopfHoehe = GetControlHeight(OkKnopf->font(), OkKnopf);
    const QString OkCaption = StripAmpersand(OkKnopf->text());
    const QString AbbrechenCaption = StripAmpersand(AbbrechenKnopf->text());
    const QString Laengste =
        AbbrechenCaption.size() > OkCaption.size() ? AbbrechenCaption : OkCaption;
    const QString Muster = Laengste + QStringLiteral("MM");
    const int KnopfBreite = GetTextWidth(OkKnopf->font(), Muster);

    const QSize Raum = Arbeitsflaeche(this);
    const bool NebeneinanderS = 3 * FRand + 2 * KnopfBreite <= Raum.width();
    // The list at least as wide as its longest name with the scroll bar beside it.
    const int ListeBreite = FarbenListe->sizeHintForColumn(0) + 2 * FarbenListe->frameWidth() +
                            FarbenListe->verticalScrollBar()->sizeHint().width();
    const int Breite = std::min(Raum.width(), std::max(NebeneinanderS ? 3 * FRand + 2 * KnopfBreite
                                                                      : 2 * FRand + KnopfBreite,
                                                       ListeBreite + 2 * FRand));
    const int KnoepfeHoehe = NebeneinanderS ? KnopfHoehe : 2 * KnopfHoehe + FRand;

    const int Zeile = GetControlHeight(FarbenListe->font(), FarbenListe);
    const int ListeHoehe =
        std::max(Zeile, std::min(20 * Zeile, Raum.height() - KnoepfeHoehe - 3 * FRand));
    FarbenListe->setGeometry(FRand, FRand, Breite - 2 * FRand, ListeHoehe);

    const int KnopfOben = FarbenListe->y() + FarbenListe->height() + FRand;
    OkKnopf->setGeometry(FRand, KnopfOben, std::min(KnopfBreite, Breite - 2 * FRand), KnopfHoehe);
    if (NebeneinanderS)
        AbbrechenKnopf->setGeometry(2 * FRand + KnopfBreite, KnopfOben, KnopfBreite, KnopfHoehe);
    else
        AbbrechenKnopf->setGeometry(FRand, KnopfOben + KnopfHoehe + FRand, OkKnopf->width(),
                                    KnopfHoehe);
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
    FarbenListe->setFocus();
}

// Escape, the cancel button and the window's close box all end here with Rejected.
void THintergrundForm::done(int AResult) {
    if (AResult == QDialog::Rejected)
        SetHintergrundNr(MerkItemIndex);
    QDialog::done(AResult);
}
