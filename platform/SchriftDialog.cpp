/*
 * Builds a font dialog by embedding Qt's own font chooser as a child widget and adding a colour
 * list and its own OK and Cancel buttons. The constructor fills both parts from the given choice,
 * and showEvent fits the window to the work area of its screen. Wahl reads the two controls
 * directly, so no separate copy of the choice has to be kept in step with them.
 */
#include "SchriftDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

struct TFarbName {
    const char *Name;
    QRgb Wert;
};

// The text colours of the Windows font dialog, named as the program names its colours.
constexpr std::array<TFarbName, 16> Farben = {{
    {"Schwarz", 0x000000},
    {"Braun", 0x800000},
    {"Grün", 0x008000},
    {"Olivgrün", 0x808000},
    {"Marineblau", 0x000080},
    {"Purpur", 0x800080},
    {"Blaugrün", 0x008080},
    {"Grau", 0x808080},
    {"Silber", 0xC0C0C0},
    {"Rot", 0xFF0000},
    {"Gelbgrün", 0x00FF00},
    {"Gelb", 0xFFFF00},
    {"Blau", 0x0000FF},
    {"Lila", 0xFF00FF},
    {"Türkis", 0x00FFFF},
    {"Weiß", 0xFFFFFF},
}};

} // namespace

TSchriftDialog::TSchriftDialog(const TSchriftWahl &ASchrift, QWidget *AParent) : QDialog(AParent) {
    Schrift = new QFontDialog(ASchrift.Font, this);
    // The outer dialog supplies the buttons, and a native font dialog could not be embedded as a
    // child widget.
    Schrift->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Drops the window type that a QDialog sets for itself; otherwise the chooser would open as a
    // window of its own instead of taking its place in the layout.
    Schrift->setWindowFlags(Qt::Widget);
    Schrift->setSizeGripEnabled(false);
    setWindowTitle(Schrift->windowTitle());
    // Escape in the font part closes that part only: it closes the whole dialog instead.
    connect(Schrift, &QDialog::rejected, this, &QDialog::reject);

    Farbe = new QComboBox(this);
    for (const TFarbName &F : Farben)
        Farbe->addItem(QString::fromUtf8(F.Name), QColor(F.Wert));
    // The search uses the opaque RGB value, as the list entries do. An invalid colour reads as
    // black here and so finds the first entry.
    int Nr = Farbe->findData(QColor(ASchrift.Farbe.rgb()));
    // A colour from elsewhere than this list stays offered, so that OK keeps it.
    if (Nr < 0 && ASchrift.Farbe.isValid()) {
        const QColor &C = ASchrift.Farbe;
        Farbe->addItem(
            QStringLiteral("Eigene Farbe (%1, %2, %3)").arg(C.red()).arg(C.green()).arg(C.blue()),
            C);
        // The added entry is the last one: after the 16 fixed colours the count is 17 and Nr
        // becomes 16.
        Nr = Farbe->count() - 1;
    }
    Farbe->setCurrentIndex(std::max(Nr, 0));
    Farbe->setAccessibleName(QStringLiteral("Schriftfarbe:"));
    auto *FarbLabel = new QLabel(QStringLiteral("Schrift&farbe:"), this);
    FarbLabel->setBuddy(Farbe);

    auto *Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Needs no parent here, because setWidget below hands it over to the scroll area.
    auto *Inhalt = new QWidget;
    auto *FarbZeile = new QHBoxLayout;
    FarbZeile->addWidget(FarbLabel);
    FarbZeile->addWidget(Farbe, 1);
    auto *InhaltSpalte = new QVBoxLayout(Inhalt);
    InhaltSpalte->setContentsMargins(0, 0, 0, 0);
    InhaltSpalte->addWidget(Schrift);
    InhaltSpalte->addLayout(FarbZeile);
    Rolle = new QScrollArea(this);
    Rolle->setFrameShape(QFrame::NoFrame);
    Rolle->setWidgetResizable(true);
    Rolle->setFocusPolicy(Qt::NoFocus);
    Rolle->setWidget(Inhalt);
    auto *Spalte = new QVBoxLayout(this);
    Spalte->addWidget(Rolle);
    Spalte->addWidget(Knoepfe);
}

// As large as the content wants, but inside the work area; Tab scrolls the focused control into
// view.
void TSchriftDialog::showEvent(QShowEvent *AEvent) {
    QDialog::showEvent(AEvent);
    const QScreen *Bildschirm = screen();
    if (!Bildschirm)
        return;
    // resize counts without the window frame, so the frame's share is taken off the available room
    // first.
    const QSize Rahmen = frameGeometry().size() - size();
    const QSize Raum = Bildschirm->availableGeometry().size() - Rahmen;
    // What the dialog needs besides the scroll area: the buttons, margins and spacing.
    const QSize Rest = sizeHint() - Rolle->sizeHint();
    // A scroll area's own size hint is capped, so the minimum size makes it ask for the full
    // content where there is room. With content 700 high, Raum 600 and Rest 60, the minimum is
    // 540, and the content scrolls while the buttons stay visible.
    Rolle->setMinimumSize(Rolle->widget()->sizeHint().boundedTo(Raum - Rest));
    resize(sizeHint().boundedTo(Raum));
    const QRect Arbeit = Bildschirm->availableGeometry();
    // Centres the window with its frame; the lower bound of 0 keeps the left and top edges inside
    // the work area if it is still too large.
    move(Arbeit.left() + std::max(0, (Arbeit.width() - frameGeometry().width()) / 2),
         Arbeit.top() + std::max(0, (Arbeit.height() - frameGeometry().height()) / 2));
}

TSchriftWahl TSchriftDialog::Wahl() const {
    return {Schrift->currentFont(), Farbe->currentData().value<QColor>()};
}
