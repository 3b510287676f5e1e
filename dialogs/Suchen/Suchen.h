#pragma once
// The search dialog: the text to look for, the direction and whether upper and lower case are
// told apart. It does not search itself; its opener reads the controls after OK, and again for
// every continued search. A cancelled showing puts back the values it was opened with, so the
// controls always hold the last confirmed search.

#include "RadioGroup.h"

#include <QDialog>

class QCheckBox;
class QColor;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TRollBereich;

class TSuchenForm : public QDialog {
    Q_OBJECT
public:
    explicit TSuchenForm(QWidget *AParent = nullptr);
    ~TSuchenForm() override;

    // How the search command uses the dialog: SchriftartZuweisen, exec(); after Accepted, and for
    // every continued search, it reads SuchtextEdit->text(), GrossKleinKasten->isChecked() (case
    // told apart) and RichtungGruppe->ItemIndex() (0 forward, 1 backward).
    void SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                            const QColor &AHintergrund);

    void CaptionZuweisen();
    void SetTabOrder();
    void SchalterEinrichten();
    void FensterEinrichten();
    // True: remembers the controls' values; false: puts the remembered values back.
    void MerkeFensterdaten(bool AMerkeS);

    // Event handlers.
    void OkPruefTimerTimeout();
    void SuchtextEditEnter();
    void RichtungGruppeEnter();

    void done(int AErgebnis) override;

    QLabel *SuchtextLabel = nullptr;
    QLineEdit *SuchtextEdit = nullptr;
    TRadioGroup *RichtungGruppe = nullptr;
    QCheckBox *GrossKleinKasten = nullptr;
    QPushButton *OkKnopf = nullptr;
    QPushButton *AbbrechenKnopf = nullptr;
    // Holds the field, the direction and the case box; the buttons stay below it, in view.
    TRollBereich *Rolle = nullptr;
    QTimer *OkPruefTimer = nullptr;

protected:
    void showEvent(QShowEvent *AEvent) override;

private:
    void FormShow();
    void FormClose(int AErgebnis);
    void FokusWechsel(QWidget *ANeu);
    // Place the controls above the buttons and give the size they take: the field beside its
    // label and the direction beside the field, or, where that is too wide for the screen, one
    // below the other across ABreite.
    QSize NebeneinanderAnordnen();
    QSize UntereinanderAnordnen(int ABreite);
    bool InRichtungGruppe(const QWidget *AControl) const;

    QString MerkEdit;
    bool MerkGrossKleinS = false;
    int MerkRichtungNr = 0;

    // The control of this window that last had the focus: coming back to the window, or moving
    // between the direction's buttons, is no entering.
    const QWidget *FLetztesControl = nullptr;
};
