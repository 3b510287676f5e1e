// Times the operations of the address data on generated books and prints one Markdown table:
// a row per operation, a column per book size, each figure the median of several runs.
//
//   zw_bench_daten [--sizes 10000,100000,1000000] [--literal-sizes 2000,5000] [--runs N]
//
// Progress goes to stderr, the table to stdout.

#include "BuchGenerator.h"
#include "CsvAdressen.h"
#include "DateiSchreiber.h"
#include "DatenC.h"
#include "FremdImport.h"
#include "Literal.h"
#include "Messung.h"
#include "ResConst.h"
#include "VCard.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <random>
#include <vector>

namespace {

// Fixed, so that repeated benchmarks measure the same books; it also seeds the shuffle in
// MissBuch.
constexpr quint32 Seed = 1124;
constexpr int GrosseLaeufe = 3; // from GrossesBuch entries on
constexpr int GrossesBuch = 1'000'000;
constexpr int SchnelleLaeufe = 5; // every other figure
constexpr int LiteralLaeufe = 1;  // the literal sort takes seconds; one run is steady enough
// Used for the descending sort in MissBuch and for both sorts in VergleicheMitLiteral.
const TSortNr VergleichsSpalte = snNachname;

// A copy with a list of its own, so that no run pays for detaching a shared list.
TDaten EigeneKopie(const TDaten &ADaten) {
    TDaten Kopie(ADaten);
    Kopie.Liste.detach();
    return Kopie;
}

// Reads the file the way cat does, for the speed of the disk cache alone.
void LiesRoh(const QString &ADatei) {
    QFile Datei(ADatei);
    // Unbuffered leaves out QFile's own buffer, so that its copying is not part of the figure.
    Pruefe(Datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered), "open for plain read");
    // The block is left uninitialized because read fills it before anything could look at it.
    QByteArray Block(128 * 1024, Qt::Uninitialized);
    // The bytes are dropped. read returns 0 at the end and -1 on an error, and both end the loop.
    while (Datei.read(Block.data(), Block.size()) > 0) {
    }
}

// The book as a file of one group per entry, which the reader accepts as well as one group.
void SchreibeEinzelgruppen(const TDaten &ABuch, const QString &ADatei) {
    // The whole file is put together in memory and written in one go: a marker, the name from
    // AbName, then for each entry a group count of 1 and its fields.
    QByteArray Inhalt;
    auto Text = [&](const QString &AText) {
        // Latin-1 takes one byte per character, so the length written below counts bytes and
        // characters alike. Characters outside Latin-1 would be lost here; the word lists of the
        // generator have none.
        const QByteArray Bytes = AText.toLatin1();
        // The length goes first in two bytes, high byte before low: 300 bytes give 01 2C. Two
        // bytes hold at most 65535.
        Inhalt.append(char(Bytes.size() >> 8)).append(char(Bytes.size() & 0xFF)).append(Bytes);
    };
    Text(QStringLiteral("ZWV01"));
    Text(ABuch.AbName);
    for (const TDatenRec &R : ABuch.Liste) {
        // The count 1 as four bytes, low byte first. The explicit length 4 is needed because the
        // text contains zero bytes, at the first of which append would otherwise stop.
        Inhalt.append("\x01\0\0\0", 4);
        for (const QString *Feld : Felder(R))
            Text(*Feld);
    }
    QFile Datei(ADatei);
    Pruefe(Datei.open(QIODevice::WriteOnly) && Datei.write(Inhalt) == Inhalt.size(),
           "write one group per entry");
}

// The text is also the key of the row in TTabelle: the same column and direction lead to the same
// row, whichever function fills it.
QString SortZeile(TSortNr ASpalte, bool AufS) {
    return QStringLiteral("Sort by %1, %2")
        .arg(SpaltenTitel[ASpalte],
             AufS ? QStringLiteral("ascending") : QStringLiteral("descending"));
}

// Export to vCard and CSV (written and flushed as a save is) and the import of that file, which
// must give the book back.
void MissAustausch(const TDaten &ABuch, int AAnzahl, int ALaeufe, const QTemporaryDir &AOrdner,
                   TTabelle &ATabelle) {
    // The name serves as row title and as file extension, and ImportArt is later given the path
    // that ends in it.
    const std::array<std::pair<QString, std::function<QByteArray(const TDaten &)>>, 2> Arten = {
        {{QStringLiteral("vCard"), SchreibeVCard}, {QStringLiteral("CSV"), SchreibeCsv}}};
    for (const auto &[Name, Schreibe] : Arten) {
        const QString Datei = AOrdner.filePath(QStringLiteral("Buch.") + Name);
        ATabelle.Eintragen(
            Name + QStringLiteral(" export"), AAnzahl, Zelle(MedianZeit(ALaeufe, [&] {
                // Building the bytes and writing them are both inside the timed part, since
                // Schreibe runs as an argument of SchreibeDatei.
                return Stoppe([&] { Pruefe(SchreibeDatei(Datei, Schreibe(ABuch)), "export"); });
            })));
        // Has to follow the export, which creates the file. A megabyte is 1e6 bytes here: 2 340
        // 000 bytes show as "2.3 MB".
        ATabelle.Eintragen(QStringLiteral("Size of the ") + Name + QStringLiteral(" file"), AAnzahl,
                           QString::number(QFileInfo(Datei).size() / 1e6, 'f', 1) +
                               QStringLiteral(" MB"));
        // Determined once, outside the timing, so the import figure covers ImportiereFremd alone.
        const TImportArt Art = ImportArt(Datei);
        ATabelle.Eintragen(
            Name + QStringLiteral(" import"), AAnzahl, Zelle(MedianZeit(ALaeufe, [&] {
                // A fresh result for each run, declared outside the timed part, so that neither
                // the comparison nor the release of the entries counts. The lists are compared
                // with ==, so the order of the entries must survive as well.
                TImportErgebnis Ergebnis;
                const TZeit Zeit = Stoppe([&] { Ergebnis = ImportiereFremd(Datei, Art); });
                Pruefe(Ergebnis.Daten.Liste == ABuch.Liste,
                       "the import gives the exported book back");
                return Zeit;
            })));
    }
}

// Runs the operations on one generated book that stays const and is the reference for the checks.
// The order matters: the save creates the file that the load, the plain read and the size need.
// The file names are the same for every book size, so a later size overwrites the files of the one
// before.
void MissBuch(int AAnzahl, int ALaeufe, const QTemporaryDir &AOrdner, TTabelle &ATabelle) {
    std::fprintf(stderr, "%s entries ...\n", qPrintable(Tausender(AAnzahl)));
    const TDaten Buch = ErzeugeBuch(AAnzahl, Seed);
    const QString Datei = AOrdner.filePath(QStringLiteral("Buch.zwd"));
    const QString Export = AOrdner.filePath(QStringLiteral("Buch.txt"));
    // Binds size, number of runs and table, so that a measurement needs just its row title and one
    // run. ALauf prepares its input itself and returns the time of its Stoppe part.
    auto Miss = [&](const QString &AZeile, const std::function<TZeit()> &ALauf) {
        ATabelle.Eintragen(AZeile, AAnzahl, Zelle(MedianZeit(ALaeufe, ALauf)));
    };

    Miss(QStringLiteral("Save"),
         [&] { return Stoppe([&] { Pruefe(Buch.SaveToFile(Datei, false), "save"); }); });
    // The content is checked once, untimed, before the loads are measured; the timed runs then
    // check just that loading succeeds.
    TDaten Probe;
    Pruefe(Probe.LoadFromFile(Datei, false) && Probe.Ident(Buch), "the saved book loads unchanged");
    Probe.Clear();
    Miss(QStringLiteral("Load"), [&] {
        // Declared outside Stoppe, so that its destruction at the end of the run is not timed.
        TDaten Geladen;
        return Stoppe([&] { Pruefe(Geladen.LoadFromFile(Datei, false), "load"); });
    });
    const QString Gruppen = AOrdner.filePath(QStringLiteral("Gruppen.zwd"));
    SchreibeEinzelgruppen(Buch, Gruppen);
    Miss(QStringLiteral("Load, one group per entry"), [&] {
        TDaten Geladen;
        const TZeit Zeit =
            Stoppe([&] { Pruefe(Geladen.LoadFromFile(Gruppen, false), "load groups"); });
        // Here each run compares the content, after the clock has stopped.
        Pruefe(Geladen.Ident(Buch), "one group per entry loads the book");
        return Zeit;
    });
    Miss(QStringLiteral("Plain read of the saved file (as `cat`)"),
         [&] { return Stoppe([&] { LiesRoh(Datei); }); });
    ATabelle.Eintragen(QStringLiteral("Size of the saved file"), AAnzahl,
                       QString::number(QFileInfo(Datei).size() / 1e6, 'f', 1) +
                           QStringLiteral(" MB"));
    Miss(QStringLiteral("Text export"),
         [&] { return Stoppe([&] { Pruefe(Buch.SaveToFile(Export, true), "text export"); }); });
    MissAustausch(Buch, AAnzahl, ALaeufe, AOrdner, ATabelle);

    for (std::size_t Spalte = 0; Spalte < SortNrAnzahl; ++Spalte) {
        // Capturing Spalte by reference is sound because Miss carries out all runs before the loop
        // moves on.
        Miss(SortZeile(TSortNr(Spalte), true), [&] {
            // Every run sorts a new copy in the generated order. Sorting one copy again would time
            // a list that is already sorted.
            TDaten Kopie = EigeneKopie(Buch);
            return Stoppe([&] { Kopie.Sort(TSortNr(Spalte), true); });
        });
    }
    Miss(SortZeile(VergleichsSpalte, false), [&] {
        TDaten Kopie = EigeneKopie(Buch);
        return Stoppe([&] { Kopie.Sort(VergleichsSpalte, false); });
    });

    TDaten Gemischt = EigeneKopie(Buch);
    // The shuffle has a fixed seed too, so the disorder repeats from run to run. Ident must still
    // say yes, which means that the order of the entries does not count for it.
    std::shuffle(Gemischt.Liste.begin(), Gemischt.Liste.end(), std::mt19937(Seed));
    Miss(QStringLiteral("List identity with a shuffled copy"),
         [&] { return Stoppe([&] { Pruefe(Buch.Ident(Gemischt), "identity"); }); });

    // Integer division rounds down: 5 entries give a half of 2, a single entry an empty one.
    const TDaten Haelfte(Buch.Liste.sliced(0, AAnzahl / 2));
    Miss(QStringLiteral("Merge of half the book into itself"), [&] {
        TDaten Kopie = EigeneKopie(Buch);
        const TZeit Zeit = Stoppe([&] { Kopie.Import(Haelfte); });
        // Each entry of the half is already in the book, so the count must be the same after the
        // merge.
        Pruefe(Kopie.Count() == AAnzahl, "merge adds nothing");
        return Zeit;
    });
}

// The fast sort against the selection it replaces, on the same book; both must agree.
void VergleicheMitLiteral(int AAnzahl, TTabelle &ATabelle) {
    std::fprintf(stderr, "%s entries, literal selection sort ...\n",
                 qPrintable(Tausender(AAnzahl)));
    const TDaten Buch = ErzeugeBuch(AAnzahl, Seed);
    // The runs here come from the constants; the --runs option does not reach this comparison.
    const TZeit Schnell = MedianZeit(SchnelleLaeufe, [&] {
        TDaten Kopie = EigeneKopie(Buch);
        return Stoppe([&] { Kopie.Sort(VergleichsSpalte, true); });
    });
    // Kept outside the run, because the sorted result is needed for the comparison below.
    TDaten Erwartet;
    const TZeit Langsam = MedianZeit(LiteralLaeufe, [&] {
        Erwartet = EigeneKopie(Buch);
        return Stoppe([&] { Literal::Sort(Erwartet, VergleichsSpalte, true); });
    });
    // The timed copies are gone with their runs, so the fast sort is done once more to get a list
    // to compare.
    TDaten Sortiert = EigeneKopie(Buch);
    Sortiert.Sort(VergleichsSpalte, true);
    // Compared entry by entry in order: entries with the same surname must also come out in the
    // same sequence from both sorts.
    Pruefe(Sortiert.Liste == Erwartet.Liste, "fast and literal sort agree");

    // Falls into the row that MissBuch fills for this column. For a size given in both lists, this
    // later figure replaces the earlier one.
    ATabelle.Eintragen(SortZeile(VergleichsSpalte, true), AAnzahl, Zelle(Schnell));
    ATabelle.Eintragen(SortZeile(VergleichsSpalte, true) + QStringLiteral(", literal selection"),
                       AAnzahl, Zelle(Langsam));
    ATabelle.Eintragen(QStringLiteral("Speed-up of the fast sort over the literal one"), AAnzahl,
                       QStringLiteral("× %1 (× %2)")
                           .arg(QString::number(Langsam.WandMs / Schnell.WandMs, 'f', 0),
                                QString::number(Langsam.CpuMs / Schnell.CpuMs, 'f', 0)));
}

std::vector<int> Groessen(const QString &AText) {
    std::vector<int> Liste;
    // Empty parts are skipped, so "2000,,5000" gives two sizes. A text without any size gives an
    // empty list, and the loops over it do nothing.
    for (const QString &Teil : AText.split(u',', Qt::SkipEmptyParts)) {
        bool Ok = false;
        const int Anzahl = Teil.trimmed().toInt(&Ok);
        // toInt also clears Ok for a number too large for int, so such a size ends the program
        // here.
        Pruefe(Ok && Anzahl > 0, "sizes are positive numbers separated by commas");
        Liste.push_back(Anzahl);
    }
    return Liste;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication App(argc, argv);
    QCommandLineParser Parser;
    Parser.setApplicationDescription(
        QStringLiteral("Times load, save, export, sort, identity and merge of generated books."));
    Parser.addHelpOption();
    const QCommandLineOption GroessenOption(
        QStringLiteral("sizes"), QStringLiteral("Book sizes, comma-separated."),
        QStringLiteral("list"), QStringLiteral("10000,100000,1000000"));
    const QCommandLineOption LiteralOption(
        QStringLiteral("literal-sizes"),
        QStringLiteral("Sizes at which the literal selection sort is timed, comma-separated."),
        QStringLiteral("list"), QStringLiteral("2000,5000"));
    const QCommandLineOption LaeufeOption(
        QStringLiteral("runs"),
        QStringLiteral("Runs per figure (default 5, and 3 from 1 000 000 entries on)."),
        QStringLiteral("n"));
    Parser.addOptions({GroessenOption, LiteralOption, LaeufeOption});
    Parser.process(App);

    // Both lists are read before the first measurement, so a mistyped size shows at once and not
    // after minutes of timing.
    const std::vector<int> BuchGroessen = Groessen(Parser.value(GroessenOption));
    const std::vector<int> LiteralGroessen = Groessen(Parser.value(LiteralOption));
    // 0 stands for "not given" and lets LaeufeFuer choose by book size.
    int Laeufe = 0;
    if (Parser.isSet(LaeufeOption)) {
        // toInt gives 0 for a text that is no number, so the check below catches that as well.
        Laeufe = Parser.value(LaeufeOption).toInt();
        Pruefe(Laeufe > 0, "runs is a positive number");
    }

    QTemporaryDir Ordner;
    Pruefe(Ordner.isValid(), "temporary folder");
    TTabelle Tabelle;
    // With --runs 7 the answer is 7 for every size; without it 999 999 entries get 5 runs and 1
    // 000 000 get 3.
    auto LaeufeFuer = [&](int Anzahl) {
        return Laeufe > 0 ? Laeufe : Anzahl >= GrossesBuch ? GrosseLaeufe : SchnelleLaeufe;
    };
    for (int Anzahl : BuchGroessen)
        MissBuch(Anzahl, LaeufeFuer(Anzahl), Ordner, Tabelle);
    for (int Anzahl : LiteralGroessen)
        VergleicheMitLiteral(Anzahl, Tabelle);

    // The runs come last, below every figure they apply to.
    const QString LaeufeZeile = QStringLiteral("Runs (median of)");
    for (int Anzahl : BuchGroessen)
        Tabelle.Eintragen(LaeufeZeile, Anzahl, QString::number(LaeufeFuer(Anzahl)));
    for (int Anzahl : LiteralGroessen)
        Tabelle.Eintragen(LaeufeZeile, Anzahl,
                          QStringLiteral("%1, literal %2").arg(SchnelleLaeufe).arg(LiteralLaeufe));

    // Sizes may appear in both lists; Ausgeben sorts them and drops the repeats, and shows a dash
    // where a row has no figure for a size.
    std::vector<int> Spalten = BuchGroessen;
    Spalten.insert(Spalten.end(), LiteralGroessen.begin(), LiteralGroessen.end());
    Tabelle.Ausgeben(Spalten);
    return 0;
}
