// The search dialog's controls, its showing and closing, and the speech on entering its fields.

#include "Suchen.h"
#include "Einpassen.h"
#include "Layout.h"
#include "ScreenReaderFront.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>

#include <utility>

namespace {

const QString SuchtextSprache = QStringLiteral("Suchtext:");
const QString RichtungSprache = QStringLiteral("Richtung:");

void Sprechen(const QString &AText) {
    if (GlobalScreenReaderFront)
        GlobalScreenReaderFront->Output(AText.toStdU16String(), false);
}

} // namespace

TSuchenForm::TSuchenForm(QWidget *AParent) : QDialog(AParent) {
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    Rolle = new TRollBereich(this);
    LabelEdit1 = new QLabel(Rolle->Inhalt());
    Edit1 = new QLineEdit(Rolle->Inhalt());
    RadioGroup1 = new TRadioGroup(2, Rolle->Inhalt());
    CheckBox1 = new QCheckBox(Rolle->Inhalt());
    Button1 = new QPushButton(this);
    Button2 = new QPushButton(this);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    LabelEdit1->setBuddy(Edit1);
    Edit1->setAccessibleName(SuchtextSprache);
    RadioGroup1->setAccessibleName(RichtungSprache);

    Timer1 = new QTimer(this);
    Timer1->setInterval(25);
    connect(Timer1, &QTimer::timeout, this, &TSuchenForm::Timer1Timer);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *ANeu) { FokusWechsel(ANeu); });

    CaptionZuweisen();
    SetTabOrder();
}

// The focus still moves while the dialog goes (hiding it hands the focus on), when only its
// QDialog part is left: stop listening first.
TSuchenForm::~TSuchenForm() {
    disconnect(qApp, nullptr, this, nullptr);
}

void TSuchenForm::CaptionZuweisen() {
    setWindowTitle(QStringLiteral("Suchen"));
    LabelEdit1->setText(QStringLiteral("&Suchtext:"));
    Edit1->clear();
    RadioGroup1->setTitle(QStringLiteral("Richtung"));
    RadioGroup1->Items()[0]->setText(QStringLiteral("&Vorwärts"));
    RadioGroup1->Items()[1]->setText(QStringLiteral("&Rückwärts"));
    RadioGroup1->SetItemIndex(0);
    CheckBox1->setText(QStringLiteral("&Groß-/Kleinschreibung"));
    CheckBox1->setChecked(false);
    Button1->setText(QStringLiteral("O&K"));
    Button2->setText(QStringLiteral("&Abbrechen"));
}

void TSuchenForm::SetTabOrder() {
    const QList<QWidget *> Reihe = {
        Edit1, CheckBox1, RadioGroup1->Items()[0], RadioGroup1->Items()[1], Button1, Button2};
    for (qsizetype i = 0; i + 1 < Reihe.size(); ++i)
        setTabOrder(Reihe[i], Reihe[i + 1]);
}

void TSuchenForm::SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                                     const QColor &AHintergrund) {
    SchriftUndFarbeZuweisen(this, AFont, ATextFarbe, AHintergrund);
}

void TSuchenForm::MerkeFensterdaten(bool AMerkeS) {
    if (AMerkeS) {
        MerkEdit = Edit1->text();
        MerkGrossKleinS = CheckBox1->isChecked();
        MerkRichtungNr = RadioGroup1->ItemIndex();
    } else {
        Edit1->setText(MerkEdit);
        CheckBox1->setChecked(MerkGrossKleinS);
        RadioGroup1->SetItemIndex(MerkRichtungNr);
    }
}

void TSuchenForm::showEvent(QShowEvent *AEvent) {
    QDialog::showEvent(AEvent);
    if (!AEvent->spontaneous())
        FormShow();
}

void TSuchenForm::FormShow() {
    SchalterEinrichten();
    FLetztesControl = nullptr;
    Edit1->setFocus();
    Edit1->selectAll();
    MerkeFensterdaten(true);
    // OK follows the text from the start, not only after the first tick.
    Timer1Timer();
}

void TSuchenForm::done(int AErgebnis) {
    FormClose(AErgebnis);
    QDialog::done(AErgebnis);
}

void TSuchenForm::FormClose(int AErgebnis) {
    if (AErgebnis != Accepted)
        MerkeFensterdaten(false);
    Timer1->stop();
}

void TSuchenForm::Timer1Timer() {
    Timer1->stop();
    // Blanks are a text to look for, too.
    Button1->setEnabled(!Edit1->text().isEmpty());
    Timer1->start();
}

bool TSuchenForm::InRadioGroup1(const QWidget *AControl) const {
    return AControl && AControl->parentWidget() == RadioGroup1;
}

// Speaks the label of the text field or of the direction group when the focus comes to it from
// another control of this window.
void TSuchenForm::FokusWechsel(QWidget *ANeu) {
    if (!ANeu || ANeu->window() != this)
        return;
    const QWidget *Vorher = std::exchange(FLetztesControl, ANeu);
    if (ANeu == Edit1 && Vorher != Edit1)
        Edit1Enter();
    else if (InRadioGroup1(ANeu) && !InRadioGroup1(Vorher))
        RadioGroup1Enter();
}

void TSuchenForm::Edit1Enter() {
    Sprechen(SuchtextSprache);
}

void TSuchenForm::RadioGroup1Enter() {
    Sprechen(RichtungSprache);
}
