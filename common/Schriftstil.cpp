#include "Schriftstil.h"

#include <QApplication>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace {

class TSchriftstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric AMetrik, const QStyleOption *AOption,
                    const QWidget *AWidget) const override {
        const int Standard = QProxyStyle::pixelMetric(AMetrik, AOption, AWidget);
        switch (AMetrik) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            // As tall as the font's letters above the line, never smaller than the style's own.
            return std::max(Standard, Schrift(AOption, AWidget).ascent());
        default:
            return Standard;
        }
    }

    // Qt's own styles frame the box a shade darker than the window's colour, which the program
    // sets to the chosen background: on black the frame vanishes. It is drawn from the text's
    // colour instead, which stands out from that background.
    void drawPrimitive(PrimitiveElement AElement, const QStyleOption *AOption, QPainter *APainter,
                       const QWidget *AWidget) const override {
        const auto *Knopf = qstyleoption_cast<const QStyleOptionButton *>(AOption);
        if (Knopf && (AElement == PE_IndicatorCheckBox || AElement == PE_IndicatorRadioButton)) {
            QStyleOptionButton Option(*Knopf);
            Option.palette.setColor(QPalette::Window, Option.palette.color(QPalette::WindowText));
            QProxyStyle::drawPrimitive(AElement, &Option, APainter, AWidget);
            return;
        }
        QProxyStyle::drawPrimitive(AElement, AOption, APainter, AWidget);
    }

private:
    static QFontMetrics Schrift(const QStyleOption *AOption, const QWidget *AWidget) {
        if (AOption)
            return AOption->fontMetrics;
        return AWidget ? AWidget->fontMetrics() : QFontMetrics(QApplication::font());
    }
};

} // namespace

void SchriftstilEinrichten() {
    if (dynamic_cast<TSchriftstil *>(QApplication::style()))
        return;
    // Built on a fresh instance of the platform's style: the application deletes the one it had.
    QApplication::setStyle(new TSchriftstil(QApplication::style()->name()));
}
