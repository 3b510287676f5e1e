// Starts Zettelwerk once per user: a second start only brings the running program to the front.

#include "EinzelInstanz.h"
#include "Haupt.h"
#include "ResConst.h"

#include <QApplication>
#include <QFileInfo>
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

    // A book named on the command line (the file manager's double click) opens instead of the
    // last one; the running program opens it if there is one.
    QString Buch;
    for (const QString &Argument : App.arguments().mid(1))
        if (!Argument.startsWith(QLatin1Char('-')) && Buch.isEmpty())
            Buch = QFileInfo(Argument).absoluteFilePath();

    TEinzelInstanz Instanz(ProgrammTitel);
    // A running program comes to the front; a lock that no program answers for is left over.
    const auto Weitergeben = [&Instanz, &Buch] {
        return Buch.isEmpty() ? Instanz.Senden(MsgActivateRequest) : Instanz.SendeOeffnen(Buch);
    };
    if (!Instanz.LockNehmen() && (Weitergeben() || !Instanz.LockUebernehmen()))
        return 0;
    DeutscheUebersetzung(App);

    THauptfenster Fenster;
    Fenster.StartDatei = Buch;
    QObject::connect(&Instanz, &TEinzelInstanz::Anfrage, &Fenster, &THauptfenster::Anfrage);
    QObject::connect(&Instanz, &TEinzelInstanz::OeffnenAnfrage, &Fenster,
                     &THauptfenster::OeffnenAnfrage);
    Instanz.Lauschen();
    Fenster.show();
    const int Ergebnis = App.exec();
    return Ergebnis;
}
