#include "Einpassen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int Rand = 10;

int KnopfBreite(const QPushButton *AKnopf, int AFormelBreite) {
    return std::max(AFormelBreite, AKnopf->sizeHint().width());
}

// The buttons split into rows that fit ABreite with at least the margin between and around them.
QList<QList<QPushButton *>> Zeilen(const QList<QPushButton *> &AKnoepfe, int ABreite,
                                   int AFormelBreite) {
    QList<QList<QPushButton *>> Ergebnis;
    int Belegt = Rand;
    for (QPushButton *Knopf : AKnoepfe) {
        const int Breite = KnopfBreite(Knopf, AFormelBreite) + Rand;
        if (Ergebnis.isEmpty() || Belegt + Breite > ABreite) {
            Ergebnis.append(QList<QPushButton *>());
            Belegt = Rand;
        }
        Ergebnis.last() << Knopf;
        Belegt += Breite;
    }
    return Ergebnis;
}

int Hoehe(const QList<QPushButton *> &AZeile) {
    int H = 0;
    for (const QPushButton *Knopf : AZeile)
        H = std::max(H, Knopf->height());
    return H;
}

} // namespace

QSize Arbeitsflaeche(const QWidget *AFenster) {
    const QScreen *Bildschirm = AFenster->screen();
    if (!Bildschirm)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QSize Rahmen = AFenster->frameGeometry().size() - AFenster->size();
    return Bildschirm->availableGeometry().size() - Rahmen;
}

int MindestFeldBreite(const QWidget *AFeld) {
    return 12 * QFontMetrics(AFeld->font()).averageCharWidth() + 8;
}

int StatusTeilung(int AFormel, int ATextBreiteLinks, int ATextBreiteRechts, int ABreite) {
    if (ATextBreiteLinks <= AFormel && ATextBreiteRechts <= ABreite - AFormel)
        return AFormel;
    const qint64 Summe = qint64(ATextBreiteLinks) + ATextBreiteRechts;
    return Summe > 0 ? int(qint64(ABreite) * ATextBreiteLinks / Summe) : AFormel;
}

int KnopfZeilenHoehe(const QList<QPushButton *> &AKnoepfe, int ABreite, int AFormelBreite) {
    int Summe = 0;
    for (const QList<QPushButton *> &Zeile : Zeilen(AKnoepfe, ABreite, AFormelBreite))
        Summe += (Summe ? Rand : 0) + Hoehe(Zeile);
    return Summe;
}

void KnopfZeilenSetzen(const QList<QPushButton *> &AKnoepfe, int ABreite, int AFormelBreite,
                       int AOben) {
    int Oben = AOben;
    for (const QList<QPushButton *> &Zeile : Zeilen(AKnoepfe, ABreite, AFormelBreite)) {
        int Summe = 0;
        for (const QPushButton *Knopf : Zeile)
            Summe += KnopfBreite(Knopf, AFormelBreite);
        // Equal gaps, every division dropping its fraction, as the windows' formulas do.
        const int Abstand = (ABreite - Summe) / int(Zeile.size() + 1);
        int Links = Abstand;
        for (QPushButton *Knopf : Zeile) {
            const int Breite = KnopfBreite(Knopf, AFormelBreite);
            Knopf->setGeometry(Links, Oben, Breite, Knopf->height());
            Links += Breite + Abstand;
        }
        Oben += Hoehe(Zeile) + Rand;
    }
}

TRollBereich::TRollBereich(QWidget *ADialog) : QScrollArea(ADialog) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setWidget(new QWidget);
    // The whole control comes into view, its top first where it is taller than the view: Qt's
    // own scrolling on Tab shows only a text field's cursor, and an accelerator scrolls not at all.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *ANeu) {
        if (!ANeu || !Inhalt()->isAncestorOf(ANeu))
            return;
        const QRect Control(ANeu->mapTo(Inhalt(), QPoint(0, 0)), ANeu->size());
        ensureVisible(Control.right(), Control.bottom(), Rand, Rand);
        ensureVisible(Control.left(), Control.top(), Rand, Rand);
    });
}

// The focus still moves while the dialog goes, when only the QScrollArea part is left.
TRollBereich::~TRollBereich() {
    disconnect(qApp, nullptr, this, nullptr);
}

void TRollBereich::Einpassen(const QRect &ARaum, const QSize &AInhalt) {
    setGeometry(ARaum);
    Inhalt()->resize(AInhalt);
}

int TRollBereich::BreiteMitRollbalken(int ABreite) const {
    return ABreite - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}
