#pragma once
// A one-line field that takes at most a given number of characters from the keyboard or the
// clipboard, yet shows and keeps a longer text put in from a file.

#include "TextFeld.h"

#include <QLineEdit>

class TZeilenEdit : public QLineEdit, public TTextFeld {
    Q_OBJECT
public:
    TZeilenEdit(int AMaxLen, QWidget *AParent);

    QWidget *Control() override { return this; }
    QString Text() const override { return text(); }
    void SetText(const QString &AText) override;
    void Markiere(int AStart, int ALaenge) override { setSelection(AStart, ALaenge); }
    void ClearUndo() override;

    bool HatAuswahl() const override { return hasSelectedText(); }
    bool KannRueckgaengig() const override { return isUndoAvailable(); }
    void Kopieren() override { copy(); }
    void Ausschneiden() override { cut(); }
    void Einfuegen() override { paste(); }
    void Loeschen() override { del(); }
    void Rueckgaengig() override { undo(); }
    void AllesMarkieren() override { selectAll(); }

private:
    const int FMaxLen;
    int FLaenge = 0; // the length after the last change that was let through
};
