#pragma once
// What the entry dialog needs of each of its text fields, one-line or multi-line: the text as the
// entry keeps it, and the editing actions of the fields' context menu.

#include <QString>

class QWidget;

class TTextFeld {
public:
    virtual ~TTextFeld() = default;

    // The field as a widget.
    virtual QWidget *Control() = 0;

    // The text as the entry keeps it.
    virtual QString Text() const = 0;
    // Shows AText whole, even beyond the limit for typing and pasting, and forgets the undo steps.
    virtual void SetText(const QString &AText) = 0;
    // Selects ALaenge characters from AStart, both counted in Text().
    virtual void Markiere(int AStart, int ALaenge) = 0;
    virtual void ClearUndo() = 0;

    virtual bool HatAuswahl() const = 0;
    virtual bool KannRueckgaengig() const = 0;
    virtual void Kopieren() = 0;
    virtual void Ausschneiden() = 0;
    virtual void Einfuegen() = 0;
    virtual void Loeschen() = 0;
    virtual void Rueckgaengig() = 0;
    virtual void AllesMarkieren() = 0;
};
