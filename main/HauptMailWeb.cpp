// The e-mail and web submenus: every address of the focused entry, each handed to the desktop,
// and a message when the desktop has no program for an address.

#include "Adressen.h"
#include "Haupt.h"
#include "Meldungen.h"
#include "Plattform.h"

#include <QMenu>
#include <QTreeView>

QString THauptfenster::AktuellesFeld(QString TDatenRec::*AFeld) const {
    const int Nr = ItemIndex();
    return Nr >= 0 && Nr < Daten.Count() ? Daten.Liste[Nr].*AFeld : QString();
}

void THauptfenster::UntermenuErzeugen(QMenu *AMenu, const QString &AText, const QString &AName,
                                      void (THauptfenster::*AKlick)(const QAction *)) {
    AMenu->clear(); // deletes the items, which the menu owns
    const QStringList Liste = Adressen(AText);
    AMenu->menuAction()->setEnabled(!Liste.isEmpty());
    for (int n = 1; n <= Liste.size(); ++n) {
        // Only the number is an accelerator: an "&" in the address is shown as written.
        QString Kopie = Liste[n - 1];
        QAction *Item = AMenu->addAction(
            QStringLiteral("&%1 %2").arg(n).arg(Kopie.replace(u'&', QStringLiteral("&&"))));
        Item->setObjectName(AName);
        Item->setData(n);
        connect(Item, &QAction::triggered, this, [this, Item, AKlick] { (this->*AKlick)(Item); });
    }
}

void THauptfenster::UntermenuMailErzeugen(bool MenuS) {
    UntermenuErzeugen(MenuS ? MenuAktMenuMail : PuMenuMail, AktuellesFeld(&TDatenRec::Mail),
                      QStringLiteral("tmenumail"), &THauptfenster::MailItemClick);
}

void THauptfenster::UntermenuWebErzeugen(bool MenuS) {
    UntermenuErzeugen(MenuS ? MenuAktMenuWeb : PuMenuWeb, AktuellesFeld(&TDatenRec::Web),
                      QStringLiteral("tmenuweb"), &THauptfenster::WebItemClick);
}

void THauptfenster::AdresseOeffnen(const QUrl &ALink, const QString &AAdresse) {
    if (!Plattform().ShellOeffnen(ALink))
        Fehler(
            this,
            QStringLiteral("Für die Adresse \"%1\" wurde kein Programm gefunden.").arg(AAdresse));
}

void THauptfenster::MailItemClick(const QAction *ASender) {
    EintragsListe->setFocus();
    const QString Adresse =
        Adressen(AktuellesFeld(&TDatenRec::Mail)).value(ASender->data().toInt() - 1);
    AdresseOeffnen(MailLink(Adresse), Adresse);
}

// An address that is no web address is not handed on: nothing of an entry may run a program or
// open a local file.
void THauptfenster::WebItemClick(const QAction *ASender) {
    EintragsListe->setFocus();
    const QString Adresse =
        Adressen(AktuellesFeld(&TDatenRec::Web)).value(ASender->data().toInt() - 1);
    if (const std::optional<QUrl> Link = WebLink(Adresse))
        AdresseOeffnen(*Link, Adresse);
}
