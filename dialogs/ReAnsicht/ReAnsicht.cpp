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
    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the text, so that the buttons stay reachable from the keyboard.
    RichEdit1->setTabChangesFocus(true);
    RichEdit1->setAccessibleName(QStringLiteral("Details"));
    connect(RichEdit1, &QPlainTextEdit::textChanged, this, &TReAnsichtForm::RichEdit1Change);

    Button1 = new QPushButton(this);
    Button2 = new QPushButton(this);
    Button3 = new QPushButton(this);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TReAnsichtForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TReAnsichtForm::PuSpeichernClick);
    // Escape in the text reaches the dialog, which closes with Rejected as well.
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);

    MenuAnlegen();
    CaptionZuweisen();

    SaveDialog1.Art = TDateiDialog::Speichern;
    SaveDialog1.DefaultExt = QStringLiteral("RTF");
    SaveDialog1.Filter = QStringLiteral("Rich Text Format (*.RTF)|*.RTF|Textdokument (*.TXT)|*.TXT|"
                                        "Unicode-Textdokument (*.TXT)|*.TXT|");
    SaveDialog1.FilterIndex = 1;
    SaveDialog1.UeberschreibFrage = true;
    SaveDialog1.SchreibschutzAblehnen = true;

    PdfDialog.Art = TDateiDialog::Speichern;
    PdfDialog.Titel = QStringLiteral("PDF-Datei speichern unter");
    PdfDialog.DefaultExt = QStringLiteral("PDF");
    PdfDialog.Filter = QStringLiteral("PDF-Dokument (*.PDF)|*.PDF");
    PdfDialog.UeberschreibFrage = true;
    PdfDialog.SchreibschutzAblehnen = true;
}

void TReAnsichtForm::CaptionZuweisen() {
    Button1->setText(QStringLiteral("&Drucken…"));
    Button2->setText(QStringLiteral("S&peichern…"));
    Button3->setText(QStringLiteral("&Schließen"));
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
    RichEdit1Change();
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit1->setFocus();
    // Undo must never bring back the text of an earlier showing.
    RichEdit1->document()->clearUndoRedoStacks();
}

// Runs on every change of the text, so it stops at the first block with a visible character
// instead of copying a text that may hold the details of thousands of entries.
bool TReAnsichtForm::HatDruckbaresZeichen() const {
    for (QTextBlock Block = RichEdit1->document()->begin(); Block.isValid(); Block = Block.next()) {
        const QString Text = Block.text();
        if (std::any_of(Text.cbegin(), Text.cend(), [](QChar AZeichen) { return AZeichen > u' '; }))
            return true;
    }
    return false;
}

// toPlainText() would turn no-break spaces into blanks and line separators into line feeds.
QString TReAnsichtForm::Volltext() const {
    return RichEdit1->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

void TReAnsichtForm::RichEdit1Change() {
    Button1->setEnabled(HatDruckbaresZeichen());
    Button2->setEnabled(!RichEdit1->document()->isEmpty());
}

void TReAnsichtForm::SetActiveControl() {
    QWidget *Ziel = MerkActiveControl;
    if (Ziel && Ziel->isVisible() && Ziel->isEnabled() && Ziel->focusPolicy() != Qt::NoFocus)
        Ziel->setFocus();
}
