#pragma once
// The multi-line notes field. Tab moves on to the next control, line breaks are kept as CR LF,
// and typing or pasting stops at a given length, each line break counted as its two characters.
// A longer text put in from a file is shown and kept whole, but takes nothing more.

#include "TextFeld.h"

#include <QPlainTextEdit>

class TInfosEdit : public QPlainTextEdit, public TTextFeld {
    Q_OBJECT
public:
    TInfosEdit(int AMaxLen, QWidget *AParent);

    QWidget *Control() override { return this; }
    QString Text() const override;
    void SetText(const QString &AText) override;
    void Markiere(int AStart, int ALaenge) override;
    void ClearUndo() override { document()->clearUndoRedoStacks(); }

    bool HatAuswahl() const override { return textCursor().hasSelection(); }
    bool KannRueckgaengig() const override { return document()->isUndoAvailable(); }
    void Kopieren() override { copy(); }
    void Ausschneiden() override { cut(); }
    void Einfuegen() override { paste(); }
    void Loeschen() override { textCursor().removeSelectedText(); }
    void Rueckgaengig() override { undo(); }
    void AllesMarkieren() override { selectAll(); }

private:
    void Begrenzen(int APos, int AHinzu);

    const int FMaxLen;
    int FLaenge = 0;       // the length of Text() after the last change that was let through
    bool FSetzenS = false; // SetText is filling the field: no limit
};
