#pragma once
// A framed group of option buttons under a caption, of which exactly one is chosen; the buttons
// share the group's height in equal rows below the caption.

#include <QGroupBox>
#include <QList>

class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(int AAnzahl, QWidget *AParent);

    const QList<QRadioButton *> &Items() const { return FItems; }
    // The chosen button's position, -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int AIndex);

protected:
    void resizeEvent(QResizeEvent *AEvent) override;

private:
    QList<QRadioButton *> FItems;
};
