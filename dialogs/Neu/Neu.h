#pragma once
// The entry dialog: the nine fields of one address entry, to type a new entry or change one.
// OK stays disabled until first and last name hold text, and closing with OK is refused while
// the address list it was given holds an identical entry.

#include "DatenC.h"

#include <QDialog>

#include <array>

class QAction;
class QColor;
class QFont;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class TInfosEdit;
class TRollBereich;
class TTextFeld;
class TZeilenEdit;

class TNeuForm : public QDialog {
    Q_OBJECT
public:
    // Typing and pasting stop at these lengths; the notes count each line break as two.
    static constexpr int EditMaxLen = 150;
    static constexpr int InfosMaxLen = 65535;

    explicit TNeuForm(QWidget *AParent = nullptr);

    // How a command uses the dialog: set the window title, SchriftartZuweisen, ClearText or
    // SetNeuDatenRec, DatenRef, exec(); only when that gives Accepted, GetNeuDatenRec.
    void SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                            const QColor &AHintergrund);
    void ClearText();
    // Puts the nine texts into the fields exactly as they are; Akt is ignored.
    void SetNeuDatenRec(const TDatenRec &ADatenRec);
    // The entry as typed: Akt set, the eight one-line texts trimmed at both ends and the notes at
    // their end (characters of code 32 or below), line breaks in the notes as CR LF.
    TDatenRec GetNeuDatenRec() const;
    // The list in which OK looks for an identical entry; not owned. Null: no check.
    const TDaten *DatenRef = nullptr;

    void CaptionZuweisen();
    void SchalterEinrichten();
    void FensterEinrichten();
    void ClearUndos();

    // Event handlers.
    void Timer1Timer();
    void EditEnters(int ATag);
    void Button2Click();
    void PuMenu1Popup();

    // A close with the result Accepted happens only when FormCloseQuery lets it.
    void done(int AErgebnis) override;

    QLabel *LabelEdit1 = nullptr;
    QLabel *LabelEdit2 = nullptr;
    QLabel *LabelEdit3 = nullptr;
    QLabel *LabelEdit4 = nullptr;
    QLabel *LabelEdit5 = nullptr;
    QLabel *LabelEdit6 = nullptr;
    QLabel *LabelEdit7 = nullptr;
    QLabel *LabelEdit8 = nullptr;
    QLabel *LabelRe1 = nullptr;
    TZeilenEdit *Edit1 = nullptr;
    TZeilenEdit *Edit2 = nullptr;
    TZeilenEdit *Edit3 = nullptr;
    TZeilenEdit *Edit4 = nullptr;
    TZeilenEdit *Edit5 = nullptr;
    TZeilenEdit *Edit6 = nullptr;
    TZeilenEdit *Edit7 = nullptr;
    TZeilenEdit *Edit8 = nullptr;
    TInfosEdit *RichEdit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    // Holds the labels and fields; the buttons stay below it, always in view.
    TRollBereich *Rolle = nullptr;
    QMenu *PuMenu1 = nullptr;
    QAction *Pu1Kopieren = nullptr;
    QAction *Pu1Ausschneiden = nullptr;
    QAction *Pu1Einfuegen = nullptr;
    QAction *Pu1Loeschen = nullptr;
    QAction *Pu1Rueckgaengig = nullptr;
    QAction *Pu1AllesMarkieren = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    void showEvent(QShowEvent *AEvent) override;
    void hideEvent(QHideEvent *AEvent) override;
    bool eventFilter(QObject *AObjekt, QEvent *AEvent) override;

private:
    void SetTabOrder();
    void MenuAnlegen();
    void FormShow();
    void FormClose();
    bool FormCloseQuery();
    bool ZeichenPruefen();
    bool RichEdit1KeyPress(const QKeyEvent *AEvent);

    // Places labels and fields across ABreite, the notes reaching down to AUnten where there is
    // room; the height the content needs.
    int Anordnen(int ABreite, int AUnten);

    // The fields and their labels in the order of the entry's texts.
    std::array<TTextFeld *, FeldAnzahl> Felder() const;
    std::array<QLabel *, FeldAnzahl> Labels() const;
    // A field's position in the entry's order, -1 for any other object.
    int FeldNr(const QObject *AObjekt) const;
    // The field that has the focus, or null.
    TTextFeld *FokusFeld() const;

    // The field that last had the focus in this showing: coming back to it from a message box
    // or the context menu does not speak its label again.
    const QObject *FLetztesFeld = nullptr;
};
