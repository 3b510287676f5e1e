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

void SchriftUndFarbeZuweisen(QWidget *AFenster, const QFont &AFont, const QColor &ATextFarbe,
                             const QColor &AHintergrund) {
    for (QWidget *Control : AFenster->findChildren<QWidget *>()) {
        if (Control->isWindow())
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
                Palette.setColor(Rolle, ATextFarbe);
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
