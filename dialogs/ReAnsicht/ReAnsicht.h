#pragma once
// The details viewer: a large text area holding a copy of the details of the marked entries, to
// read, edit, print and save. Nothing typed here goes back into the address book.

#include <QDialog>
#include <QPointer>

#include "Plattform.h"

class QAction;
class QColor;
class QFont;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

class TReAnsichtForm : public QDialog {
    Q_OBJECT
public:
    explicit TReAnsichtForm(QWidget *AParent = nullptr);

    // How the details command uses the viewer: setWindowTitle, SchriftartZuweisen,
    // DetailsText->setPlainText, exec(). The result is always Rejected.
    void SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                            const QColor &AHintergrund);

    void CaptionZuweisen();
    void SchalterEinrichten();
    void FensterEinrichten();
    void SetActiveControl();

    // Event handlers.
    void DetailsTextChange();
    void DruckenKnopfClick();
    void PuSpeichernClick();
    void TextMenuePopup();
    void PuSeitenumbruchClick();
    void PuSeitenumbruchEntfernenClick();

    QPlainTextEdit *DetailsText = nullptr;
    QPushButton *DruckenKnopf = nullptr;
    QPushButton *SpeichernKnopf = nullptr;
    QPushButton *SchliessenKnopf = nullptr;
    QMenu *TextMenue = nullptr;
    QAction *PuSeitenumbruch = nullptr;
    QAction *PuSeitenumbruchEntfernen = nullptr;
    QAction *PuKopieren = nullptr;
    QAction *PuAusschneiden = nullptr;
    QAction *PuEinfuegen = nullptr;
    QAction *PuAllesMarkieren = nullptr;
    QAction *PuRueck = nullptr;
    QAction *PuDrucken = nullptr;
    QAction *PuSpeichern = nullptr;
    // The save dialog as set up at creation; it keeps the last file name and file type.
    TDateiDialog SpeichernDialog;
    // The question for a PDF file to print to when there is no printer; keeps the last name.
    TDateiDialog PdfDialog;
    QPointer<QWidget> MerkActiveControl;

protected:
    void showEvent(QShowEvent *AEvent) override;
    // Whether the system lists any printer.
    virtual bool DruckerVorhanden() const;
    // Lets the user choose the printer; false when cancelled.
    virtual bool DruckerWaehlen(QPrinter &APrinter);

private:
    void MenuAnlegen();
    void FormShow();
    // Whether an entry of the context menu may run now: the rule the menu's opening applies.
    bool Erlaubt(const QAction *AEintrag) const;
    bool HatDruckbaresZeichen() const;
    // Without a printer: offers a PDF file and sets APrinter to write it; false when declined.
    bool PdfDateiWaehlen(QPrinter &APrinter);
    // The text as typed, each character kept; paragraph ends as line feeds.
    QString Volltext() const;
    // The error box for a file that could not be written.
    void DateiFehler(const QString &AFileName);
};
