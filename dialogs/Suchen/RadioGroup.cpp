/*
 * Creates a fixed number of option buttons as children of the group, reads and sets the choice by
 * position, and lays the buttons out again on each resize.
 */
#include "RadioGroup.h"

#include <QFontMetrics>
#include <QRadioButton>

#include <algorithm>

TRadioGroup::TRadioGroup(int AAnzahl, QWidget *AParent) : QGroupBox(AParent) {
    for (int i = 0; i < AAnzahl; ++i)
        FItems << new QRadioButton(this);
}

int TRadioGroup::ItemIndex() const {
    for (int i = 0; i < FItems.size(); ++i)
        if (FItems[i]->isChecked())
            return i;
    return -1;
}

// A position out of range, including the -1 from ItemIndex, leaves the present choice as it is.
void TRadioGroup::SetItemIndex(int AIndex) {
    if (AIndex >= 0 && AIndex < FItems.size())
        FItems[AIndex]->setChecked(true);
}

void TRadioGroup::resizeEvent(QResizeEvent *AEvent) {
    QGroupBox::resizeEvent(AEvent);
    if (FItems.isEmpty())
        return;
    // The caption takes one line of the group's font at the top; a margin of 8 on each side.
    const int Oben = QFontMetrics(font()).height();
    // With height 100, a caption line of 16 and two buttons, each row is (100 - 16 - 8) / 2 = 38
    // high. A button 20 high is centred 9 below its row's top, so the second one sits at 16 + 38 +
    // 9 = 63.
    const int Zeile = (height() - Oben - 8) / int(FItems.size());
    for (int i = 0; i < FItems.size(); ++i) {
        const int Hoehe = std::min(Zeile, FItems[i]->sizeHint().height());
        FItems[i]->setGeometry(8, Oben + i * Zeile + (Zeile - Hoehe) / 2, width() - 16, Hoehe);
    }
}
