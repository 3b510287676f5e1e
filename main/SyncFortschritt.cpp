/*
 * Shows a running request in a window-modal dialog and speaks its text. Melden sets the text,
 * shows the dialog if needed and then speaks; the first show passes through showEvent, which sizes
 * the dialog by sizeHint, places it and focuses the button.
 */
#include "SyncFortschritt.h"

#include "Einpassen.h"
#include "Layout.h"
#include "ScreenReaderFront.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

void Vorlesen(const QString &AText) {
    if (GlobalScreenReaderFront)
        GlobalScreenReaderFront->Output(AText.toStdU16String(), true);
}

TSyncFortschritt::TSyncFortschritt(QWidget *AOwner, std::function<void()> AAbbrechen)
    : QProgressDialog(AOwner), FText(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Synchronisieren"));
    FText->setWordWrap(true);
    setLabel(FText);
    // Qt's own button, which brings Esc with it.
    setCancelButtonText(QStringLiteral("Abbrechen"));
    // An empty range makes Qt draw a busy indicator instead of a percentage.
    setRange(0, 0);
    setWindowModality(Qt::WindowModal);
    setMinimumDuration(0);
    setAutoClose(false);
    setAutoReset(false);
    connect(this, &QProgressDialog::canceled, this, std::move(AAbbrechen));
}

void TSyncFortschritt::SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                                          const QColor &AHintergrund) {
    SchriftUndFarbeZuweisen(this, AFont, ATextFarbe, AHintergrund);
    resize(sizeHint());
}

void TSyncFortschritt::Melden(const QString &AText) {
    setLabelText(AText);
    setAccessibleDescription(AText);
    if (!isVisible())
        show();
    Vorlesen(AText);
}

// Qt's own hint is one line of text wide; here the text wraps to the work area's width.
QSize TSyncFortschritt::sizeHint() const {
    const QSize Eigen = QProgressDialog::sizeHint();
    const QSize Text = FText->sizeHint();
    const int Breite = std::min(Eigen.width(), Arbeitsflaeche(this).width());
    // What surrounds the text keeps its width: with a hint of 1500, a label of 1460 and a work
    // area of 1000, the text gets 1000 - 40 = 960.
    const int TextBreite = Breite - (Eigen.width() - Text.width());
    return {Breite, Eigen.height() - Text.height() + FText->heightForWidth(TextBreite)};
}

void TSyncFortschritt::showEvent(QShowEvent *AEvent) {
    QProgressDialog::showEvent(AEvent);
    // Spontaneous show events come from the window system, as after minimizing; they must not
    // resize the dialog or move the focus.
    if (AEvent->spontaneous())
        return;
    resize(sizeHint());
    DialogPlatzieren(this);
    if (auto *Abbrechen = findChild<QPushButton *>())
        Abbrechen->setFocus();
}
