#include "Layout.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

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
