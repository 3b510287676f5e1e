// The entry dialog's fields, its showing and closing, and what it hands back.

#include "Neu.h"
#include "Einpassen.h"
#include "InfosEdit.h"
#include "Layout.h"
#include "Plattform.h"
#include "ResConst.h"
#include "ScreenReaderFront.h"
#include "ZeilenEdit.h"

#include <QColor>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

const std::array<QString, FeldAnzahl> LabelCaptions = {
    QStringLiteral("&Vorname*:"), QStringLiteral("&Nachname*:"), QStringLiteral("&Straße/Hausnr.:"),
    QStringLiteral("&Plz/Ort:"),  QStringLiteral("&Land:"),      QStringLiteral("&Telefon/Fax:"),
    QStringLiteral("E-&Mail:"),   QStringLiteral("&Internet:"),  QStringLiteral("In&fos:"),
};

const QString EintragExistiertText = QStringLiteral("Ein solcher Eintrag existiert bereits!");

// What the screen reader says for a field: its full name, without accelerator or "*".
QString SprechText(std::size_t AFeld) {
    return FeldNamen[AFeld] + QLatin1Char(':');
}

// The tag by which EditEnters knows a field: 1 to 8 for the one-line fields, 0 for the notes.
int Tag(std::size_t AFeld) {
    return AFeld + 1 < FeldAnzahl ? int(AFeld) + 1 : 0;
}

bool IstLeerzeichen(QChar AZeichen) {
    return AZeichen.unicode() <= 32;
}

QString RechtsGetrimmt(const QString &AText) {
    qsizetype Ende = AText.size();
    while (Ende > 0 && IstLeerzeichen(AText[Ende - 1]))
        --Ende;
    return AText.left(Ende);
}

// Blank, tab and the other control characters go at both ends; no other kind of space does.
QString Getrimmt(const QString &AText) {
    const QString Rechts = RechtsGetrimmt(AText);
    qsizetype Anfang = 0;
    while (Anfang < Rechts.size() && IstLeerzeichen(Rechts[Anfang]))
        ++Anfang;
    return Rechts.mid(Anfang);
}

// The first character that an address book file cannot hold (above U+00FF): its index and its
// length in code units (two for a character beyond U+FFFF); index -1 when there is none.
std::pair<qsizetype, qsizetype> FremdesZeichen(const QString &AText) {
    const auto Stelle = std::find_if(AText.begin(), AText.end(),
                                     [](QChar AZeichen) { return AZeichen.unicode() > 0xFF; });
    if (Stelle == AText.end())
        return {-1, 0};
    const qsizetype Index = Stelle - AText.begin();
    const bool Paar =
        Stelle->isHighSurrogate() && Index + 1 < AText.size() && AText[Index + 1].isLowSurrogate();
    return {Index, Paar ? 2 : 1};
}

QString FremdesZeichenText(const QString &AZeichen, std::size_t AFeld) {
    const char32_t Code = AZeichen.size() == 2 ? QChar::surrogateToUcs4(AZeichen[0], AZeichen[1])
                                               : AZeichen[0].unicode();
    return QStringLiteral("Das Zeichen „%1“ (U+%2) im Feld „%3“ kann in einer Adressbuchdatei "
                          "nicht gespeichert werden!")
        .arg(AZeichen, QStringLiteral("%1").arg(uint(Code), 4, 16, QLatin1Char('0')).toUpper(),
             FeldNamen[AFeld]);
}

} // namespace

TNeuForm::TNeuForm(QWidget *AParent) : QDialog(AParent) {
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    Rolle = new TRollBereich(this);
    QWidget *Inhalt = Rolle->Inhalt();
    for (TZeilenEdit **Edit : {&VornameEdit, &NachnameEdit, &StrasseEdit, &OrtEdit, &LandEdit,
                               &TelefonEdit, &EmailEdit, &InternetEdit})
        *Edit = new TZeilenEdit(EditMaxLen, Inhalt);
    InfosEdit = new TInfosEdit(InfosMaxLen, Inhalt);
    for (QLabel **Label : {&VornameLabel, &NachnameLabel, &StrasseLabel, &OrtLabel, &LandLabel,
                           &TelefonLabel, &EmailLabel, &InternetLabel, &InfosLabel})
        *Label = new QLabel(Inhalt);
    OkKnopf = new QPushButton(this);
    LeerenKnopf = new QPushButton(this);
    AbbrechenKnopf = new QPushButton(this);
    OkKnopf->setDefault(true);
    connect(OkKnopf, &QPushButton::clicked, this, &QDialog::accept);
    connect(LeerenKnopf, &QPushButton::clicked, this, &TNeuForm::LeerenKnopfClick);
    connect(AbbrechenKnopf, &QPushButton::clicked, this, &QDialog::reject);

    MenuAnlegen();
    const auto FeldListe = Felder();
    const auto LabelListe = Labels();
    for (std::size_t i = 0; i < FeldAnzahl; ++i) {
        QWidget *Control = FeldListe[i]->Control();
        LabelListe[i]->setBuddy(Control);
        Control->setAccessibleName(SprechText(i));
        Control->installEventFilter(this);
    }

    OkPruefTimer = new QTimer(this);
    OkPruefTimer->setInterval(25);
    connect(OkPruefTimer, &QTimer::timeout, this, &TNeuForm::OkPruefTimerTimeout);

    CaptionZuweisen();
    SetTabOrder();
    ClearText();
}

std::array<TTextFeld *, FeldAnzahl> TNeuForm::Felder() const {
    return {VornameEdit, NachnameEdit, StrasseEdit,  OrtEdit,  LandEdit,
            TelefonEdit, EmailEdit,    InternetEdit, InfosEdit};
}

std::array<QLabel *, FeldAnzahl> TNeuForm::Labels() const {
    return {VornameLabel, NachnameLabel, StrasseLabel,  OrtLabel,  LandLabel,
            TelefonLabel, EmailLabel,    InternetLabel, InfosLabel};
}

int TNeuForm::FeldNr(const QObject *AObjekt) const {
    const auto FeldListe = Felder();
    for (std::size_t i = 0; i < FeldAnzahl; ++i)
        if (FeldListe[i]->Control() == AObjekt)
            return int(i);
    return -1;
}

TTextFeld *TNeuForm::FokusFeld() const {
    const int Nr = FeldNr(focusWidget());
    return Nr < 0 ? nullptr : Felder()[std::size_t(Nr)];
}

void TNeuForm::CaptionZuweisen() {
    const auto LabelListe = Labels();
    for (std::size_t i = 0; i < FeldAnzahl; ++i)
        LabelListe[i]->setText(LabelCaptions[i]);
    OkKnopf->setText(QStringLiteral("O&K"));
    LeerenKnopf->setText(QStringLiteral("Leeren"));
    AbbrechenKnopf->setText(QStringLiteral("&Abbrechen"));
    FeldKopieren->setText(QStringLiteral("&Kopieren"));
    FeldAusschneiden->setText(QStringLiteral("&Ausschneiden"));
    FeldEinfuegen->setText(QStringLiteral("&Einfügen"));
    FeldLoeschen->setText(QStringLiteral("&Löschen"));
    FeldRueckgaengig->setText(QStringLiteral("&Rückgängig"));
    FeldAllesMarkieren->setText(QStringLiteral("Alles &markieren"));
}

// Each row from left to right, then the notes, then the buttons.
void TNeuForm::SetTabOrder() {
    const std::array<QWidget *, 12> Reihe = {
        VornameEdit, NachnameEdit, StrasseEdit, OrtEdit, LandEdit,    TelefonEdit,
        EmailEdit,   InternetEdit, InfosEdit,   OkKnopf, LeerenKnopf, AbbrechenKnopf};
    for (std::size_t i = 0; i + 1 < Reihe.size(); ++i)
        setTabOrder(Reihe[i], Reihe[i + 1]);
}

void TNeuForm::SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                                  const QColor &AHintergrund) {
    SchriftUndFarbeZuweisen(this, AFont, ATextFarbe, AHintergrund);
}

void TNeuForm::ClearText() {
    for (TTextFeld *Feld : Felder())
        Feld->SetText(QString());
}

void TNeuForm::SetNeuDatenRec(const TDatenRec &ADatenRec) {
    const auto Texte = ::Felder(ADatenRec);
    const auto FeldListe = Felder();
    for (std::size_t i = 0; i < FeldAnzahl; ++i)
        FeldListe[i]->SetText(*Texte[i]);
}

TDatenRec TNeuForm::GetNeuDatenRec() const {
    TDatenRec DatenRec;
    DatenRec.Akt = true;
    const auto Texte = ::Felder(DatenRec);
    const auto FeldListe = Felder();
    for (std::size_t i = 0; i + 1 < FeldAnzahl; ++i)
        *Texte[i] = Getrimmt(FeldListe[i]->Text());
    // Leading blanks and empty lines of the notes are the user's layout; only the end is tidied.
    DatenRec.Infos = RechtsGetrimmt(InfosEdit->Text());
    return DatenRec;
}

void TNeuForm::ClearUndos() {
    for (TTextFeld *Feld : Felder())
        Feld->ClearUndo();
}

void TNeuForm::showEvent(QShowEvent *AEvent) {
    QDialog::showEvent(AEvent);
    if (!AEvent->spontaneous())
        FormShow();
}

void TNeuForm::FormShow() {
    SchalterEinrichten();
    // Forgetting the undo steps resets a line edit's selection, so it comes first.
    ClearUndos();
    FLetztesFeld = nullptr;
    VornameEdit->setFocus();
    VornameEdit->selectAll();
    // OK follows the fields from the start, not only after the first tick.
    OkPruefTimerTimeout();
}

void TNeuForm::hideEvent(QHideEvent *AEvent) {
    QDialog::hideEvent(AEvent);
    if (!AEvent->spontaneous())
        FormClose();
}

void TNeuForm::FormClose() {
    OkPruefTimer->stop();
}

void TNeuForm::OkPruefTimerTimeout() {
    OkPruefTimer->stop();
    OkKnopf->setEnabled(!Getrimmt(VornameEdit->text()).isEmpty() &&
                        !Getrimmt(NachnameEdit->text()).isEmpty());
    OkPruefTimer->start();
}

void TNeuForm::done(int AErgebnis) {
    if (AErgebnis == Accepted && !FormCloseQuery())
        return;
    QDialog::done(AErgebnis);
}

// Runs when the dialog is to close with OK: the entry must fit into a file and must not be in
// DatenRef already.
bool TNeuForm::FormCloseQuery() {
    if (!ZeichenPruefen())
        return false;
    if (!DatenRef || DatenRef->FindDatenRecNr(GetNeuDatenRec()) == -1)
        return true;
    VornameEdit->setFocus();
    VornameEdit->selectAll();
    Plattform().Meldung(this, TMeldungsArt::Information, EintragExistiertText, TKnopf::Ok);
    return false;
}

// An address book file holds only the characters up to U+00FF; any other would be lost at the
// next save. The first one found is selected in its field and named to the user.
bool TNeuForm::ZeichenPruefen() {
    const auto FeldListe = Felder();
    for (std::size_t i = 0; i < FeldAnzahl; ++i) {
        const QString Text = FeldListe[i]->Text();
        const auto [Index, Laenge] = FremdesZeichen(Text);
        if (Index < 0)
            continue;
        FeldListe[i]->Control()->setFocus();
        FeldListe[i]->Markiere(int(Index), int(Laenge));
        Plattform().Meldung(this, TMeldungsArt::Information,
                            FremdesZeichenText(Text.mid(Index, Laenge), i), TKnopf::Ok);
        return false;
    }
    return true;
}

void TNeuForm::LeerenKnopfClick() {
    ClearText();
    VornameEdit->setFocus();
}

bool TNeuForm::eventFilter(QObject *AObjekt, QEvent *AEvent) {
    if (AEvent->type() == QEvent::FocusIn) {
        const int Nr = FeldNr(AObjekt);
        const auto Grund = static_cast<QFocusEvent *>(AEvent)->reason();
        // Coming back to the same field from a message box or the context menu is no entering.
        const bool Zurueck =
            (Grund == Qt::ActiveWindowFocusReason || Grund == Qt::PopupFocusReason) &&
            AObjekt == FLetztesFeld;
        if (Nr >= 0) {
            FLetztesFeld = AObjekt;
            if (!Zurueck)
                EditEnters(Tag(std::size_t(Nr)));
        }
    } else if (AObjekt == InfosEdit && AEvent->type() == QEvent::KeyPress) {
        return InfosEditKeyPress(static_cast<QKeyEvent *>(AEvent));
    }
    return QDialog::eventFilter(AObjekt, AEvent);
}

void TNeuForm::EditEnters(int ATag) {
    if (!GlobalScreenReaderFront)
        return;
    const std::size_t Feld = ATag >= 1 && ATag <= 8 ? std::size_t(ATag) - 1 : FeldAnzahl - 1;
    GlobalScreenReaderFront->Output(SprechText(Feld).toStdU16String(), false);
}

// Esc in the notes cancels the dialog, as it does in every other control.
bool TNeuForm::InfosEditKeyPress(const QKeyEvent *AEvent) {
    if (AEvent->key() != Qt::Key_Escape || AEvent->modifiers() != Qt::NoModifier)
        return false;
    AbbrechenKnopf->click();
    return true;
}
