#include "NeuFixture.h"
#include "ModalerDialog.h"

#include "ScreenReaderFront.h"

#include <QFont>
#include <QTest>
#include <QTimer>

TDatenRec TNeuTestBasis::Eintrag(const QString &AVorname, const QString &ANachname,
                                 const QString &AInfos) {
    TDatenRec R;
    R.Vorname = AVorname;
    R.Nachname = ANachname;
    R.Infos = AInfos;
    return R;
}

std::array<TTextFeld *, FeldAnzahl> TNeuTestBasis::Felder() const {
    return {F->VornameEdit, F->NachnameEdit, F->StrasseEdit,  F->OrtEdit,  F->LandEdit,
            F->TelefonEdit, F->EmailEdit,    F->InternetEdit, F->InfosEdit};
}

bool TNeuTestBasis::Zeigen() {
    F->show();
    F->activateWindow();
    return QTest::qWaitForWindowActive(F.get());
}

int TNeuTestBasis::Modal(const std::function<void()> &AAktion) {
    return ModalAusfuehren(*F, AAktion);
}

QStringList TNeuTestBasis::Gesprochen() {
    QStringList Texte;
    // The prefix is 15 characters long with its final blank, so mid(15) leaves just the spoken
    // text.
    for (const QString &Zeile : FSprecher->Neu())
        if (Zeile.startsWith(QLatin1String("NVDA speakText ")))
            Texte << Zeile.mid(15);
    return Texte;
}

void TNeuTestBasis::init() {
    auto Skript = std::make_unique<TSkriptPlattform>();
    P = Skript.get();
    // From here P only observes; the installed platform is owned elsewhere until cleanup() swaps
    // the old one back.
    FAltePlattform = SetPlattform(std::move(Skript));
    FSprecher = std::make_unique<TFakePlatform>();
    FSprecher->Fenster = {NvdaFenster};
    GlobalScreenReaderFront = std::make_unique<TScreenReaderFront>(*FSprecher);
    GlobalScreenReaderFront->Load();
    F = std::make_unique<TNeuForm>();
    F->SchriftartZuweisen(QFont(QStringLiteral("DejaVu Sans"), 12), Qt::black, Qt::white);
}

void TNeuTestBasis::cleanup() {
    F.reset();
    // The front was built on *FSprecher, so it has to go first.
    GlobalScreenReaderFront.reset();
    FSprecher.reset();
    SetPlattform(std::move(FAltePlattform));
    P = nullptr;
}
