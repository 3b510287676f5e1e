// The details command: every field of the marked entries as text in the details viewer.

#include "Haupt.h"
#include "ReAnsicht.h"
#include "ResConst.h"
#include "Utils.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>

namespace {

const QString ZeilenEnde = QStringLiteral("\r\n");

constexpr std::size_t InfosNr = FeldAnzahl - 1;

bool Sichtbar(QChar AZeichen) {
    return AZeichen > u' ';
}

// The notes with every line after the first indented by two blanks beneath "Infos: ". Only a
// CR LF pair starts a new line; a lone CR or LF stays as it is.
void EingerueckteInfosAnhaengen(QString &AText, const QString &AInfos) {
    const QString Einzug = ZeilenEnde + QStringLiteral("  ");
    const QStringView Infos(AInfos);
    qsizetype Von = 0;
    qsizetype Bis = Infos.indexOf(ZeilenEnde);
    while (Bis >= 0) {
        AText.append(Infos.sliced(Von, Bis - Von)).append(Einzug);
        Von = Bis + ZeilenEnde.size();
        Bis = Infos.indexOf(ZeilenEnde, Von);
    }
    AText.append(Infos.sliced(Von));
}

} // namespace

QString THauptfenster::GetDetailsText() const {
    const bool NamenS = DetailNamenS();
    const bool UeberschriftenS = MarkierteAnzahl() > 1;
    // One growing string: the text of ten thousand entries is built in one pass.
    QString Text;
    int Nr = 0;
    const auto Zeile = [&](std::size_t AFeld, const QString &AWert) {
        if (NamenS)
            Text.append(FeldNamen[AFeld]).append(QStringLiteral(": "));
        if (AFeld == InfosNr)
            EingerueckteInfosAnhaengen(Text, AWert);
        else
            Text.append(AWert);
        Text.append(ZeilenEnde);
    };
    for (const auto &[Erste, Letzte] : MarkierteBereiche()) {
        for (int i = Erste; i <= Letzte && i < Daten.Count(); ++i) {
            ++Nr;
            if (UeberschriftenS)
                Text.append(Gruppiert(Nr))
                    .append(QStringLiteral(". markierter Eintrag:"))
                    .append(ZeilenEnde);
            const auto Werte = Felder(Daten.Liste[i]);
            for (std::size_t Feld = 0; Feld < InfosNr; ++Feld)
                if (!Werte[Feld]->isEmpty())
                    Zeile(Feld, *Werte[Feld]);
            // Notes of blanks and line ends alone are left out; others are written untrimmed.
            const QString &Infos = *Werte[InfosNr];
            if (std::any_of(Infos.cbegin(), Infos.cend(), Sichtbar))
                Zeile(InfosNr, Infos);
            Text.append(ZeilenEnde);
        }
    }
    const auto Ende = std::find_if(Text.crbegin(), Text.crend(), Sichtbar);
    Text.truncate(Text.crend() - Ende);
    return Text.append(ZeilenEnde);
}

void THauptfenster::DetailsKnopfClick() {
    EintragsListe->setFocus();
    const int Anzahl = MarkierteAnzahl();
    if (Anzahl == 0)
        return;
    ReAnsichtForm->setWindowTitle(
        Anzahl == 1
            ? QStringLiteral("Details des markierten Eintrags")
            : QStringLiteral("Details aller %1 markierten Einträge").arg(Gruppiert(Anzahl)));
    ReAnsichtForm->SchriftartZuweisen(GlobalFont, GlobalFontFarbe, GlobalHintergrundFarbe);
    ReAnsichtForm->DetailsText->setPlainText(GetDetailsText());
    // The viewer works on its own copy of the text: nothing comes back from it.
    ReAnsichtForm->exec();
}

void THauptfenster::MenuAktDetailsClick() {
    DetailsKnopfClick();
}

void THauptfenster::keyPressEvent(QKeyEvent *AEvent) {
    const bool EnterS = AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter;
    const bool OhneUmschaltS = (AEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (EnterS && OhneUmschaltS && DetailsKnopf->isEnabled()) {
        DetailsKnopf->click();
        return;
    }
    QMainWindow::keyPressEvent(AEvent);
}
