#include "Layout.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColor>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>

#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {
int Zugabe(const QWidget *AControl) {
    if (qobject_cast<const QLineEdit *>(AControl))
        return 8;
    if (qobject_cast<const QPushButton *>(AControl))
        return 12;
    if (qobject_cast<const QStatusBar *>(AControl))
        return 6;
    if (qobject_cast<const QGroupBox *>(AControl) || qobject_cast<const QCheckBox *>(AControl))
        return 8;
    return 0;
}
} // namespace

int GetControlHeight(const QFont &AFont, const QWidget *AControl) {
    return QFontMetrics(AFont).height() + Zugabe(AControl);
}

int GetTextWidth(const QFont &AFont, const QString &AText) {
    return QFontMetrics(AFont).horizontalAdvance(AText + QLatin1Char(' '));
}

namespace {
bool IstTextControl(const QWidget *AControl) {
    return qobject_cast<const QLabel *>(AControl) || qobject_cast<const QLineEdit *>(AControl) ||
           qobject_cast<const QAbstractItemView *>(AControl) ||
           qobject_cast<const QCheckBox *>(AControl) ||
           qobject_cast<const QRadioButton *>(AControl) ||
           qobject_cast<const QGroupBox *>(AControl) ||
           qobject_cast<const QStatusBar *>(AControl) ||
           qobject_cast<const QPlainTextEdit *>(AControl) ||
           qobject_cast<const QTextEdit *>(AControl);
}

// How bright a colour looks: its relative luminance, from 0 for black to 1 for white.
double Helligkeit(const QColor &AFarbe) {
    const auto Linear = [](double AWert) {
        return AWert <= 0.04045 ? AWert / 12.92 : std::pow((AWert + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(AFarbe.redF()) + 0.7152 * Linear(AFarbe.greenF()) +
           0.0722 * Linear(AFarbe.blueF());
}

} // namespace

QColor LesbareTextFarbe(const QColor &ATextFarbe, const QColor &AHintergrund) {
    if (ATextFarbe.rgb() != AHintergrund.rgb())
        return ATextFarbe;
    const double L = Helligkeit(AHintergrund);
    const double GegenSchwarz = (L + 0.05) / 0.05;
    const double GegenWeiss = 1.05 / (L + 0.05);
    return GegenWeiss > GegenSchwarz ? QColor(Qt::white) : QColor(Qt::black);
}

void SchriftUndFarbeZuweisen(QWidget *AFenster, const QFont &AFont, const QColor &ATextFarbe,
                             const QColor &AHintergrund) {
    const QColor TextFarbe = LesbareTextFarbe(ATextFarbe, AHintergrund);
    for (QWidget *Control : AFenster->findChildren<QWidget *>()) {
        // Dialogs and message boxes that the window owns, and their controls, take the font
        // themselves when they are shown.
        if (Control->window() != AFenster)
            continue;
        if (auto *Knopf = qobject_cast<QPushButton *>(Control)) {
            // A button keeps its own text colour and takes only face, size and style.
            QFont Font = Knopf->font();
            Font.setFamilies(AFont.families());
            if (AFont.pointSizeF() > 0)
                Font.setPointSizeF(AFont.pointSizeF());
            else
                Font.setPixelSize(AFont.pixelSize());
            Font.setWeight(AFont.weight());
            Font.setStyle(AFont.style());
            Font.setUnderline(AFont.underline());
            Font.setStrikeOut(AFont.strikeOut());
            Knopf->setFont(Font);
        } else if (IstTextControl(Control)) {
            Control->setFont(AFont);
            QPalette Palette = Control->palette();
            for (QPalette::ColorRole Rolle : {QPalette::Base, QPalette::Window})
                Palette.setColor(Rolle, AHintergrund);
            for (QPalette::ColorRole Rolle : {QPalette::Text, QPalette::WindowText})
                Palette.setColor(Rolle, TextFarbe);
            Control->setPalette(Palette);
            Control->setAutoFillBackground(true);
        }
    }
}

void DialogPlatzieren(QWidget *ADialog) {
    const QScreen *Bildschirm = ADialog->screen();
    if (!Bildschirm)
        return;
    const QRect Flaeche = Bildschirm->geometry();
    const QSize Fenster = ADialog->frameGeometry().size();
    const int Oben = std::max(0, (Flaeche.height() - Fenster.height()) / 2 - 1);
    const int Links = std::max(0, (Flaeche.width() - Fenster.width()) / 2 - 1);
    ADialog->move(Flaeche.left() + Links, Flaeche.top() + Oben);
}
