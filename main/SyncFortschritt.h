#pragma once
// The progress of a sync or a search for address books: a dialog in the program font whose text
// the screen reader reads as it changes, and whose cancel button, focused from the start, ends
// the running request. A text wider than the screen wraps.

#include <QProgressDialog>

#include <functional>

class QColor;
class QFont;
class QLabel;

// Hands AText to the running screen reader, interrupting what it says.
void Vorlesen(const QString &AText);

class TSyncFortschritt : public QProgressDialog {
    Q_OBJECT
public:
    TSyncFortschritt(QWidget *AOwner, std::function<void()> AAbbrechen);

    void SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                            const QColor &AHintergrund);
    // Shows AText, shows the dialog if it is not up yet, and reads the text out.
    void Melden(const QString &AText);

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *AEvent) override;

private:
    QLabel *FText;
};
