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
    Rolle = new TRollBereich(this);
    QWidget *Inhalt = Rolle->Inhalt();
    const auto Feld = [Inhalt](QLabel *&ALabel, QLineEdit *&AEdit) {
        ALabel = new QLabel(Inhalt);
        AEdit = new QLineEdit(Inhalt);
        ALabel->setBuddy(AEdit);
    };
    Feld(ServerLabel, ServerEdit);
    Feld(BenutzerLabel, BenutzerEdit);
    Feld(PasswortLabel, PasswortEdit);
    PasswortEdit->setEchoMode(QLineEdit::Password);
    SuchenKnopf = new QPushButton(Inhalt);
    SuchenKnopf->setAutoDefault(false);
    AdressbuchLabel = new QLabel(Inhalt);
    AdressbuchAuswahl = new QComboBox(Inhalt);
    AdressbuchLabel->setBuddy(AdressbuchAuswahl);
    OkKnopf = new QPushButton(this);
    OkKnopf->setDefault(true);
    AbbrechenKnopf = new QPushButton(this);
    setTabOrder(ServerEdit, BenutzerEdit);
    setTabOrder(BenutzerEdit, PasswortEdit);
    setTabOrder(PasswortEdit, SuchenKnopf);
    setTabOrder(SuchenKnopf, AdressbuchAuswahl);
    setTabOrder(AdressbuchAuswahl, OkKnopf);
    setTabOrder(OkKnopf, AbbrechenKnopf);
    connect(OkKnopf, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbbrechenKnopf, &QPushButton::clicked, this, &QDialog::reject);
    connect(SuchenKnopf, &QPushButton::clicked, this, &TKontoForm::SuchenKnopfClick);
    for (QLineEdit *Edit : {ServerEdit, BenutzerEdit, PasswortEdit})
        connect(Edit, &QLineEdit::textChanged, this, &TKontoForm::OkEinschalten);
    connect(AdressbuchAuswahl, &QComboBox::currentIndexChanged, this, &TKontoForm::OkEinschalten);
    CaptionZuweisen();
    OkEinschalten();
}

void TKontoForm::CaptionZuweisen() {
    setWindowTitle(QStringLiteral("Adressbuch auf dem Server"));
    ServerLabel->setText(QStringLiteral("&Server (z. B. posteo.de):"));
    BenutzerLabel->setText(QStringLiteral("&Benutzername:"));
    PasswortLabel->setText(QStringLiteral("&Passwort:"));
    SuchenKnopf->setText(QStringLiteral("Adressbücher s&uchen"));
    AdressbuchLabel->setText(QStringLiteral("&Adressbuch:"));
    OkKnopf->setText(QStringLiteral("OK"));
    AbbrechenKnopf->setText(QStringLiteral("Abbrechen"));
}

void TKontoForm::SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                                    const QColor &AHintergrund) {
    SchriftUndFarbeZuweisen(this, AFont, ATextFarbe, AHintergrund);
    SchalterEinrichten();
}

void TKontoForm::showEvent(QShowEvent *AEvent) {
    QDialog::showEvent(AEvent);
    if (!AEvent->spontaneous())
        SchalterEinrichten();
}

void TKontoForm::Setzen(const TDavKonto &AKonto, const QUrl &AAdressbuch) {
    ServerEdit->setText(AKonto.Server.isEmpty() ? QString() : AKonto.Server.toString());
    BenutzerEdit->setText(AKonto.Benutzer);
    PasswortEdit->setText(AKonto.Passwort);
    AdressbuecherZeigen(AAdressbuch.isEmpty() ? QList<TAdressbuch>()
                                              : QList<TAdressbuch>{{AAdressbuch, {}}});
}

TDavKonto TKontoForm::Konto() const {
    return {ServerAdresse(ServerEdit->text()), BenutzerEdit->text().trimmed(),
            PasswortEdit->text()};
}

QUrl TKontoForm::Adressbuch() const {
    return AdressbuchAuswahl->currentData().toUrl();
}

void TKontoForm::AdressbuecherZeigen(const QList<TAdressbuch> &AListe) {
    AdressbuchAuswahl->clear();
    for (const TAdressbuch &A : AListe)
        AdressbuchAuswahl->addItem(A.Name.isEmpty() ? A.Adresse.path()
                                                    : A.Name + QStringLiteral(" (") +
                                                          A.Adresse.path() + QLatin1Char(')'),
                                   A.Adresse);
    OkEinschalten();
}

void TKontoForm::SuchenKnopfClick() {
    if (!Suchen)
        return;
    const TAdressbuchSuche Ergebnis = Suchen(Konto());
    if (!Ergebnis.Fehler.isEmpty()) {
        Plattform().Meldung(this, TMeldungsArt::Fehler, Ergebnis.Fehler, TKnopf::Ok);
        SuchenKnopf->setFocus();
        return;
    }
    AdressbuecherZeigen(Ergebnis.Adressbuecher);
    AdressbuchAuswahl->setFocus();
}

void TKontoForm::OkEinschalten() {
    const bool Voll = !ServerEdit->text().trimmed().isEmpty() &&
                      !BenutzerEdit->text().trimmed().isEmpty() && !PasswortEdit->text().isEmpty();
    SuchenKnopf->setEnabled(Voll);
    OkKnopf->setEnabled(Voll && AdressbuchAuswahl->currentIndex() >= 0);
}

void TKontoForm::SchalterEinrichten() {
    const QList<QPushButton *> Knoepfe = {OkKnopf, AbbrechenKnopf};
    for (QPushButton *Knopf : Knoepfe)
        Knopf->resize(Knopf->width(), GetControlHeight(Knopf->font(), Knopf));
    const QSize Raum = Arbeitsflaeche(this);
    const auto Anordnen = [&](int ABreite) {
        const int Breite = ABreite - 20;
        int Oben = 10;
        const auto Setzen = [&](QWidget *AControl, int AAbstand) {
            AControl->setGeometry(10, Oben, Breite, GetControlHeight(AControl->font(), AControl));
            Oben += AControl->height() + AAbstand;
        };
        for (auto [Label, Edit] : {std::pair<QLabel *, QWidget *>{ServerLabel, ServerEdit},
                                   {BenutzerLabel, BenutzerEdit},
                                   {PasswortLabel, PasswortEdit}}) {
            Setzen(Label, 0);
            Setzen(Edit, 10);
        }
        SuchenKnopf->setGeometry(
            10, Oben, std::min(Breite, std::max(SuchenKnopf->sizeHint().width(), KnopfBreite)),
            GetControlHeight(SuchenKnopf->font(), SuchenKnopf));
        Oben += SuchenKnopf->height() + 10;
        Setzen(AdressbuchLabel, 0);
        Setzen(AdressbuchAuswahl, 10);
        return QSize(ABreite, Oben);
    };
    int Breite =
        std::max({FeldZeichen * ServerEdit->fontMetrics().averageCharWidth() + 20,
                  ServerLabel->sizeHint().width() + 20, SuchenKnopf->sizeHint().width() + 20});
    Breite = std::min(Breite, Raum.width());
    int KnoepfeHoehe = KnopfZeilenHoehe(Knoepfe, Breite, KnopfBreite);
    QSize Inhalt = Anordnen(Breite);
    if (Inhalt.height() + KnoepfeHoehe + 10 > Raum.height())
        Inhalt = Anordnen(Rolle->BreiteMitRollbalken(Breite));
    const int KnopfOben = std::min(Inhalt.height(), Raum.height() - KnoepfeHoehe - 10);
    Rolle->Einpassen(QRect(0, 0, Breite, KnopfOben), Inhalt);
    setFixedSize(Breite, KnopfOben + KnoepfeHoehe + 10);
    KnopfZeilenSetzen(Knoepfe, Breite, KnopfBreite, KnopfOben);
    FensterEinrichten();
}

void TKontoForm::FensterEinrichten() {
    DialogPlatzieren(this);
}
