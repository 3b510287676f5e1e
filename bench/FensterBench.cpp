// Times the main window on generated books, offscreen: opening a book (read, sort, refill),
// sorting again by another column, one tick of the status line, and the details text of all
// entries, built and put into the viewer. Prints one Markdown table.
//
//   zw_bench_fenster [--sizes 100000,1000000] [--runs N]

#include "BuchGenerator.h"
#include "Haupt.h"
#include "Messung.h"
#include "Plattform.h"
#include "ReAnsicht.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

// Answers every question with "Nein", so that no run waits for a person.
class TStummePlattform : public TPlattform {
public:
    // Where "Nein" is not among the buttons offered, the answer is Ok.
    TKnopf Meldung(QWidget *, TMeldungsArt, const QString &, TKnoepfe AKnoepfe) override {
        return AKnoepfe.testFlag(TKnopf::Nein) ? TKnopf::Nein : TKnopf::Ok;
    }
    // No value means that nothing was chosen, so no run gets a file from a dialog.
    std::optional<TDateiWahl> DateiDialog(QWidget *, const TDateiDialog &) override {
        return std::nullopt;
    }
    std::optional<TSchriftWahl> SchriftDialog(QWidget *, const TSchriftWahl &) override {
        return std::nullopt;
    }
    // Nothing outside the benchmark is opened or started, and the caller is told that it did not
    // happen.
    bool ShellOeffnen(const QUrl &) override { return false; }
    bool ProgrammStarten(const QString &, const QStringList &) override { return false; }
};

// Measures one window through a fixed sequence, each step resting on the one before: the book must
// be open before it is sorted, the rows marked before the status line and the details are timed,
// and the details built before the viewer gets them.
void MissFenster(int AAnzahl, int ALaeufe, const QTemporaryDir &AOrdner, TTabelle &ATabelle) {
    std::fprintf(stderr, "%s entries ...\n", qPrintable(Tausender(AAnzahl)));
    const QString Datei = AOrdner.filePath(QStringLiteral("fenster.zwd"));
    Pruefe(ErzeugeBuch(AAnzahl, 1224).SaveToFile(Datei, false), "save the book");

    THauptfenster Fenster;
    Fenster.show();
    // Handles the events that showing the window has queued, so that they do not fall into the
    // first timed run.
    QApplication::processEvents();
    ATabelle.Eintragen(QStringLiteral("Open a book (read, sort, refill)"), AAnzahl,
                       Zelle(MedianZeit(ALaeufe, [&] {
                           // The same file is opened in each run; from the second run on it
                           // replaces the book already open.
                           return Stoppe([&] { Pruefe(Fenster.Oeffne(Datei), "open"); });
                       })));
    Pruefe(Fenster.Daten.Count() == AAnzahl, "all entries shown");
    int Spalte = 0;
    ATabelle.Eintragen(QStringLiteral("Sort by another column"), AAnzahl,
                       Zelle(MedianZeit(ALaeufe, [&] {
                           // Moves on before each run, outside the timed part, so that a run does
                           // not repeat the column of the run before. The first run takes column
                           // 1, and after the last column it starts again at 0.
                           Spalte = (Spalte + 1) % int(SortNrAnzahl);
                           return Stoppe([&] { Fenster.SetSortNr(TSortNr(Spalte)); });
                       })));
    // Both the status line tick and the details text are measured for this selection.
    Fenster.EintragsListe->selectAll();
    ATabelle.Eintragen(
        QStringLiteral("Status line tick (all rows marked)"), AAnzahl,
        Zelle(MedianZeit(ALaeufe, [&] { return Stoppe([&] { Fenster.StatusTimerTimeout(); }); })));
    // Keeps the text of the last run, which the viewer measurement below then puts in.
    QString Details;
    ATabelle.Eintragen(QStringLiteral("Details text (all rows marked)"), AAnzahl,
                       Zelle(MedianZeit(ALaeufe, [&] {
                           return Stoppe([&] { Details = Fenster.GetDetailsText(); });
                       })));
    ATabelle.Eintragen(
        QStringLiteral("Details text into the viewer"), AAnzahl, Zelle(MedianZeit(ALaeufe, [&] {
            return Stoppe([&] { Fenster.ReAnsichtForm->DetailsText->setPlainText(Details); });
        })));
    // Gives SaveDaten the content of Daten before the window is destroyed at the end of this
    // function.
    Fenster.SaveDaten.Assign(Fenster.Daten);
}

} // namespace

int main(int argc, char *argv[]) {
    // QStandardPaths then names test folders in place of the user's own. It has to be set before
    // anything asks for a path.
    QStandardPaths::setTestModeEnabled(true);
    QApplication App(argc, argv);
    QCommandLineParser Parser;
    const QCommandLineOption Groessen(QStringLiteral("sizes"), QStringLiteral("Book sizes."),
                                      QStringLiteral("list"), QStringLiteral("100000,1000000"));
    const QCommandLineOption Laeufe(QStringLiteral("runs"), QStringLiteral("Runs per figure."),
                                    QStringLiteral("n"), QStringLiteral("5"));
    Parser.addOptions({Groessen, Laeufe});
    Parser.process(App);
    // Installed before the first window is built, so that no question from it can reach a real
    // dialog.
    SetPlattform(std::make_unique<TStummePlattform>());

    QTemporaryDir Ordner;
    Pruefe(Ordner.isValid(), "temporary folder");
    TTabelle Tabelle;
    std::vector<int> Liste;
    for (const QString &Groesse : Parser.value(Groessen).split(u',')) {
        Liste.push_back(Groesse.toInt());
        // Each size gets a window of its own, gone before the next book is generated.
        MissFenster(Liste.back(), Parser.value(Laeufe).toInt(), Ordner, Tabelle);
    }
    Tabelle.Ausgeben(Liste);
    return 0;
}
