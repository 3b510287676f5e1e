// Starts Zettelwerk once per user: a second start only brings the running program to the front.

#include "EinzelInstanz.h"
#include "Haupt.h"
#include "ResConst.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Qt's own dialogs and buttons speak German.
void DeutscheUebersetzung(QApplication &AApp) {
    auto *Uebersetzer = new QTranslator(&AApp);
    if (Uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        AApp.installTranslator(Uebersetzer);
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication App(argc, argv);
    App.setApplicationName(QStringLiteral("zettelwerk"));
    App.setOrganizationName(QStringLiteral("Zettelwerk"));
    // Desktops match the windows to the installed desktop entry and its icon by this name.
    App.setDesktopFileName(QStringLiteral("de.zettelwerk.Zettelwerk"));
    App.setWindowIcon(QIcon::fromTheme(QStringLiteral("de.zettelwerk.Zettelwerk")));

    TEinzelInstanz Instanz(ProgrammTitel);
    // A running program comes to the front; a lock that no program answers for is left over.
    if (!Instanz.LockNehmen() && (Instanz.Senden(MsgActivateRequest) || !Instanz.LockUebernehmen()))
        return 0;
    DeutscheUebersetzung(App);

    TForm1 Fenster;
    QObject::connect(&Instanz, &TEinzelInstanz::Anfrage, &Fenster, &TForm1::Anfrage);
    Instanz.Lauschen();
    Fenster.show();
    const int Ergebnis = App.exec();
    return Ergebnis;
}
