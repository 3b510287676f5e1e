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

// Without a screen reader front the text is dropped silently.
void Sprechen(const QString &AText) {
    if (GlobalScreenReaderFront)
        GlobalScreenReaderFront->Output(AText.toStdU16String(), false);
}

} // namespace

TSuchenForm::TSuchenForm(QWidget *AParent) : QDialog(AParent) {
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    // The entry controls live in the scroll area's content, while OK and Abbrechen belong to the
    // dialog itself and so do not scroll with them.
    Rolle = new TRollBereich(this);
    SuchtextLabel = new QLabel(Rolle->Inhalt());
    SuchtextEdit = new QLineEdit(Rolle->Inhalt());
    RichtungGruppe = new TRadioGroup(2, Rolle->Inhalt());
    GrossKleinKasten = new QCheckBox(Rolle->Inhalt());
    OkKnopf = new QPushButton(this);
    AbbrechenKnopf = new QPushButton(this);
    OkKnopf->setDefault(true);
    connect(OkKnopf, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbbrechenKnopf, &QPushButton::clicked, this, &QDialog::reject);

    SuchtextLabel->setBuddy(SuchtextEdit);
    SuchtextEdit->setAccessibleName(SuchtextSprache);
    RichtungGruppe->setAccessibleName(RichtungSprache);

    // Only set up here; the first call of OkPruefTimerTimeout in FormShow starts it.
    OkPruefTimer = new QTimer(this);
    OkPruefTimer->setInterval(25);
    connect(OkPruefTimer, &QTimer::timeout, this, &TSuchenForm::OkPruefTimerTimeout);
    // This signal reports focus moves in the whole application, so FokusWechsel has to sort out
    // those of other windows.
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

// Besides the captions this resets the entries: empty text, forward direction, case ignored.
// Calling it again discards what the user had entered.
void TSuchenForm::CaptionZuweisen() {
    setWindowTitle(QStringLiteral("Suchen"));
    SuchtextLabel->setText(QStringLiteral("&Suchtext:"));
    SuchtextEdit->clear();
    RichtungGruppe->setTitle(QStringLiteral("Richtung"));
    RichtungGruppe->Items()[0]->setText(QStringLiteral("&Vorwärts"));
    RichtungGruppe->Items()[1]->setText(QStringLiteral("&Rückwärts"));
    RichtungGruppe->SetItemIndex(0);
    GrossKleinKasten->setText(QStringLiteral("&Groß-/Kleinschreibung"));
    GrossKleinKasten->setChecked(false);
    OkKnopf->setText(QStringLiteral("O&K"));
    AbbrechenKnopf->setText(QStringLiteral("&Abbrechen"));
}

// Links each control to the next, so six controls give five pairs. The option buttons are listed
// singly, since they and not the group take the focus.
void TSuchenForm::SetTabOrder() {
    const QList<QWidget *> Reihe = {
        SuchtextEdit, GrossKleinKasten, RichtungGruppe->Items()[0], RichtungGruppe->Items()[1],
        OkKnopf,      AbbrechenKnopf};
    for (qsizetype i = 0; i + 1 < Reihe.size(); ++i)
        setTabOrder(Reihe[i], Reihe[i + 1]);
}

void TSuchenForm::SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                                     const QColor &AHintergrund) {
    SchriftUndFarbeZuweisen(this, AFont, ATextFarbe, AHintergrund);
}

// True stores the three entries, false puts them back. FormShow stores and FormClose restores, so
// the pair has to stay complete: an entry missing from one branch would not survive a cancel
// correctly.
void TSuchenForm::MerkeFensterdaten(bool AMerkeS) {
    if (AMerkeS) {
        MerkEdit = SuchtextEdit->text();
        MerkGrossKleinS = GrossKleinKasten->isChecked();
        MerkRichtungNr = RichtungGruppe->ItemIndex();
    } else {
        SuchtextEdit->setText(MerkEdit);
        GrossKleinKasten->setChecked(MerkGrossKleinS);
        RichtungGruppe->SetItemIndex(MerkRichtungNr);
    }
}

void TSuchenForm::showEvent(QShowEvent *AEvent) {
    QDialog::showEvent(AEvent);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Running FormShow then would store half-made changes as the state a cancel goes
    // back to.
    if (!AEvent->spontaneous())
        FormShow();
}

void TSuchenForm::FormShow() {
    SchalterEinrichten();
    // Forgets the control of the previous showing, so the text field is announced again even if it
    // was the last one with the focus.
    FLetztesControl = nullptr;
    SuchtextEdit->setFocus();
    SuchtextEdit->selectAll();
    MerkeFensterdaten(true);
    // OK follows the text from the start, not only after the first tick.
    OkPruefTimerTimeout();
}

// accept() and reject() both end here, so FormClose sees every result. It runs before
// QDialog::done hides the dialog.
void TSuchenForm::done(int AErgebnis) {
    FormClose(AErgebnis);
    QDialog::done(AErgebnis);
}

void TSuchenForm::FormClose(int AErgebnis) {
    // After OK the new entries stay in the controls and become the stored state at the next
    // showing.
    if (AErgebnis != Accepted)
        MerkeFensterdaten(false);
    OkPruefTimer->stop();
}

// Each tick restarts the timer, so the OK button is checked about every 25 ms until FormClose
// stops it.
void TSuchenForm::OkPruefTimerTimeout() {
    OkPruefTimer->stop();
    // Blanks are a text to look for, too.
    OkKnopf->setEnabled(!SuchtextEdit->text().isEmpty());
    OkPruefTimer->start();
}

// Relies on TRadioGroup making its buttons direct children. A null control counts as outside the
// group.
bool TSuchenForm::InRichtungGruppe(const QWidget *AControl) const {
    return AControl && AControl->parentWidget() == RichtungGruppe;
}

// Speaks the label of the text field or of the direction group when the focus comes to it from
// another control of this window.
void TSuchenForm::FokusWechsel(QWidget *ANeu) {
    // When the focus leaves for another window, FLetztesControl stays as it is. Coming back to the
    // same field is therefore not announced a second time.
    if (!ANeu || ANeu->window() != this)
        return;
    // The old control is needed for the comparison and the new one for the next call. Moving from
    // one direction button to the other stays silent, because both lie in the group.
    const QWidget *Vorher = std::exchange(FLetztesControl, ANeu);
    if (ANeu == SuchtextEdit && Vorher != SuchtextEdit)
        SuchtextEditEnter();
    else if (InRichtungGruppe(ANeu) && !InRichtungGruppe(Vorher))
        RichtungGruppeEnter();
}

void TSuchenForm::SuchtextEditEnter() {
    Sprechen(SuchtextSprache);
}

void TSuchenForm::RichtungGruppeEnter() {
    Sprechen(RichtungSprache);
}
