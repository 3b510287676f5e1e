#pragma once
// The rule that keeps every window usable whatever the font: where a window's own formula leaves
// a control too little room, or puts it off the screen, the window falls back on these helpers.
// Where the formula fits, it is used unchanged.

#include <QList>
#include <QScrollArea>
#include <QSize>

class QFont;
class QPushButton;
class QWidget;

// The room a window may take: the work area of its screen less its frame.
QSize Arbeitsflaeche(const QWidget *AFenster);

// The narrowest a one-line field may be: twelve average characters of its font and its frame.
int MindestFeldBreite(const QWidget *AFeld);

// Where two panels side by side split ABreite: at AFormel while both texts fit so, else in the
// ratio of the texts' widths.
int StatusTeilung(int AFormel, int ATextBreiteLinks, int ATextBreiteRechts, int ABreite);

// Buttons in a row across ABreite with equal gaps, each as wide as AFormelBreite or as its
// caption needs, whichever is more. When the gaps would fall below the margin, the buttons wrap
// into further rows, each row again with equal gaps.
// KnopfZeilenHoehe is the height the rows take; KnopfZeilenSetzen places them from AOben down.
int KnopfZeilenHoehe(const QList<QPushButton *> &AKnoepfe, int ABreite, int AFormelBreite);
void KnopfZeilenSetzen(const QList<QPushButton *> &AKnoepfe, int ABreite, int AFormelBreite,
                       int AOben);

// The part of a dialog above its buttons. Its controls are children of Inhalt(), placed in the
// window's coordinates as long as everything fits; when the content is larger than the room it
// is given, it scrolls, and the focused control is always scrolled into view.
class TRollBereich : public QScrollArea {
public:
    explicit TRollBereich(QWidget *ADialog);
    ~TRollBereich() override;
    QWidget *Inhalt() const { return widget(); }
    // Shows content of AInhalt's size in the room ARaum of the dialog.
    void Einpassen(const QRect &ARaum, const QSize &AInhalt);
    // The width left for the content when it must scroll down.
    int BreiteMitRollbalken(int ABreite) const;
};
