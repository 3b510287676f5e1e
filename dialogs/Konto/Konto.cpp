/*
 * Lets the user enter a server, a user name and a password, search for address books with them and
 * choose one. Setzen fills the fields, and Konto and Adressbuch read the choice back. The search
 * itself is the callable Suchen, which receives the current entries and returns address books or
 * an error text. Each change of a field or of the selection runs OkEinschalten, which decides
 * which buttons can be used. SchalterEinrichten computes all positions by hand, with the fields in
 * a scroll area.
 */
#include "Konto.h"

#include "Einpassen.h"
#include "Layout.h"
#include "Plattform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {
constexpr int KnopfBreite = 125;
// The fields are as wide as this many average characters, or the screen where that is less.
constexpr int FeldZeichen = 40;
} // namespace

TKontoForm::TKontoForm(QWidget *AParent) : QDialog(AParent) {
    // The fields live inside the scroll area, while Button1 and Button2 belong to the dialog
    // itself and so stay visible when the fields scroll.
    Rolle = new TRollBereich(this);
    QWidget *Inhalt = Rolle->Inhalt();
    // Takes the member pointers by reference and fills them. The buddy link makes the label's Alt
    // shortcut move the focus to its field.
    const auto Feld = [Inhalt](QLabel *&ALabel, QLineEdit *&AEdit) {
        ALabel = new QLabel(Inhalt);
        AEdit = new QLineEdit(Inhalt);
        ALabel->setBuddy(AEdit);
    };
    Feld(LabelServer, EditServer);
    Feld(LabelBenutzer, EditBenutzer);
    Feld(LabelPasswort, EditPasswort);
    EditPasswort->setEchoMode(QLineEdit::Password);
    ButtonSuchen = new QPushButton(Inhalt);
    // Otherwise this button would become the default one while it has the focus, and Enter would
    // start a search instead of pressing Button1.
    ButtonSuchen->setAutoDefault(false);
    LabelAdressbuch = new QLabel(Inhalt);
    ComboAdressbuch = new QComboBox(Inhalt);
    LabelAdressbuch->setBuddy(ComboAdressbuch);
    Button1 = new QPushButton(this);
    Button1->setDefault(true);
    Button2 = new QPushButton(this);
    setTabOrder(EditServer, EditBenutzer);
    setTabOrder(EditBenutzer, EditPasswort);
    setTabOrder(EditPasswort, ButtonSuchen);
    setTabOrder(ButtonSuchen, ComboAdressbuch);
    setTabOrder(ComboAdressbuch, Button1);
    setTabOrder(Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonSuchen, &QPushButton::clicked, this, &TKontoForm::ButtonSuchenClick);
    for (QLineEdit *Edit : {EditServer, EditBenutzer, EditPasswort})
        connect(Edit, &QLineEdit::textChanged, this, &TKontoForm::OkEinschalten);
    connect(ComboAdressbuch, &QComboBox::currentIndexChanged, this, &TKontoForm::OkEinschalten);
    CaptionZuweisen();
    OkEinschalten();
}

void TKontoForm::CaptionZuweisen() {
    setWindowTitle(QStringLiteral("Adressbuch auf dem Server"));
    LabelServer->setText(QStringLiteral("&Server (z. B. posteo.de):"));
    LabelBenutzer->setText(QStringLiteral("&Benutzername:"));
    LabelPasswort->setText(QStringLiteral("&Passwort:"));
    ButtonSuchen->setText(QStringLiteral("Adressbücher s&uchen"));
    LabelAdressbuch->setText(QStringLiteral("&Adressbuch:"));
    Button1->setText(QStringLiteral("OK"));
    Button2->setText(QStringLiteral("Abbrechen"));
}

void TKontoForm::SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                                    const QColor &AHintergrund) {
    SchriftUndFarbeZuweisen(this, AFont, ATextFarbe, AHintergrund);
    SchalterEinrichten();
}

void TKontoForm::showEvent(QShowEvent *AEvent) {
    QDialog::showEvent(AEvent);
    // Spontaneous show events come from the window system, for instance on restoring a minimized
    // window, and need no new arrangement.
    if (!AEvent->spontaneous())
        SchalterEinrichten();
}

// A known address book becomes the only entry of the list, without a name. It is selected at once,
// so a complete account can be confirmed without a new search.
void TKontoForm::Setzen(const TDavKonto &AKonto, const QUrl &AAdressbuch) {
    EditServer->setText(AKonto.Server.isEmpty() ? QString() : AKonto.Server.toString());
    EditBenutzer->setText(AKonto.Benutzer);
    EditPasswort->setText(AKonto.Passwort);
    AdressbuecherZeigen(AAdressbuch.isEmpty() ? QList<TAdressbuch>()
                                              : QList<TAdressbuch>{{AAdressbuch, {}}});
}

// Spaces around the user name are dropped, but the password is passed on exactly as typed, since
// spaces may belong to it.
TDavKonto TKontoForm::Konto() const {
    return {ServerAdresse(EditServer->text()), EditBenutzer->text().trimmed(),
            EditPasswort->text()};
}

// Without a selection the data is an invalid QVariant, which gives an empty QUrl.
QUrl TKontoForm::Adressbuch() const {
    return ComboAdressbuch->currentData().toUrl();
}

// An entry named "Privat" with the path /dav/1/ reads "Privat (/dav/1/)", and without a name just
// the path. The full address travels as item data. Filling the emptied box selects its first
// entry.
void TKontoForm::AdressbuecherZeigen(const QList<TAdressbuch> &AListe) {
    ComboAdressbuch->clear();
    for (const TAdressbuch &A : AListe)
        ComboAdressbuch->addItem(A.Name.isEmpty() ? A.Adresse.path()
                                                  : A.Name + QStringLiteral(" (") +
                                                        A.Adresse.path() + QLatin1Char(')'),
                                 A.Adresse);
    OkEinschalten();
}

void TKontoForm::ButtonSuchenClick() {
    if (!Suchen)
        return;
    const TAdressbuchSuche Ergebnis = Suchen(Konto());
    // After an error the previous list and selection remain. A search without error replaces them,
    // even with an empty list, which leaves Button1 disabled.
    if (!Ergebnis.Fehler.isEmpty()) {
        Plattform().Meldung(this, TMeldungsArt::Fehler, Ergebnis.Fehler, TKnopf::Ok);
        ButtonSuchen->setFocus();
        return;
    }
    AdressbuecherZeigen(Ergebnis.Adressbuecher);
    ComboAdressbuch->setFocus();
}

// Searching needs all three fields, accepting also a selected address book. A password of spaces
// alone counts as filled, unlike the other two fields.
void TKontoForm::OkEinschalten() {
    const bool Voll = !EditServer->text().trimmed().isEmpty() &&
                      !EditBenutzer->text().trimmed().isEmpty() && !EditPasswort->text().isEmpty();
    ButtonSuchen->setEnabled(Voll);
    Button1->setEnabled(Voll && ComboAdressbuch->currentIndex() >= 0);
}

void TKontoForm::SchalterEinrichten() {
    const QList<QPushButton *> Knoepfe = {Button1, Button2};
    for (QPushButton *Knopf : Knoepfe)
        Knopf->resize(Knopf->width(), GetControlHeight(Knopf->font(), Knopf));
    const QSize Raum = Arbeitsflaeche(this);
    // Stacks the controls from top to bottom for a given width and returns the size they take. A
    // width of 400 gives fields 380 wide with 10 pixels free on either side. It only sets
    // geometry, so it can run twice.
    const auto Anordnen = [&](int ABreite) {
        const int Breite = ABreite - 20;
        int Oben = 10;
        const auto Setzen = [&](QWidget *AControl, int AAbstand) {
            AControl->setGeometry(10, Oben, Breite, GetControlHeight(AControl->font(), AControl));
            Oben += AControl->height() + AAbstand;
        };
        for (auto [Label, Edit] : {std::pair<QLabel *, QWidget *>{LabelServer, EditServer},
                                   {LabelBenutzer, EditBenutzer},
                                   {LabelPasswort, EditPasswort}}) {
            Setzen(Label, 0);
            Setzen(Edit, 10);
        }
        ButtonSuchen->setGeometry(
            10, Oben, std::min(Breite, std::max(ButtonSuchen->sizeHint().width(), KnopfBreite)),
            GetControlHeight(ButtonSuchen->font(), ButtonSuchen));
        Oben += ButtonSuchen->height() + 10;
        Setzen(LabelAdressbuch, 0);
        Setzen(ComboAdressbuch, 10);
        return QSize(ABreite, Oben);
    };
    int Breite =
        std::max({FeldZeichen * EditServer->fontMetrics().averageCharWidth() + 20,
                  LabelServer->sizeHint().width() + 20, ButtonSuchen->sizeHint().width() + 20});
    // The screen limit comes last and so wins over the widths the contents ask for.
    Breite = std::min(Breite, Raum.width());
    int KnoepfeHoehe = KnopfZeilenHoehe(Knoepfe, Breite, KnopfBreite);
    QSize Inhalt = Anordnen(Breite);
    // Too tall for the screen: the fields are arranged again, narrower, to leave room for the
    // scroll bar. The dialog keeps its width, so the height of the button rows still holds.
    if (Inhalt.height() + KnoepfeHoehe + 10 > Raum.height())
        Inhalt = Anordnen(Rolle->BreiteMitRollbalken(Breite));
    // With 600 pixels of room and 40 for the buttons, the scroll area ends at 550 at the latest,
    // and the dialog is then exactly 600 high.
    const int KnopfOben = std::min(Inhalt.height(), Raum.height() - KnoepfeHoehe - 10);
    Rolle->Einpassen(QRect(0, 0, Breite, KnopfOben), Inhalt);
    setFixedSize(Breite, KnopfOben + KnoepfeHoehe + 10);
    KnopfZeilenSetzen(Knoepfe, Breite, KnopfBreite, KnopfOben);
    FensterEinrichten();
}

void TKontoForm::FensterEinrichten() {
    DialogPlatzieren(this);
}
