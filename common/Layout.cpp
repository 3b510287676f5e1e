#include "Layout.h"
#include "Kontrast.h"
#include "Schriftstil.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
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

} // namespace

namespace {
// ABasis with the face, size, weight and slant of AFont.
QFont FormUndGroesse(const QFont &ABasis, const QFont &AFont) {
    QFont Font = ABasis;
    Font.setFamilies(AFont.families());
    if (AFont.pointSizeF() > 0)
        Font.setPointSizeF(AFont.pointSizeF());
    else
        Font.setPixelSize(AFont.pixelSize());
    Font.setWeight(AFont.weight());
    Font.setStyle(AFont.style());
    return Font;
}
} // namespace

void ProgrammSchriftSetzen(const QFont &AFont) {
    SchriftstilEinrichten();
    const QFont Font = FormUndGroesse(QFont(), AFont);
    if (Font == QApplication::font())
        return;
    QApplication::setFont(Font);
    // The widgets hear of it by posted events: at once, so that whoever lays out a window next
    // measures its menu bar in the new font.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
}

QColor LesbareTextFarbe(const QColor &ATextFarbe, const QColor &AHintergrund) {
    if (ATextFarbe.rgb() != AHintergrund.rgb())
        return ATextFarbe;
    return SchwarzOderWeiss(AHintergrund);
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
            QFont Font = FormUndGroesse(Knopf->font(), AFont);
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
            // Check boxes and radio buttons fill their background in the button colour.
            if (qobject_cast<QAbstractButton *>(Control)) {
                Palette.setColor(QPalette::Button, AHintergrund);
                Palette.setColor(QPalette::ButtonText, TextFarbe);
            }
            // The selection and the focus frame are drawn in the highlight colour: it must stand
            // out from the background, also where the window is not active.
            for (QPalette::ColorGroup Gruppe : {QPalette::Active, QPalette::Inactive}) {
                const QColor Hervorhebung = DeutlicheHervorhebung(
                    QApplication::palette().color(Gruppe, QPalette::Highlight), AHintergrund);
                Palette.setColor(Gruppe, QPalette::Highlight, Hervorhebung);
                Palette.setColor(Gruppe, QPalette::HighlightedText, SchwarzOderWeiss(Hervorhebung));
            }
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
    // A task bar beside the middle pushes the dialog aside, as far as the work area allows.
    const QRect Arbeit = Bildschirm->availableGeometry();
    const auto Innen = [](int APos, int AGroesse, int AAnfang, int AEnde) {
        return std::max(AAnfang, std::min(APos, AEnde - AGroesse));
    };
    ADialog->move(Innen(Flaeche.left() + Links, Fenster.width(), Arbeit.left(), Arbeit.right() + 1),
                  Innen(Flaeche.top() + Oben, Fenster.height(), Arbeit.top(), Arbeit.bottom() + 1));
}
