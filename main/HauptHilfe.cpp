// The help menu: the keyboard commands, program information, home page, mail to the programmer,
// donations, the hand-off to the updater and the change history.

#include "Adressen.h"
#include "Aenderungen.h"
#include "AnsiCodec.h"
#include "DateiSchreiber.h"
#include "Haupt.h"
#include "Meldungen.h"
#include "Neu.h"
#include "Plattform.h"
#include "ReAnsicht.h"
#include "ResConst.h"
#include "Tastenhilfe.h"
#include "Utils.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace {

// The five lines by which the updater finds this program again, in the ANSI code page.
QByteArray UpdateDateiInhalt(const QString &ACaption, const QFont &AFont) {
    const QStringList Zeilen = {
        ProgrammTitel,
        ACaption,
        QDir::toNativeSeparators(QCoreApplication::applicationFilePath()),
        QStringLiteral("Zettelwerk"),
        QStringLiteral("%1 %2").arg(AFont.pointSize()).arg(AFont.family()),
    };
    QByteArray Inhalt;
    for (const QString &Zeile : Zeilen)
        Inhalt.append(ZuAnsi(Zeile)).append("\r\n");
    return Inhalt;
}

} // namespace

void THauptfenster::MenuHilfeClick() {
    MenuHilfeHistory->setEnabled(QFileInfo(ProgrammOrdner + HistoryName).isFile());
    MenuHilfeUpdate->setVisible(QFileInfo(ProgrammOrdner + UpdaterName).isFile());
}

// The page is made anew at every opening from the menus as they are; a second request brings the
// open window to the front.
void THauptfenster::MenuHilfeTastenClick() {
    // F1 reaches the page without the help menu opening: its items must show what exists first.
    MenuHilfeClick();
    QList<const QMenu *> Menuleiste;
    for (const QAction *Menu : menuBar()->actions())
        if (Menu->menu())
            Menuleiste << Menu->menu();
    const QString Text = Tastenhilfe({Menuleiste, NeuForm->FeldMenue, ReAnsichtForm->TextMenue});
    if (!TastenhilfeForm)
        TastenhilfeForm = new TAenderungenForm(this);
    TastenhilfeForm->TextZeigen(QStringLiteral("Tastaturbefehle - Zettelwerk"),
                                QStringLiteral("Tastaturbefehle"), Text);
    TastenhilfeForm->SchriftartZuweisen(GlobalFont, GlobalFontFarbe, GlobalHintergrundFarbe);
    TastenhilfeForm->show();
    ActivateWindow(TastenhilfeForm);
}

void THauptfenster::MenuHilfeInfoClick() {
    Information(this, ProgrammTitel +
                          QStringLiteral("\r\nEin Programm zur Verwaltung von "
                                         "Adressen.\r\n") +
                          HerstellerZeilen);
}

void THauptfenster::MenuHilfeHomepageClick() {
    AdresseOeffnen(QUrl(ProgrammHomepage), ProgrammHomepage);
}

void THauptfenster::MenuHilfeMailClick() {
    AdresseOeffnen(MailLink(ProgrammiererMail, ProgrammTitel), ProgrammiererMail);
}

void THauptfenster::MenuHilfeSpendenClick() {
    AdresseOeffnen(QUrl(SpendenSeite), SpendenSeite);
}

void THauptfenster::MenuHilfeUpdateClick() {
    const QString Pfad = GetTempDir() + UpdateDateiName;
    const QByteArray Inhalt = UpdateDateiInhalt(windowTitle(), GlobalFont);
    // A read-only file left from an earlier run is replaced all the same.
    SchreibschutzAufheben(Pfad);
    if (!SchreibeDatei(Pfad, Inhalt)) {
        Fehler(this, MitPfad("Es ist ein Fehler beim Aktualisieren aufgetreten!\r\nDie Datei "
                             "\"%1\" konnte nicht gespeichert werden.",
                             Pfad));
        return;
    }
    Plattform().ProgrammStarten(ProgrammOrdner + UpdaterName, {UpdateDateiName});
}

// The change history opens once: a second request brings the open window to the front. A file
// that cannot be read opens nothing.
void THauptfenster::MenuHilfeHistoryClick() {
    const QString Pfad = ProgrammOrdner + HistoryName;
    if (AenderungenForm && AenderungenForm->Filename() == Pfad) {
        ActivateWindow(AenderungenForm);
        return;
    }
    auto *Form = new TAenderungenForm(this);
    if (!Form->Laden(Pfad)) {
        delete Form;
        return;
    }
    Form->SchriftartZuweisen(GlobalFont, GlobalFontFarbe, GlobalHintergrundFarbe);
    Form->show();
    ActivateWindow(Form);
    AenderungenForm = Form;
}
