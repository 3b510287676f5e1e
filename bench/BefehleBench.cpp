// Times the commands of the real main window, offscreen, on generated books: every question,
// file dialog and modal dialog is answered by a script the moment it shows. Each command runs
// once to warm up, then its median over several runs is taken; a command's time includes the
// events it leaves behind (the list's relayout and repaint). Then the resident memory with nine
// undo snapshots, the start-up of the program itself, and the same entries converted to text by
// this program and by abook. Prints Markdown tables.
//
//   zw_bench_befehle [--sizes 10000,100000,1000000] [--runs N] [--memory N] [--startup N]
//                    [--peer N]

#include "BankPlattform.h"
#include "BuchGenerator.h"
#include "Haupt.h"
#include "Messung.h"
#include "Neu.h"
#include "ProzessMessung.h"
#include "ReAnsicht.h"
#include "ResConst.h"
#include "Suchen.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <cstdio>

namespace {

// The time of a command and of the events it leaves behind.
TZeit Befehl(const std::function<void()> &ABefehl) {
    // The events are processed inside the measured span, because work that a command merely posts
    // would otherwise fall into the next command's figure.
    return Stoppe([&] {
        ABefehl();
        QApplication::processEvents();
    });
}

// Decimal megabytes, one digit after the point: 52 428 800 bytes give "52.4 MB".
QString Mb(qint64 ABytes) {
    return QString::number(double(ABytes) / 1e6, 'f', 1) + QStringLiteral(" MB");
}

// Runs the whole command list on one window for one book size. The steps share that window, the
// book file and the copied entries, so many of them build on what an earlier one left behind.
class TBefehlsBench {
public:
    // The folder, the platform and the table are held by reference and must outlive this object.
    // The window is a member and is built here, so the scripted platform has to be installed
    // before.
    TBefehlsBench(int AAnzahl, int ALaeufe, const QTemporaryDir &AOrdner,
                  TBankPlattform &APlattform, TTabelle &ATabelle)
        : N(AAnzahl), Laeufe(ALaeufe), Ordner(AOrdner), P(APlattform), Tabelle(ATabelle) {}

    // The order is part of the measurement: Einfuegen pastes what Markieren copied, and Schliessen
    // comes last because it leaves the window closed. A step that changes the book opens it again,
    // or leaves that to the next step that needs a fresh one.
    void Alle() {
        // Progress goes to stderr, so that stdout holds nothing but the Markdown.
        std::fprintf(stderr, "%s entries ...\n", qPrintable(Tausender(N)));
        BuchDatei = Datei(QStringLiteral("buch.zwd"));
        const TDaten Buch = ErzeugeBuch(N, 1224);
        Pruefe(Buch.SaveToFile(BuchDatei, false), "save the book");
        // The generator repeats an entry now and then; pasting keeps one of each.
        Verschiedene = int(QSet<TDatenRec>(Buch.Liste.cbegin(), Buch.Liste.cend()).size());
        Fenster.show();
        Fenster.LeerbuchFrageTimer->stop(); // no question about an empty book
        // The status line tick is timed on its own.
        Fenster.StatusTimer->stop();
        QApplication::processEvents();
        Oeffnen();
        Dateien();
        Sortieren();
        Eintraege();
        Markieren();
        Einfuegen();
        Zuruecksetzen();
        Suchen();
        Details();
        Exportieren();
        Importieren();
        Schliessen();
        // Schliessen leaves an edited entry that was not saved. Making both lists equal leaves no
        // unsaved change behind when the window is destroyed.
        Fenster.SaveDaten.Assign(Fenster.Daten);
    }

private:
    QString Datei(const QString &AName) const { return Ordner.filePath(AName); }
    // Counts the rows the view shows, not the entries in Daten, so checks built on it also notice
    // a list that was not refreshed.
    int Zeilen() const { return Fenster.EintragsListe->model()->rowCount(); }

    // Times ABefehl after AVorbereiten, once to warm up, then the median of the runs.
    TZeit Miss(const QString &AZeile, const std::function<void()> &AVorbereiten,
               const std::function<void()> &ABefehl, const std::function<void()> &APruefen = {}) {
        // Preparation and check run outside the measured span. Answers and file choices must be
        // queued in AVorbereiten and not before the call to Miss, since each run uses up its own.
        const auto Lauf = [&] {
            AVorbereiten();
            const TZeit Zeit = Befehl(ABefehl);
            // APruefen may be left out; calling an empty std::function would throw.
            if (APruefen)
                APruefen();
            return Zeit;
        };
        // The warm-up run's time is dropped. With 5 runs the preparation, the command and the
        // check therefore each happen 6 times, which matters for commands that add or remove
        // entries.
        Lauf();
        return Eintragen(AZeile, MedianZeit(Laeufe, Lauf));
    }
    // Hands the time back unchanged, so that a caller can enter the row and still use the figure
    // for a comparison.
    TZeit Eintragen(const QString &AZeile, const TZeit &AZeit) {
        Tabelle.Eintragen(AZeile, N, Zelle(AZeit));
        return AZeit;
    }
    // Goes straight to the median without the warm-up run that Miss makes.
    TZeit Cat(const QString &AZeile, const QString &ADatei) {
        return Eintragen(AZeile, MedianZeit(Laeufe, [&] { return CatZeit(ADatei); }));
    }
    // Enters a row with the ratio of AZeit to the reference ABezug, in that order.
    void Verglichen(const QString &AZeile, const TZeit &AZeit, const TZeit &ABezug) {
        Tabelle.Eintragen(AZeile, N, Verhaeltnis(AZeit, ABezug));
    }

    // The status line tick: the first after the marks changed works them out, the next ones not.
    void Ticks(const QString &AMarken, const std::function<void()> &AMarkieren) {
        // Marking is the preparation, so each run's tick meets marks that were set just before.
        Miss(QStringLiteral("Status line tick, first after marking (%1)").arg(AMarken), AMarkieren,
             [&] { Fenster.StatusTimerTimeout(); });
        // Nothing is prepared here: the marks stay as the last run above left them, and this row's
        // own warm-up run comes before the ticks that count.
        Miss(
            QStringLiteral("Status line tick, marks unchanged (%1)").arg(AMarken), [] {},
            [&] { Fenster.StatusTimerTimeout(); });
        // Leaves the timer stopped, as Alle does, so that no tick slips into the events of a later
        // command.
        Fenster.StatusTimer->stop();
    }

    // The book from its file, without a question: what the window holds counts as saved.
    void BuchNeuOeffnen() {
        Fenster.SaveDaten.Assign(Fenster.Daten);
        // The choice must be queued before the action is triggered, because the file dialog takes
        // it during the call.
        P.Dateien << TDateiWahl{BuchDatei, 1};
        Fenster.MenuDateiOeffnen->trigger();
        // Tests the data and the view separately; later steps compute their expected row counts
        // from N.
        Pruefe(Fenster.Daten.Count() == N && Zeilen() == N, "the book is open");
    }

    // Marks every ASchritt-th row, at most AHoechstens, as single rows (one block for step 1).
    void MarkiereZeilen(int ASchritt, int AHoechstens) {
        QItemSelectionModel *Auswahl = Fenster.EintragsListe->selectionModel();
        // The select call at the end only adds to the selection, so marks from an earlier step
        // have to go first.
        Auswahl->clearSelection();
        const int LetzteSpalte = Fenster.EintragsListe->model()->columnCount() - 1;
        const auto *Modell = Fenster.EintragsListe->model();
        // The ranges are gathered and applied in one call. Selecting row by row would make the
        // selection model report a change for each of them.
        QItemSelection Auswahlliste;
        // Neighbouring rows go in as one rectangle rather than as thousands of ranges. The smaller
        // of the two limits wins: at most 50 000 of 10 000 rows selects rows 0 to 9999.
        if (ASchritt == 1) {
            Auswahlliste.select(Modell->index(0, 0),
                                Modell->index(std::min(AHoechstens, Zeilen()) - 1, LetzteSpalte));
        } else {
            // Row and count are limited separately. Step 2 on 5 rows marks 0, 2 and 4; with
            // AHoechstens 2 it stops after 0 and 2.
            for (int i = 0, k = 0; i < Zeilen() && k < AHoechstens; i += ASchritt, ++k)
                Auswahlliste.append(
                    QItemSelectionRange(Modell->index(i, 0), Modell->index(i, LetzteSpalte)));
        }
        Auswahl->select(Auswahlliste, QItemSelectionModel::Select);
    }
    // AAnzahl rows spread evenly over the book (all rows when the book is not larger).
    void MarkiereVerteilt(int AAnzahl) { MarkiereZeilen(std::max(1, N / AAnzahl), AAnzahl); }

    // Edits the entry in row ANr through the entry dialog: a new first name.
    void Bearbeiten(int ANr) {
        // The edit command works on the current row, so the row is chosen first.
        Fenster.SetItemIndex(ANr);
        // Must exist before the action is triggered: the call returns only when the dialog has
        // closed, and the timer in this object is what closes it.
        TDialogAntwort Antwort(*Fenster.NeuForm, [this] {
            // Starts from the record the dialog already shows, so that the other fields keep their
            // values.
            TDatenRec Rec = Fenster.NeuForm->GetNeuDatenRec();
            // The running number makes each edit a real change, even if the same entry comes up
            // again: "Geändert 1", then "Geändert 2".
            Rec.Vorname = QStringLiteral("Geändert %1").arg(++Zaehler);
            Fenster.NeuForm->SetNeuDatenRec(Rec);
            Fenster.NeuForm->accept();
        });
        Fenster.MenuAktBearbeiten->trigger();
    }
    // Deletes through the menu, with the confirmation answered in advance; one answer is queued
    // for the one question.
    void EinenLoeschen(int ANr) {
        Fenster.SetItemIndex(ANr);
        P.Antworten << TKnopf::Ja;
        Fenster.MenuAktLoeschen->trigger();
    }

    void Oeffnen() {
        // The measured command is all of BuchNeuOeffnen, so the assignment to SaveDaten and the
        // count check are part of the figure.
        Miss(
            QStringLiteral("Open the book (file dialog answered)"), [] {},
            [&] { BuchNeuOeffnen(); });
        TDaten Gelesen;
        // The same file read without the window. The difference from the row above is what the
        // window adds to opening.
        const TZeit Lesen = Miss(
            QStringLiteral("  reading its file alone (LoadFromFile)"), [] {},
            [&] { Pruefe(Gelesen.LoadFromFile(BuchDatei, false), "read"); });
        const TZeit Katze = Cat(QStringLiteral("  `cat` of the book file"), BuchDatei);
        Verglichen(QStringLiteral("  reading against `cat`"), Lesen, Katze);
    }

    void Dateien() {
        // The edit in the preparation gives each save a change to write. The saves go to BuchDatei
        // itself, so books opened later in this run carry these edits; the number of entries stays
        // N.
        const TZeit Speichern = Miss(
            QStringLiteral("Save (one entry edited)"), [&] { Bearbeiten(N / 2); },
            [&] { Fenster.MenuDateiSpeichern->trigger(); },
            [&] { Pruefe(Fenster.SaveDaten.Ident(Fenster.Daten), "saved"); });
        Cat(QStringLiteral("  `cat` of the saved file"), BuchDatei);
        const QString Kopie = Datei(QStringLiteral("dd.zwd"));
        // dd writes the same bytes and has them flushed to disk before it ends, which makes it a
        // fairer yardstick for saving than a plain copy that may stay in the cache.
        const TZeit Dd =
            Eintragen(QStringLiteral("  `dd conv=fdatasync` of the saved file's bytes"),
                      MedianZeit(Laeufe, [&] { return DdZeit(BuchDatei, Kopie); }));
        Verglichen(QStringLiteral("  saving against `dd conv=fdatasync`"), Speichern, Dd);
        // Gives the sorting step a freshly loaded book.
        BuchNeuOeffnen();
    }

    void Sortieren() {
        for (const bool AufS : {true, false}) {
            for (std::size_t Spalte = 0; Spalte < SortNrAnzahl; ++Spalte) {
                Miss(
                    QStringLiteral("Sort by %1, %2")
                        .arg(SpaltenTitel[Spalte],
                             AufS ? QStringLiteral("ascending") : QStringLiteral("descending")),
                    [&] {
                        // The direction is set again in each preparation, and only when it
                        // differs, so that a run starts in the wanted one whatever the last run
                        // left.
                        if (Fenster.SortAufS() != AufS)
                            Fenster.SetSortAufS(AufS);
                        // Starts from another column, so that the command has to change the order.
                        // The remainder wraps the last column round to the first: with 4 columns,
                        // column 3 would start from (3 + 1) % 4 = 0.
                        Fenster.SetSortNr(TSortNr((Spalte + 1) % SortNrAnzahl));
                    },
                    [&] { Fenster.MenuSortNr[Spalte]->trigger(); },
                    [&] { Pruefe(Fenster.SortNr() == TSortNr(Spalte), "sorted"); });
            }
        }
        // Later steps pick entries by row number, so they all start from one fixed order instead
        // of the last one timed.
        Fenster.SetSortAufS(true);
        Fenster.SetSortNr(snVorname);
    }

    void Eintraege() {
        Miss(
            QStringLiteral("New entry (entry dialog answered)"), [] {},
            [&] {
                // Created inside the command because its destructor checks, at the end of each
                // run, that the dialog really came up.
                TDialogAntwort Antwort(*Fenster.NeuForm, [this] {
                    TDatenRec Rec;
                    Rec.Vorname = QStringLiteral("Neu");
                    // A new number for each run keeps the added entries distinct from one another.
                    Rec.Nachname = QString::number(++Zaehler);
                    Fenster.NeuForm->SetNeuDatenRec(Rec);
                    Fenster.NeuForm->accept();
                });
                Fenster.MenuAktNeu->trigger();
            });
        // The row comes from the current row count and not from N, since the new entries have
        // already made the book longer.
        Miss(
            QStringLiteral("Edit entry (entry dialog answered)"), [] {},
            [&] { Bearbeiten(Zeilen() / 2); });
        Miss(
            QStringLiteral("Duplicate entry (entry dialog answered)"),
            [&] { Fenster.SetItemIndex(Zeilen() / 3); },
            [&] {
                TDialogAntwort Antwort(*Fenster.NeuForm, [this] {
                    TDatenRec Rec = Fenster.NeuForm->GetNeuDatenRec();
                    // Changes one field, so that the duplicate is not identical to the entry it
                    // came from.
                    Rec.Infos = QStringLiteral("Kopie %1").arg(++Zaehler);
                    Fenster.NeuForm->SetNeuDatenRec(Rec);
                    Fenster.NeuForm->accept();
                });
                Fenster.MenuAktDuplizieren->trigger();
            });
        // Declared outside the lambdas because the preparation stores the count here and the check
        // compares with it after the command.
        int Vorher = 0;
        Miss(
            QStringLiteral("Delete one entry"),
            [&] {
                Vorher = Zeilen();
                Fenster.SetItemIndex(Vorher / 2);
                P.Antworten << TKnopf::Ja;
            },
            [&] { Fenster.MenuAktLoeschen->trigger(); },
            [&] { Pruefe(Zeilen() == Vorher - 1, "one deleted"); });
        // The steps above do not cancel out: with 5 runs, 6 new and 6 duplicated entries less 6
        // deleted ones leave N + 6 rows. What follows expects exactly N.
        BuchNeuOeffnen();
        Ticks(QStringLiteral("every second row marked"), [&] { MarkiereZeilen(2, N); });
        Miss(
            QStringLiteral("Delete half the book (every second row marked)"),
            [&] {
                // The first run finds the book whole; each later one finds the half its
                // predecessor left and opens the file again, outside the measured time.
                if (Zeilen() != N)
                    BuchNeuOeffnen();
                // Marks rows 0, 2, 4 and so on, which is (N + 1) / 2 rows. Of 10 001 rows 5001 are
                // deleted and 5000 remain, the number the check computes.
                MarkiereZeilen(2, N);
                P.Antworten << TKnopf::Ja;
            },
            [&] { Fenster.MenuAktLoeschen->trigger(); },
            [&] { Pruefe(Zeilen() == N - (N + 1) / 2, "half deleted"); });
        // The last run left half a book, and the marking step needs all N rows.
        BuchNeuOeffnen();
    }

    void Markieren() {
        // Returning to the first row keeps a run from starting in the state the previous one left.
        Miss(
            QStringLiteral("Mark all"), [&] { Fenster.SetItemIndex(0); },
            [&] { Fenster.MenuAktAlleMarkieren->trigger(); });
        Ticks(QStringLiteral("all rows marked"), [&] { Fenster.MenuAktAlleMarkieren->trigger(); });
        // The marks are set in the preparation, so only the copying is timed. The N entries left
        // in CopyDaten are what Einfuegen pastes first.
        Miss(
            QStringLiteral("Copy all"), [&] { Fenster.MenuAktAlleMarkieren->trigger(); },
            [&] { Fenster.MenuAktKopieren->trigger(); },
            [&] { Pruefe(Fenster.CopyDaten.Count() == N, "all copied"); });
    }

    void Einfuegen() {
        Miss(
            QStringLiteral("Paste all into an empty book"),
            [&] {
                // With both lists equal, closing the book raises no question about saving; an
                // unscripted one would end the benchmark.
                Fenster.SaveDaten.Assign(Fenster.Daten);
                // Closing empties the book but not CopyDaten, from which each run pastes again.
                // The result has Verschiedene rows and not N: if 3 of 10 000 entries are repeats,
                // 9997 arrive.
                Fenster.MenuDateiClose->trigger();
                Pruefe(Zeilen() == 0, "closed");
            },
            [&] { Fenster.MenuAktEinfuegen->trigger(); },
            [&] { Pruefe(Zeilen() == Verschiedene, "all pasted"); });
        // Entries copied in this run share their texts with the book's; a book opened again
        // after copying has texts of its own, which must be compared by content.
        Miss(
            QStringLiteral("Paste all into the same book, just copied (all present)"),
            [&] {
                // The open book is now the pasted one, without repeats. Copying it again replaces
                // CopyDaten, which is why the check still expects Verschiedene rows.
                Fenster.MenuAktAlleMarkieren->trigger();
                Fenster.MenuAktKopieren->trigger();
            },
            [&] { Fenster.MenuAktEinfuegen->trigger(); },
            [&] { Pruefe(Zeilen() == Verschiedene, "nothing added"); });
        // The file still holds the repeated entries, so the opened book has N rows. The paste must
        // leave them all as they are, hence N here and Verschiedene above.
        Miss(
            QStringLiteral("Paste all into the same book, opened again (all present)"),
            [&] { BuchNeuOeffnen(); }, [&] { Fenster.MenuAktEinfuegen->trigger(); },
            [&] { Pruefe(Zeilen() == N, "nothing added"); });
    }

    void Zuruecksetzen() {
        BuchNeuOeffnen();
        // One snapshot for each delete gives the undo loop below its nine steps.
        for (int i = 0; i < 9; ++i)
            EinenLoeschen(N / 2);
        Pruefe(Fenster.UndoDaten.Count() == 9, "nine undo steps");
        // Timed by hand rather than with Miss: each undo uses up a snapshot, so a step cannot be
        // prepared again, and a warm-up run would cost one of the nine.
        std::vector<TZeit> Schritte;
        for (int i = 0; i < 9; ++i) {
            // Each undo asks for confirmation, so each step gets its own answer.
            P.Antworten << TKnopf::Ja;
            Schritte.push_back(Befehl([&] { Fenster.MenuAktZurueck->trigger(); }));
        }
        Pruefe(Zeilen() == N, "all undone");
        // MedianZeit serves only to pick the median here: the lambda measures nothing and hands
        // out the stored times one by one. It must be called exactly as often as there are
        // entries, or k runs past the end.
        std::size_t k = 0;
        Eintragen(QStringLiteral("Undo (each of nine steps, median)"),
                  MedianZeit(int(Schritte.size()), [&] { return Schritte[k++]; }));
        // One entry edited: the lists have the same length and differ in two places.
        Bearbeiten(N / 10);
        // The signal is emitted directly, without opening a menu. Its handler looks for changes
        // and enables or disables the save action, and the check reads the result from there.
        Miss(
            QStringLiteral("Open the file menu (one entry edited)"), [] {},
            [&] { emit Fenster.MenuDatei->aboutToShow(); },
            [&] { Pruefe(Fenster.MenuDateiSpeichern->isEnabled(), "changes found"); });
        // Opening the file drops the edit, so that the next figure is taken with both lists equal.
        BuchNeuOeffnen();
        Miss(
            QStringLiteral("Open the file menu (no changes)"), [] {},
            [&] { emit Fenster.MenuDatei->aboutToShow(); },
            [&] { Pruefe(!Fenster.MenuDateiSpeichern->isEnabled(), "no changes"); });
    }

    void Suchen() {
        // Starts at row 0 and expects to be there afterwards, since a hit would move the current
        // row. The lone OK box that reports the failure needs no queued answer.
        Miss(
            QStringLiteral("Search that finds nothing (search dialog answered)"),
            [&] { Fenster.SetItemIndex(0); },
            [&] {
                TDialogAntwort Antwort(*Fenster.SuchenForm, [this] {
                    Fenster.SuchenForm->SuchtextEdit->setText(QStringLiteral("Nirgendwo-Xylophon"));
                    Fenster.SuchenForm->accept();
                });
                Fenster.MenuSuchenSuchen->trigger();
            },
            [&] { Pruefe(Fenster.ItemIndex() == 0, "nothing found"); });
        // Continues with the text the search dialog above was given, so this step has to follow
        // it.
        Miss(
            QStringLiteral("F3, finds nothing"), [] {},
            [&] { Fenster.MenuSuchenWeiter->trigger(); },
            [&] { Pruefe(Fenster.ItemIndex() == 0, "nothing found"); });
    }

    void Details() {
        // Smaller books mark fewer entries than the row's title says. With N = 1 000 000 the step
        // is 100, and rows 0, 100, 200 up to 999 900 are marked.
        const int Anzahl = std::min(N, 10000);
        Miss(
            QStringLiteral("Details of 10 000 marked entries (viewer closed at once)"),
            [&] { MarkiereVerteilt(Anzahl); },
            [&] {
                // The viewer is closed at the first turn of its event loop, so the figure covers
                // preparing and showing it but no reading time.
                TDialogAntwort Antwort(*Fenster.ReAnsichtForm,
                                       [this] { Fenster.ReAnsichtForm->reject(); });
                Fenster.MenuAktDetails->trigger();
            });
        QString Text;
        // Works on the marks the runs above left in place; nothing is marked anew here.
        Miss(
            QStringLiteral("  the details text alone"), [] {},
            [&] { Text = Fenster.GetDetailsText(); });
    }

    void Exportieren() {
        const int Anzahl = std::min(N, 50000);
        const QString Neu = Datei(QStringLiteral("export.zwi"));
        const QString Zusammen = Datei(QStringLiteral("zusammen.zwi"));
        const QString Vorlage = Datei(QStringLiteral("vorlage.zwi"));
        const QString Text = Datei(QStringLiteral("export.txt"));
        // Written once and kept as a template, because each merging run changes its target and
        // needs a fresh copy.
        Pruefe(ErzeugeBuch(50000, 99).SaveToFile(Vorlage, false), "save the merge file");
        Ticks(QStringLiteral("50 000 marks spread"), [&] { MarkiereVerteilt(Anzahl); });
        // One export figure and the `cat` of its file. AVorbereiten puts the target file into its
        // starting state; marks and file choice are renewed for each run.
        const auto Export = [&](const QString &AZeile, const QString &ADatei, int ATyp,
                                const std::function<void()> &AVorbereiten) {
            Miss(
                AZeile,
                [&] {
                    AVorbereiten();
                    MarkiereVerteilt(Anzahl);
                    P.Dateien << TDateiWahl{ADatei, ATyp};
                },
                [&] { Fenster.MenuAktExport->trigger(); },
                [&] { Pruefe(QFile::exists(ADatei) && P.Dateien.isEmpty(), "exported"); });
            Cat(QStringLiteral("  `cat` of the written file"), ADatei);
        };
        // The target is removed before each run, since a file left by the previous run would turn
        // this into an export to an existing file.
        Export(QStringLiteral("Export 50 000 marked entries, new address book"), Neu, 1,
               [&] { QFile::remove(Neu); });
        Export(QStringLiteral("Export 50 000 marked entries, merged into one of 50 000"), Zusammen,
               1, [&] {
                   // QFile::copy does not overwrite, so the merged file of the last run has to go
                   // before the template can take its place.
                   QFile::remove(Zusammen);
                   QFile::copy(Vorlage, Zusammen);
                   // Answers the question that comes up because the target exists.
                   P.Antworten << TKnopf::Ja;
               });
        Export(QStringLiteral("Export 50 000 marked entries, text"), Text, 3,
               [&] { QFile::remove(Text); });
    }

    // A book of 100 000 entries: half of them (at most the whole book) from the open book.
    void Importieren() {
        const QString Import = Datei(QStringLiteral("import.zwd"));
        // Keeps the import at 100 000 entries for each book size: N = 10 000 gives 90 000 foreign
        // and 10 000 shared ones, N = 1 000 000 gives 50 000 of each.
        const int Geteilt = std::min(N, 50000);
        TDaten Buch = ErzeugeBuch(100000 - Geteilt, 4711);
        // Generated with the same arguments as the book in Alle, so that its entries match those
        // in the window.
        const TDaten Eigen = ErzeugeBuch(N, 1224);
        // The index spreads the shared entries over the book and is computed as qsizetype: for i =
        // 49 999 and N = 1 000 000 the product is 49 999 000 000, too large for an int, and the
        // index becomes 999 980.
        for (int i = 0; i < Geteilt; ++i)
            Buch.Add(Eigen.Liste[qsizetype(i) * N / Geteilt]);
        Pruefe(Buch.SaveToFile(Import, false), "save the import file");
        Miss(
            QStringLiteral("Import a book of 100 000 that shares half"),
            [&] {
                // Removes what the previous run imported. It has to come before the import file is
                // queued, because opening takes the first choice in the queue.
                BuchNeuOeffnen();
                P.Dateien << TDateiWahl{Import, 1};
            },
            [&] { Fenster.MenuDateiImport->trigger(); },
            [&] { Pruefe(Zeilen() > N && P.Dateien.isEmpty(), "imported"); });
        Cat(QStringLiteral("  `cat` of the import file"), Import);
    }

    void Schliessen() {
        Miss(
            QStringLiteral("Close the window, save question answered No (one entry edited)"),
            [&] {
                // The previous run closed the window. It is shown again, and the status timer
                // stopped again, before the book is touched.
                if (!Fenster.isVisible()) {
                    Fenster.show();
                    Fenster.StatusTimer->stop();
                }
                // Same length as the saved book: the test must compare the entries.
                BuchNeuOeffnen();
                Bearbeiten(N / 2);
                // Answers the save question with No, so the edit never reaches the book file.
                P.Antworten << TKnopf::Nein;
            },
            [&] { Fenster.close(); }, [&] { Pruefe(!Fenster.isVisible(), "closed"); });
    }

    const int N;
    const int Laeufe;
    const QTemporaryDir &Ordner;
    TBankPlattform &P;
    TTabelle &Tabelle;
    // One window for all steps of a book size; it goes with this object before the next size
    // begins.
    THauptfenster Fenster;
    QString BuchDatei;
    // Number of different entries in the generated book, the row count expected after pasting into
    // an empty one.
    int Verschiedene = 0;
    // Counts on through all steps and is not reset, so no two edits or new entries of one size get
    // the same number.
    int Zaehler = 0;
};

// Resident memory with a book of AAnzahl entries open, before and after nine undo snapshots taken
// by nine single deletes. Runs in a process of its own, so that no earlier run shapes the heap.
void Speicher(int AAnzahl, TBankPlattform &P, const QTemporaryDir &AOrdner) {
    const QString Buch = AOrdner.filePath(QStringLiteral("speicher.zwd"));
    Pruefe(ErzeugeBuch(AAnzahl, 1224).SaveToFile(Buch, false), "save the book");
    THauptfenster Fenster;
    Fenster.show();
    Fenster.LeerbuchFrageTimer->stop();
    // Layout and painting are finished first, so that their memory counts towards the empty window
    // and not towards the book.
    QApplication::processEvents();
    const qint64 Leer = ResidentBytes();
    P.Dateien << TDateiWahl{Buch, 1};
    Fenster.MenuDateiOeffnen->trigger();
    QApplication::processEvents();
    Fenster.UndoDaten.Clear(); // opening took one snapshot, of the empty book
    const qint64 Ohne = ResidentBytes();
    // Each pass queues its own confirmation and then lets the list settle, so that the memory is
    // read with no work pending.
    for (int i = 0; i < 9; ++i) {
        Fenster.SetItemIndex(AAnzahl / 2);
        P.Antworten << TKnopf::Ja;
        Fenster.MenuAktLoeschen->trigger();
        QApplication::processEvents();
    }
    Pruefe(Fenster.UndoDaten.Count() == 9, "nine snapshots");
    const qint64 Mit = ResidentBytes();
    // Prints the bare table row; the heading comes from the parent process. The ratio is with
    // snapshots over without: 110 MB against 100 MB gives 1.10.
    std::printf("| %s | %s | %s | %s | %.2f |\n", qPrintable(Tausender(AAnzahl)),
                qPrintable(Mb(Leer)), qPrintable(Mb(Ohne)), qPrintable(Mb(Mit)),
                double(Mit) / double(Ohne));
    std::fflush(stdout);
    // The nine deletes are not saved; equal lists leave no unsaved change when the window is
    // destroyed.
    Fenster.SaveDaten.Assign(Fenster.Daten);
}

void StartZeiten(const QTemporaryDir &AOrdner, int AAnzahl, int ALaeufe) {
    std::puts("\nStart-up: from starting the program to its first turn of the event loop with the "
              "main window shown (measured through the quit request; includes closing), in "
              "brackets the program's CPU time.\n");
    std::puts("| Book reopened from the settings | Channel listens | Window shown and closed |");
    std::puts("|---|---:|---:|");
    // A book of one entry stands for an empty one: on an empty book the program asks at once
    // whether to create the first entry, and that question would hold the quit request.
    for (const int Anzahl : {1, AAnzahl}) {
        const QString Buch = AOrdner.filePath(QStringLiteral("start%1.zwd").arg(Anzahl));
        Pruefe(ErzeugeBuch(Anzahl, 1224).SaveToFile(Buch, false), "save the book");
        // Each start yields two figures. The total goes through MedianZeit, the other is collected
        // here on the side, so both come from the same starts without running the program twice as
        // often.
        std::vector<double> Lauscht;
        const TZeit Beendet = MedianZeit(ALaeufe, [&] {
            const TStart Start = StarteProgramm(QStringLiteral(ZW_PROGRAMM), Buch);
            Lauscht.push_back(Start.LauschtMs);
            return Start.Beendet;
        });
        std::size_t k = 0;
        // Replays the collected values to get their median. The zero only fills the CPU time,
        // which is not printed for this column.
        const TZeit LauschtMedian = MedianZeit(int(Lauscht.size()), [&] {
            return TZeit{Lauscht[k++], 0};
        });
        std::printf("| %s %s | %.1f ms | %s |\n", qPrintable(Tausender(Anzahl)),
                    Anzahl == 1 ? "entry" : "entries", LauschtMedian.WandMs,
                    qPrintable(Zelle(Beendet)));
    }
    std::fflush(stdout);
}

// The entries of ABuch in abook's own file format, UTF-8: one section per entry.
void SchreibeAbookDatei(const TDaten &ABuch, const QString &ADatei) {
    QFile Datei(ADatei);
    Pruefe(Datei.open(QIODevice::WriteOnly), "write the abook file");
    QByteArray Text = "[format]\nprogram=abook\nversion=0.6.1\n\n";
    // Writes one key=value line and leaves out empty fields. A line break inside a value would end
    // the line early, so it becomes a space. The parentheses matter: '=' must join the QByteArray
    // first, because adding a char to a const char * would move the pointer.
    const auto Feld = [&Text](const char *AName, const QString &AWert) {
        if (!AWert.isEmpty())
            Text += AName + ('=' + QString(AWert).replace(u'\n', u' ').toUtf8()) + '\n';
    };
    for (qsizetype i = 0; i < ABuch.Liste.size(); ++i) {
        const TDatenRec &R = ABuch.Liste[i];
        Text += '[' + QByteArray::number(i) + "]\n";
        // The space between the names keeps this value from being empty, so each section has a
        // name line even when both names are missing.
        Feld("name", R.Vorname + u' ' + R.Nachname);
        Feld("email", R.Mail);
        Feld("address", R.Strasse);
        Feld("city", R.Ort);
        Feld("country", R.Land);
        Feld("phone", R.Tel);
        Feld("url", R.Web);
        Feld("notes", R.Infos);
        Text += '\n';
    }
    // A failed write returns -1 and an incomplete one a smaller number; both fail the comparison.
    Pruefe(Datei.write(Text) == Text.size(), "write the abook file");
}

// The same entries converted to text, by this program (its reader and its text export, in this
// process, the export flushed to disk as every file it writes) and by abook (its own format to
// CSV, a process of its own, start included).
void NebenAbook(const QTemporaryDir &AOrdner, int AAnzahl, int ALaeufe) {
    const QString Abook = QStandardPaths::findExecutable(QStringLiteral("abook"));
    // A missing abook skips this section and lets the rest of the benchmark go on.
    if (Abook.isEmpty()) {
        std::puts("\nSide by side with abook: skipped, abook is not installed.");
        return;
    }
    const TDaten Buch = ErzeugeBuch(AAnzahl, 1224);
    const QString BuchDatei = AOrdner.filePath(QStringLiteral("neben.zwd"));
    const QString AbookDatei = AOrdner.filePath(QStringLiteral("neben.abook"));
    Pruefe(Buch.SaveToFile(BuchDatei, false), "save the book");
    SchreibeAbookDatei(Buch, AbookDatei);
    // Each run reads into a new, empty object. It is declared outside the measured span, so
    // freeing the entries is not counted.
    const TZeit Eigen = MedianZeit(ALaeufe, [&] {
        TDaten Gelesen;
        return Stoppe([&] {
            Pruefe(Gelesen.LoadFromFile(BuchDatei, false) &&
                       Gelesen.SaveToFile(AOrdner.filePath(QStringLiteral("neben.txt")), true),
                   "read and export");
        });
    });
    const QString Csv = AOrdner.filePath(QStringLiteral("neben.csv"));
    const TZeit Fremd = MedianZeit(ALaeufe, [&] {
        QFile::remove(Csv); // abook writes no file that exists
        return ProgrammZeit(Abook, {QStringLiteral("--convert"), QStringLiteral("--informat"),
                                    QStringLiteral("abook"), QStringLiteral("--infile"), AbookDatei,
                                    QStringLiteral("--outformat"), QStringLiteral("csv"),
                                    QStringLiteral("--outfile"), Csv});
    });
    // Expects one line per entry and no heading. This also relies on SchreibeAbookDatei having
    // replaced the line breaks inside values.
    QFile Ergebnis(Csv);
    Pruefe(Ergebnis.open(QIODevice::ReadOnly) && Ergebnis.readAll().count('\n') == AAnzahl,
           "abook converted every entry");
    std::printf("\nSide by side with abook: %s entries converted to text, median of %d runs, in "
                "brackets the CPU time.\n\n",
                qPrintable(Tausender(AAnzahl)), ALaeufe);
    std::puts("| Zettelwerk: read, text export | abook: abook file to CSV | abook against "
              "Zettelwerk |");
    std::puts("|---:|---:|---:|");
    std::printf("| %s | %s | %s |\n", qPrintable(Zelle(Eigen)), qPrintable(Zelle(Fremd)),
                qPrintable(Verhaeltnis(Fremd, Eigen)));
    std::fflush(stdout);
}

// The offscreen platform warns each time a window shows; that says nothing about the timings.
void OhneGroessenHinweise(QtMsgType AArt, const QMessageLogContext &AKontext,
                          const QString &AText) {
    // All other messages are passed on, so real warnings still appear.
    if (!AText.contains(QLatin1String("propagateSizeHints")))
        qt_message_output(AArt, AKontext, AText);
}

// The first field of the file is the average over one minute: "0.52 0.48 0.40 ..." gives 0.52.
// Where the file cannot be opened the result is -1, which shows in the output as a load that
// cannot be real.
double Last() {
    QFile Datei(QStringLiteral("/proc/loadavg"));
    return Datei.open(QIODevice::ReadOnly) ? Datei.readAll().split(' ').first().toDouble() : -1;
}

} // namespace

// Prepares the environment first, since QApplication reads the platform name when it is built and
// child processes inherit the variables. Then come the command table, the memory figures, the
// comparison with abook and the start-up times, each printed as it is finished.
int main(int argc, char *argv[]) {
    QTemporaryDir Ordner;
    Pruefe(Ordner.isValid(), "temporary folder");
    // Settings, caches and the channel stay in the temporary folder.
    for (const char *Variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(Variable, Ordner.path().toLocal8Bit());
    // A platform chosen by the caller is kept; offscreen is only the default.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(OhneGroessenHinweise);
    QApplication App(argc, argv);
    // Schliessen closes the only window again and again, which must not ask the application to
    // quit.
    QApplication::setQuitOnLastWindowClosed(false);
    QCommandLineParser Parser;
    Parser.setApplicationDescription(QStringLiteral("Times the main window's commands."));
    Parser.addHelpOption();
    const QCommandLineOption Groessen(QStringLiteral("sizes"), QStringLiteral("Book sizes."),
                                      QStringLiteral("list"),
                                      QStringLiteral("10000,100000,1000000"));
    const QCommandLineOption Laeufe(
        QStringLiteral("runs"),
        QStringLiteral("Runs per figure (default 5, 3 from a million entries on)."),
        QStringLiteral("n"));
    const QCommandLineOption SpeicherGroesse(QStringLiteral("memory"),
                                             QStringLiteral("Book size of the memory figures, 0 "
                                                            "for none (default the largest size)."),
                                             QStringLiteral("n"));
    const QCommandLineOption StartGroesse(QStringLiteral("startup"),
                                          QStringLiteral("Book size of the start-up figures, 0 "
                                                         "for none (default 100000)."),
                                          QStringLiteral("n"), QStringLiteral("100000"));
    // Passed by this program to its own child process, not meant to be typed by hand.
    const QCommandLineOption NurSpeicher(QStringLiteral("memory-only"),
                                         QStringLiteral("Internal: the memory figures alone."),
                                         QStringLiteral("n"));
    const QCommandLineOption NebenGroesse(QStringLiteral("peer"),
                                          QStringLiteral("Book size of the comparison with abook, "
                                                         "0 for none (default 100000)."),
                                          QStringLiteral("n"), QStringLiteral("100000"));
    Parser.addOptions({Groessen, Laeufe, SpeicherGroesse, StartGroesse, NebenGroesse, NurSpeicher});
    Parser.process(App);
    auto Plattform = std::make_unique<TBankPlattform>();
    // The reference is taken before ownership moves to SetPlattform. The object itself stays where
    // it is, so P remains valid for as long as that platform is installed.
    TBankPlattform &P = *Plattform;
    SetPlattform(std::move(Plattform));

    // The child's branch: it prints its one row and returns before any heading, because its output
    // lands in the middle of the parent's table.
    if (Parser.isSet(NurSpeicher)) {
        Speicher(Parser.value(NurSpeicher).toInt(), P, Ordner);
        return 0;
    }

    std::fprintf(stdout, "Load average at the start: %.2f\n\n", Last());
    std::fflush(stdout);
    TTabelle Tabelle;
    std::vector<int> Liste;
    for (const QString &Groesse : Parser.value(Groessen).split(u',')) {
        const int Anzahl = Groesse.toInt();
        Liste.push_back(Anzahl);
        const int Laeufe_ =
            Parser.isSet(Laeufe) ? Parser.value(Laeufe).toInt() : (Anzahl >= 1000000 ? 3 : 5);
        // A temporary, gone at the end of the statement, so that two sizes never hold their
        // windows and books at the same time.
        TBefehlsBench(Anzahl, Laeufe_, Ordner, P, Tabelle).Alle();
    }
    // Printed only now, because each row of the table takes in figures from all sizes.
    Tabelle.Ausgeben(Liste);
    std::fprintf(stdout, "\nLoad average at the end of the table: %.2f\n", Last());
    std::fflush(stdout);

    // The largest size is searched for, since the list may be given in any order. It has at least
    // one element, as split returns one even for an empty text.
    const int Speichergroesse = Parser.isSet(SpeicherGroesse)
                                    ? Parser.value(SpeicherGroesse).toInt()
                                    : *std::max_element(Liste.begin(), Liste.end());
    if (Speichergroesse > 0) {
        std::puts("\nResident memory (VmRSS after malloc_trim) with the book open, before and "
                  "after nine undo snapshots taken by nine single deletes.\n");
        std::puts("| Entries | Empty window | Book open | With nine snapshots | Ratio |");
        std::puts("|---|---:|---:|---:|---:|");
        // The child writes to the same stdout by itself. Without the flush the heading could still
        // sit in this process's buffer and appear after the row.
        std::fflush(stdout);
        QProcess Kind;
        Kind.setProcessChannelMode(QProcess::ForwardedChannels);
        Kind.start(QApplication::applicationFilePath(),
                   {QStringLiteral("--memory-only"), QString::number(Speichergroesse)});
        // Waits without a time limit, since large books take long. A child that does not start or
        // ends with an error stops the benchmark here.
        Pruefe(Kind.waitForFinished(-1) && Kind.exitCode() == 0, "memory figures");
    }
    const int Nebengroesse = Parser.value(NebenGroesse).toInt();
    if (Nebengroesse > 0)
        NebenAbook(Ordner, Nebengroesse, 5);
    const int Startgroesse = Parser.value(StartGroesse).toInt();
    if (Startgroesse > 0)
        StartZeiten(Ordner, Startgroesse, 5);
    std::fprintf(stdout, "\nLoad average at the end: %.2f\n", Last());
    return 0;
}
