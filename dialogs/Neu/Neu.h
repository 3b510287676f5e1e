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
    void OkPruefTimerTimeout();
    void EditEnters(int ATag);
    void LeerenKnopfClick();
    void FeldMenuePopup();

    // A close with the result Accepted happens only when FormCloseQuery lets it.
    void done(int AErgebnis) override;

    QLabel *VornameLabel = nullptr;
    QLabel *NachnameLabel = nullptr;
    QLabel *StrasseLabel = nullptr;
    QLabel *OrtLabel = nullptr;
    QLabel *LandLabel = nullptr;
    QLabel *TelefonLabel = nullptr;
    QLabel *EmailLabel = nullptr;
    QLabel *InternetLabel = nullptr;
    QLabel *InfosLabel = nullptr;
    TZeilenEdit *VornameEdit = nullptr;
    TZeilenEdit *NachnameEdit = nullptr;
    TZeilenEdit *StrasseEdit = nullptr;
    TZeilenEdit *OrtEdit = nullptr;
    TZeilenEdit *LandEdit = nullptr;
    TZeilenEdit *TelefonEdit = nullptr;
    TZeilenEdit *EmailEdit = nullptr;
    TZeilenEdit *InternetEdit = nullptr;
    TInfosEdit *InfosEdit = nullptr;
    QPushButton *OkKnopf = nullptr;
    QPushButton *LeerenKnopf = nullptr;
    QPushButton *AbbrechenKnopf = nullptr;
    // Holds the labels and fields; the buttons stay below it, always in view.
    TRollBereich *Rolle = nullptr;
    QMenu *FeldMenue = nullptr;
    QAction *FeldKopieren = nullptr;
    QAction *FeldAusschneiden = nullptr;
    QAction *FeldEinfuegen = nullptr;
    QAction *FeldLoeschen = nullptr;
    QAction *FeldRueckgaengig = nullptr;
    QAction *FeldAllesMarkieren = nullptr;
    QTimer *OkPruefTimer = nullptr;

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
    bool InfosEditKeyPress(const QKeyEvent *AEvent);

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
