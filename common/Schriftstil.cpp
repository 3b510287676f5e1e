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
