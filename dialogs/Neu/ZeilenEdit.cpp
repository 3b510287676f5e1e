#include "ZeilenEdit.h"

#include <QValidator>

#include <algorithm>

namespace {

// Refuses a change that makes the text longer than the limit, unless the text does not grow: a
// text that came longer from a file is kept, and may be shortened, but takes nothing more.
class TLaengenPruefer final : public QValidator {
public:
    TLaengenPruefer(int AMaxLen, const int &ALaenge, QObject *AParent)
        : QValidator(AParent), FMaxLen(AMaxLen), FLaenge(ALaenge) {}

    State validate(QString &AInput, int &) const override {
        return AInput.size() > FMaxLen && AInput.size() > FLaenge ? Invalid : Acceptable;
    }

private:
    const int FMaxLen;
    const int &FLaenge;
};

} // namespace

TZeilenEdit::TZeilenEdit(int AMaxLen, QWidget *AParent) : QLineEdit(AParent), FMaxLen(AMaxLen) {
    // The maximum length cuts a paste to what fits; the check refuses growth beyond the limit
    // when a longer text has raised the maximum.
    setMaxLength(FMaxLen);
    setValidator(new TLaengenPruefer(FMaxLen, FLaenge, this));
    connect(this, &QLineEdit::textChanged, this, [this] { FLaenge = int(text().size()); });
}

void TZeilenEdit::SetText(const QString &AText) {
    // setText cuts at the maximum length, so the maximum grows with a longer text.
    FLaenge = int(AText.size());
    setMaxLength(std::max(FMaxLen, FLaenge));
    setText(AText);
}

void TZeilenEdit::ClearUndo() {
    // Setting the text is the only way a line edit forgets its undo steps.
    setText(text());
}
