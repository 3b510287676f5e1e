// The details viewer's controls, its showing and the enabling of its buttons.

#include "ReAnsicht.h"
#include "Layout.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

TReAnsichtForm::TReAnsichtForm(QWidget *AParent) : QDialog(AParent) {
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    DetailsText = new QPlainTextEdit(this);
    DetailsText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    DetailsText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the text, so that the buttons stay reachable from the keyboard.
    DetailsText->setTabChangesFocus(true);
    DetailsText->setAccessibleName(QStringLiteral("Details"));
    connect(DetailsText, &QPlainTextEdit::textChanged, this, &TReAnsichtForm::DetailsTextChange);

    DruckenKnopf = new QPushButton(this);
    SpeichernKnopf = new QPushButton(this);
    SchliessenKnopf = new QPushButton(this);
    DruckenKnopf->setDefault(true);
    connect(DruckenKnopf, &QPushButton::clicked, this, &TReAnsichtForm::DruckenKnopfClick);
    connect(SpeichernKnopf, &QPushButton::clicked, this, &TReAnsichtForm::PuSpeichernClick);
    // Escape in the text reaches the dialog, which closes with Rejected as well.
    connect(SchliessenKnopf, &QPushButton::clicked, this, &QDialog::reject);

    MenuAnlegen();
    CaptionZuweisen();

    SpeichernDialog.Art = TDateiDialog::Speichern;
    SpeichernDialog.DefaultExt = QStringLiteral("RTF");
    SpeichernDialog.Filter =
        QStringLiteral("Rich Text Format (*.RTF)|*.RTF|Textdokument (*.TXT)|*.TXT|"
                       "Unicode-Textdokument (*.TXT)|*.TXT|");
    SpeichernDialog.FilterIndex = 1;
    SpeichernDialog.UeberschreibFrage = true;
    SpeichernDialog.SchreibschutzAblehnen = true;

    PdfDialog.Art = TDateiDialog::Speichern;
    PdfDialog.Titel = QStringLiteral("PDF-Datei speichern unter");
    PdfDialog.DefaultExt = QStringLiteral("PDF");
    PdfDialog.Filter = QStringLiteral("PDF-Dokument (*.PDF)|*.PDF");
    PdfDialog.UeberschreibFrage = true;
    PdfDialog.SchreibschutzAblehnen = true;
}

void TReAnsichtForm::CaptionZuweisen() {
    DruckenKnopf->setText(QStringLiteral("&Drucken…"));
    SpeichernKnopf->setText(QStringLiteral("S&peichern…"));
    SchliessenKnopf->setText(QStringLiteral("&Schließen"));
}

void TReAnsichtForm::SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                                        const QColor &AHintergrund) {
    SchriftUndFarbeZuweisen(this, AFont, ATextFarbe, AHintergrund);
}

void TReAnsichtForm::showEvent(QShowEvent *AEvent) {
    QDialog::showEvent(AEvent);
    if (!AEvent->spontaneous())
        FormShow();
}

void TReAnsichtForm::FormShow() {
    SchalterEinrichten();
    DetailsTextChange();
    DetailsText->moveCursor(QTextCursor::Start);
    DetailsText->setFocus();
    // Undo must never bring back the text of an earlier showing.
    DetailsText->document()->clearUndoRedoStacks();
}

// Runs on every change of the text, so it stops at the first block with a visible character
// instead of copying a text that may hold the details of thousands of entries.
bool TReAnsichtForm::HatDruckbaresZeichen() const {
    for (QTextBlock Block = DetailsText->document()->begin(); Block.isValid();
         Block = Block.next()) {
        const QString Text = Block.text();
        if (std::any_of(Text.cbegin(), Text.cend(), [](QChar AZeichen) { return AZeichen > u' '; }))
            return true;
    }
    return false;
}

// toPlainText() would turn no-break spaces into blanks and line separators into line feeds.
QString TReAnsichtForm::Volltext() const {
    return DetailsText->document()->toRawText().replace(QChar::ParagraphSeparator,
                                                        QLatin1Char('\n'));
}

void TReAnsichtForm::DetailsTextChange() {
    DruckenKnopf->setEnabled(HatDruckbaresZeichen());
    SpeichernKnopf->setEnabled(!DetailsText->document()->isEmpty());
}

void TReAnsichtForm::SetActiveControl() {
    QWidget *Ziel = MerkActiveControl;
    if (Ziel && Ziel->isVisible() && Ziel->isEnabled() && Ziel->focusPolicy() != Qt::NoFocus)
        Ziel->setFocus();
}
