#include "Einstellungen.h"
#include "EintragsModell.h"
#include "EinzelInstanz.h"
#include "HauptFixture.h"
#include "OhneRootRechte.h"
#include "ResConst.h"
#include "TestRegister.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>

#include <algorithm>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

class THauptTest : public THauptTestBasis {
    Q_OBJECT

    // A change as the entry commands make it: the book and its rows in step.
    void Aendern() {
        F->Daten.Add(Eintrag(QStringLiteral("neu")));
        F->SetLvDatenRec(F->Daten.Liste.last(), -1);
    }

    bool SpeichernFrei() {
        emit F->MenuDatei->aboutToShow();
        const bool Frei = F->MenuDateiSpeichern->isEnabled();
        emit F->MenuDatei->aboutToHide();
        return Frei;
    }

    void Zuruecknehmen() {
        P->Antworten << TKnopf::Ja;
        F->MenuAktZurueck->trigger();
    }

private slots:
    // A row speaks as one sentence, beginning with the name; empty fields are left out.
    void Zeilensatz_data() {
        QTest::addColumn<QStringList>("Felder");
        QTest::addColumn<QString>("Satz");
        QTest::newRow("alle") << QStringList{"Anna", "Berg",   "Weg 1",  "12345 Ort",
                                             "DE",   "01 234", "a@b.de", "www.b.de"}
                              << "Anna Berg, Straße/Hausnr. Weg 1, Plz/Ort 12345 Ort, Land DE, "
                                 "Telefon/Fax 01 234, E-Mail a@b.de, Internet www.b.de";
        QTest::newRow("Lücken") << QStringList{"Anna", "", "", "12345 Ort", "", " ", "", ""}
                                << "Anna, Plz/Ort 12345 Ort";
        QTest::newRow("nur Nachname")
            << QStringList{"", "Berg", "", "", "", "01 2"} << "Berg, Telefon/Fax 01 2";
        QTest::newRow("leer") << QStringList{} << "";
    }
    void Zeilensatz() {
        QFETCH(QStringList, Felder);
        QFETCH(QString, Satz);
        TDatenRec R;
        R.Infos = QStringLiteral("nicht gesprochen");
        for (qsizetype i = 0; i < Felder.size(); ++i)
            *::Felder(R)[std::size_t(i)] = Felder[i];
        F->Daten.Add(R);
        F->SetLvDaten(0);
        const QAbstractItemModel *M = F->EintragsListe->model();
        QCOMPARE(M->index(0, 0).data(Qt::AccessibleTextRole).toString(), Satz);
        QVERIFY(M->index(0, 1).data(Qt::AccessibleTextRole).isNull());
    }

    // A screen reader meets the list as a list of entries: one item per row, named by its
    // sentence and its place, focused and marked as the row is; a change of the rows renames the
    // items. (What a screen reader is told when the focus moves, tests/a11y checks.)
    void ListeFuerScreenReader() {
        Oeffnen(BuchDatei("drei.zwd", 3));
        QAccessibleInterface *Liste = QAccessible::queryAccessibleInterface(F->EintragsListe);
        QCOMPARE(Liste->role(), QAccessible::List);
        QCOMPARE(Liste->text(QAccessible::Name), QString("Einträge"));
        QCOMPARE(Liste->childCount(), 3);
        QAccessibleInterface *Zeile = Liste->child(1);
        QCOMPARE(Zeile->role(), QAccessible::ListItem);
        QCOMPARE(Zeile->text(QAccessible::Name), QString("V0001 N2, 2 von 3"));
        QCOMPARE(Zeile->parent(), Liste);
        QCOMPARE(Liste->indexOfChild(Zeile), 1);
        QCOMPARE(Liste->childAt(Zeile->rect().center().x(), Zeile->rect().center().y()), Zeile);
        F->SetItemIndex(1);
        QVERIFY(Zeile->state().focused && Zeile->state().selected);
        QVERIFY(!Liste->child(2)->state().focused && !Liste->child(2)->state().selected);
        QCOMPARE(Liste->focusChild(), Zeile);

        Taste(QKeySequence(QStringLiteral("Ctrl+X")));
        QCOMPARE(Liste->childCount(), 2);
        QCOMPARE(Liste->child(1)->text(QAccessible::Name), QString("V0002 N1, 2 von 2"));
    }

    void LeeresBuch() {
        QCOMPARE(F->EintragsListe->model()->columnCount(), 8);
        QCOMPARE(F->EintragsListe->model()->headerData(2, Qt::Horizontal).toString(),
                 QString("Straße/Hausnr."));
        QCOMPARE(Status(), QString("Eintrag: 0/0|0 markiert"));
        QVERIFY(!F->DetailsKnopf->isEnabled());
        QVERIFY(!F->BearbeitenKnopf->isEnabled());
        QVERIFY(F->NeuKnopf->isEnabled());
        QVERIFY(F->windowTitle() == "KeinName - Zettelwerk V1.11");
        QCOMPARE(F->StatusFelder[1]->text(),
                 QString("Strg+O=Datei öffnen; Strg+U=Datei speichern unter"));
    }

    void StatusZeile() {
        Oeffnen(BuchDatei("tausend.zwd", 1000));
        QCOMPARE(F->StatusFelder[1]->text(),
                 QString("Strg+N=Neuer Eintrag; Strg+D=Details; Strg+B=Eintrag bearbeiten"));
        QCOMPARE(Status(), QString("Eintrag: 1/1.000|1 markiert"));
        F->EintragsListe->selectAll();
        F->EintragsListe->selectionModel()->setCurrentIndex(
            F->EintragsListe->model()->index(999, 0), QItemSelectionModel::NoUpdate);
        QCOMPARE(Status(), QString("Eintrag: 1.000/1.000|1.000 markiert"));
        QVERIFY(F->BearbeitenKnopf->isEnabled());
        // Marked rows without a focused one.
        F->SetItemIndex(-1);
        Markiere(3);
        Markiere(5);
        QCOMPARE(Status(), QString("Eintrag: 0/1.000|2 markiert"));
        QVERIFY(!F->DetailsKnopf->isEnabled());
        F->SetLvDaten(5000);
        QCOMPARE(Status(), QString("Eintrag: 0/1.000|0 markiert"));
    }

    // Coming into the list by the keyboard leaves marks without a focused row as they are;
    // the first row becomes focused when the user moves in the list.
    void MarkiertOhneFokusBeimHineintabben() {
        Oeffnen(BuchDatei("fuenf.zwd", 5));
        F->SetItemIndex(-1);
        Markiere(2);
        F->NeuKnopf->setFocus(Qt::TabFocusReason);
        F->EintragsListe->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), F->EintragsListe);
        QCOMPARE(F->ItemIndex(), -1);
        QCOMPARE(Status(), QString("Eintrag: 0/5|1 markiert"));
        QVERIFY(!F->BearbeitenKnopf->isEnabled());
        QTest::keyClick(F->EintragsListe, Qt::Key_Down);
        QCOMPARE(F->ItemIndex(), 0);
    }

    // An activate request restores a minimised window to the state it had before.
    void AktivierenStelltWiederHer_data() {
        QTest::addColumn<bool>("MaximiertS");
        QTest::newRow("maximised") << true;
        QTest::newRow("normal") << false;
    }
    void AktivierenStelltWiederHer() {
        QFETCH(bool, MaximiertS);
        if (MaximiertS)
            F->showMaximized();
        F->showMinimized();
        QVERIFY(F->isMinimized());
        F->Anfrage(MsgActivateRequest);
        QVERIFY(!F->isMinimized());
        QCOMPARE(F->isMaximized(), MaximiertS);
    }

    // The marked ranges are worked out once per change and kept: after every change of the marks
    // or of the rows, the status line and the marked entries must match a fresh look at the list.
    void MarkierungFolgtJederAenderung() {
        Oeffnen(BuchDatei("zwanzig.zwd", 20));
        QItemSelectionModel *Auswahl = F->EintragsListe->selectionModel();
        const auto Pruefen = [&](const char *ASchritt) {
            QModelIndexList Zeilen = Auswahl->selectedRows();
            std::sort(Zeilen.begin(), Zeilen.end());
            TListe Erwartet;
            for (const QModelIndex &Zeile : Zeilen)
                Erwartet.append(F->Daten.Liste[Zeile.row()]);
            QVERIFY2(Status().endsWith(QStringLiteral("|%1 markiert").arg(Zeilen.size())),
                     ASchritt);
            QVERIFY2(F->MarkierunginDaten().Liste == Erwartet, ASchritt);
        };
        Pruefen("opened");
        for (int Zeile : {3, 7, 8, 15})
            Markiere(Zeile);
        Pruefen("marked");
        Auswahl->select(F->EintragsListe->model()->index(7, 0),
                        QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        Pruefen("one unmarked");
        F->Daten.Insert(Eintrag(QStringLiteral("A")), 0);
        F->SetLvDatenRec(F->Daten.Liste[0], 0);
        Pruefen("a row inserted above the marks");
        P->Antworten << TKnopf::Ja;
        F->MenuAktLoeschen->trigger();
        Pruefen("marked rows deleted");
        Markiere(2);
        Aendern();
        Pruefen("a row added at the end");
        P->Antworten << TKnopf::Ja;
        F->MenuAktZurueck->trigger();
        Pruefen("undone");
        F->MenuAktAlleMarkieren->trigger();
        Pruefen("all marked");
        F->SetLvDaten(2);
        Pruefen("rows filled anew");
    }

    void Spaltenbreiten() {
        QTreeView *L = F->EintragsListe;
        L->resize(999 + L->width() - L->viewport()->width(), 300);
        QCOMPARE(L->viewport()->width(), 999);
        F->CreateListView();
        // The shares of the width, but never narrower than a column's title.
        const QList<int> Anteile = {129, 139, 129, 119, 119, 119, 119, 119};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(L->header()->sectionSize(i),
                     std::max(Anteile[i], L->header()->sectionSizeHint(i)));
    }

    // Every sort command sorts again and keeps the focused entry focused, marked alone; a header
    // click never changes the direction.
    void SortBefehle() {
        Oeffnen(BuchDatei("fuenf.zwd", 5));
        QCOMPARE(F->Daten.Liste[0].Vorname, QString("V0000"));
        F->SetItemIndex(3);
        Markiere(1);
        const auto Fokussiert = [this] { return F->Daten.Liste[F->ItemIndex()].Vorname; };
        F->MenuSortNr[snNachname]->trigger();
        QCOMPARE(F->SortNr(), snNachname);
        QCOMPARE(F->Daten.Liste[0].Nachname, QString("N1"));
        QCOMPARE(Fokussiert(), QString("V0003"));
        QCOMPARE(Status(), QString("Eintrag: 2/5|1 markiert"));

        F->MenuSortAb->trigger();
        QVERIFY(!F->SortAufS());
        QCOMPARE(F->Daten.Liste[0].Nachname, QString("N5"));
        Markiere(2);
        F->MenuSortAb->trigger();
        QCOMPARE(Status(), QString("Eintrag: 4/5|1 markiert"));

        for (int Klick = 0; Klick < 2; ++Klick) {
            F->EintragsListe->header()->sectionClicked(0);
            QCOMPARE(F->SortNr(), snVorname);
            QVERIFY(!F->SortAufS());
            QCOMPARE(F->Daten.Liste[0].Vorname, QString("V0004"));
            QCOMPARE(Fokussiert(), QString("V0003"));
            QVERIFY(F->MenuSortNr[snVorname]->isChecked());
            QVERIFY(F->MenuSortAb->isChecked());
        }
    }

    // In a long list the focused entry is scrolled into view at its new row, and Shift+Down marks
    // from there; without a focused entry the first row becomes focused.
    void SortBehaeltPlatz() {
        Oeffnen(BuchDatei("lang.zwd", 400));
        F->SetItemIndex(390);
        Taste(Qt::Key_Up);
        F->MenuSortNr[snNachname]->trigger();
        const QModelIndex Fokus = F->EintragsListe->currentIndex();
        QCOMPARE(F->Daten.Liste[Fokus.row()].Vorname, QString("V0389"));
        QVERIFY(Fokus.row() != 389);
        QVERIFY(F->EintragsListe->viewport()->rect().contains(F->EintragsListe->visualRect(Fokus)));
        Taste(QKeySequence(Qt::SHIFT | Qt::Key_Down));
        QCOMPARE(Status(), QString("Eintrag: %1/400|2 markiert").arg(Fokus.row() + 2));

        F->SetItemIndex(-1);
        F->MenuSortAb->trigger();
        QCOMPARE(F->ItemIndex(), 0);
    }

    void SpeichernNurMitAenderungen() {
        emit F->MenuDatei->aboutToShow();
        QVERIFY(!F->MenuDateiSpeichern->isEnabled());
        QVERIFY(!F->MenuDateiClose->isEnabled());
        // A disabled command's shortcut does nothing.
        F->MenuDateiSpeichern->trigger();
        QVERIFY(P->Dialoge.isEmpty());
        Aendern();
        emit F->MenuDatei->aboutToShow();
        QVERIFY(F->MenuDateiSpeichern->isEnabled());
        QVERIFY(F->MenuDateiClose->isEnabled());
        // Saving a book that names no file asks for a name first.
        P->DateiAntworten << TDateiWahl{Pfad("erst.zwd"), 1};
        F->MenuDateiSpeichern->trigger();
        QCOMPARE(P->Dialoge.size(), 1);
        QCOMPARE(P->Dialoge[0].Titel, QString("Zettelwerkdatei speichern unter"));
        QCOMPARE(P->Dialoge[0].DefaultExt, QString("ZWD"));
        QVERIFY(P->Dialoge[0].UeberschreibFrage);
        QCOMPARE(F->windowTitle(), QString("erst.zwd - Zettelwerk V1.11"));
        emit F->MenuDatei->aboutToShow();
        QVERIFY(!F->MenuDateiSpeichern->isEnabled());
        TDaten Gelesen;
        QVERIFY(Gelesen.LoadFromFile(Pfad("erst.zwd"), false));
        QCOMPARE(Gelesen.Count(), 1);
    }

    // The save question on open, close and quit: Abbrechen stops, Nein discards, Ja saves.
    void SpeicherFrage_data() {
        QTest::addColumn<QString>("Befehl");
        QTest::addColumn<int>("Antwort");
        QTest::addColumn<bool>("Ausgefuehrt");
        QTest::addColumn<bool>("Gespeichert");
        for (const char *Befehl : {"open", "close", "quit"}) {
            QTest::addRow("%s, Abbrechen", Befehl)
                << Befehl << int(TKnopf::Abbrechen) << false << false;
            QTest::addRow("%s, Nein", Befehl) << Befehl << int(TKnopf::Nein) << true << false;
            QTest::addRow("%s, Ja", Befehl) << Befehl << int(TKnopf::Ja) << true << true;
        }
    }
    void SpeicherFrage() {
        QFETCH(QString, Befehl);
        QFETCH(int, Antwort);
        QFETCH(bool, Ausgefuehrt);
        QFETCH(bool, Gespeichert);
        const QString Alt = BuchDatei("alt.zwd", 2);
        const QString Anderes = BuchDatei("anderes.zwd", 7);
        Oeffnen(Alt);
        Aendern();
        P->Antworten << TKnopf(Antwort);
        bool Geschlossen = false;
        if (Befehl == "open")
            Oeffnen(Anderes);
        else if (Befehl == "close")
            F->MenuDateiClose->trigger();
        else
            Geschlossen = F->close();
        QCOMPARE(P->Texte().last(),
                 QString("Sollen die vorgenommenen Änderungen gespeichert werden?"));
        QCOMPARE(P->Meldungen.last().Art, TMeldungsArt::Bestaetigung);
        TDaten Datei;
        QVERIFY(Datei.LoadFromFile(Alt, false));
        QCOMPARE(Datei.Count(), Gespeichert ? 3 : 2);
        if (Befehl == "open")
            QCOMPARE(F->Daten.Count(), Ausgefuehrt ? 7 : 3);
        else if (Befehl == "close")
            QCOMPARE(F->Daten.Count(), Ausgefuehrt ? 0 : 3);
        else
            QCOMPARE(Geschlossen, Ausgefuehrt);
        QCOMPARE(F->UndoDaten.Count(), 1 + (Ausgefuehrt && Befehl != "quit"));
    }

    // Save as into a folder that cannot take the file: the message names the new path, the
    // title already shows it, and the changes stay unsaved.
    void SpeichernUnterScheitert() {
        Aendern();
        const QString Ziel = Pfad("fehlt/neu.zwd");
        P->DateiAntworten << TDateiWahl{Ziel, 1};
        QVERIFY(!F->Speichern(true));
        QCOMPARE(P->Texte(), QStringList{"Die Datei \"" + QDir::toNativeSeparators(Ziel) +
                                         "\" konnte nicht gespeichert werden!"});
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Fehler);
        QCOMPARE(F->windowTitle(), QString("neu.zwd - Zettelwerk V1.11"));
        QCOMPARE(F->Filename(), Ziel);
        emit F->MenuDatei->aboutToShow();
        QVERIFY(F->MenuDateiSpeichern->isEnabled());
        // Cancelling the dialog from the save question keeps the window open.
        P->Antworten << TKnopf::Ja;
        F->SetFilename(Ordner.path() + "/");
        P->DateiAntworten << std::nullopt;
        QVERIFY(!F->close());
        QCOMPARE(F->Daten.Count(), 1);
    }

    void FremdesFormat() {
        Oeffnen(BuchDatei("gut.zwd", 2));
        const QString Text = Pfad("export.txt");
        QVERIFY(Buch(3).SaveToFile(Text, true));
        Oeffnen(Text);
        QCOMPARE(P->Texte(), QStringList{DateiformatUnbekanntText()});
        QCOMPARE(F->Daten.Count(), 2);
        QCOMPARE(F->windowTitle(), QString("gut.zwd - Zettelwerk V1.11"));
        QCOMPARE(F->Filename(), Pfad("gut.zwd"));
        // A file that vanished after it was chosen is reported with its full path.
        Oeffnen(Pfad("weg.zwd"));
        QCOMPARE(P->Texte().last(), "Die Datei \"" + QDir::toNativeSeparators(Pfad("weg.zwd")) +
                                        "\" konnte nicht geöffnet werden!");
        QCOMPARE(F->Daten.Count(), 2);
#ifndef Q_OS_WIN
        // A named pipe cannot be read as a book and is reported so, without waiting for a writer.
        const QString Roehre = Pfad("roehre.zwd");
        QCOMPARE(mkfifo(QFile::encodeName(Roehre).constData(), 0600), 0);
        Oeffnen(Roehre);
        QCOMPARE(P->Texte().last(), "Die Datei \"" + QDir::toNativeSeparators(Roehre) +
                                        "\" konnte nicht geöffnet werden!");
        QCOMPARE(F->Daten.Count(), 2);
#endif
    }

    void Lade() {
        QVERIFY(!F->Lade(QString()));
        QVERIFY(!F->Lade(Pfad("kein/ordner.zwd")));
        QVERIFY(F->Lade(Pfad("fehlt.zwd")));
        QCOMPARE(F->Filename(), Ordner.path() + "/");
        QCOMPARE(F->windowTitle(), QString("KeinName - Zettelwerk V1.11"));
        QVERIFY(F->Lade(BuchDatei("da.zwd", 4)));
        QCOMPARE(F->Filename(), Pfad("da.zwd"));
        QCOMPARE(F->Daten.Count(), 4);
        QVERIFY(F->Daten.Ident(F->SaveDaten));
        QCOMPARE(F->UndoDaten.Count(), 0);
        QVERIFY(P->Meldungen.isEmpty());
    }

    void SchliessenUndRueckgaengig() {
        Oeffnen(BuchDatei("zu.zwd", 3));
        F->MenuDateiClose->trigger();
        QCOMPARE(F->Daten.Count(), 0);
        QCOMPARE(F->Filename(), Ordner.path() + "/");
        QCOMPARE(F->windowTitle(), QString("KeinName - Zettelwerk V1.11"));
        const TUndoDatenRec &Vorher = F->UndoDaten.Liste.last();
        QCOMPARE(Vorher.Filename, Pfad("zu.zwd"));
        QCOMPARE(Vorher.Daten.Count(), 3);
        QCOMPARE(Vorher.ItemIndex, 0);
        QCOMPARE(Vorher.MarkDaten.Count(), 1);
    }

    // Sort order, font, labelling and the open file come back at the next start.
    void EinstellungenUeberleben() {
        Oeffnen(BuchDatei("bleibt.zwd", 3));
        F->MenuSortNr[snOrt]->trigger();
        F->MenuSortAb->trigger();
        F->MenuAnsDetailNamen->trigger();
        QFont Fett(QStringLiteral("DejaVu Sans"), 20);
        Fett.setBold(true);
        Fett.setItalic(true);
        Fett.setUnderline(true);
        P->SchriftAntworten << TSchriftWahl{Fett, QColor(Qt::darkBlue)};
        F->MenuAnsSchriftart->trigger();
        QCOMPARE(F->EintragsListe->font().pointSize(), 20);
        QCOMPARE(F->EintragsListe->palette().color(QPalette::Text), QColor(Qt::darkBlue));
        QVERIFY(F->NeuKnopf->font().bold());
        QCOMPARE(EinstellungenOeffnen()->value("FontStyle").toInt(), 7);
        QCOMPARE(EinstellungenOeffnen()->value("FontColor").toInt(), 0x800000);
        QVERIFY(F->close());
        NeuesFenster();
        QCOMPARE(F->SortNr(), snOrt);
        QVERIFY(!F->SortAufS());
        QVERIFY(!F->DetailNamenS());
        QCOMPARE(F->Filename(), Pfad("bleibt.zwd"));
        QCOMPARE(F->Daten.Count(), 3);
        QVERIFY(F->GlobalFont.bold() && F->GlobalFont.italic() && F->GlobalFont.underline());
        QCOMPARE(F->GlobalFont.pointSize(), 20);
        QCOMPARE(F->GlobalFontFarbe, QColor(Qt::darkBlue));
        // The next font dialog starts from the chosen colour.
        P->SchriftAntworten << std::nullopt;
        F->MenuAnsSchriftart->trigger();
        QCOMPARE(P->SchriftGezeigt.last().Farbe, QColor(Qt::darkBlue));
        // After closing the book only its folder is kept: the next start opens nothing.
        F->MenuDateiClose->trigger();
        F.reset();
        NeuesFenster();
        QCOMPARE(F->Filename(), Ordner.path() + "/");
        QCOMPARE(F->Daten.Count(), 0);
    }

    // The recent files stand before "&Beenden"; a vanished one is reported once and dropped.
    void ZuletztGeoeffnet() {
        const QString A = BuchDatei("a.zwd", 1), B = BuchDatei("b.zwd", 2);
        Oeffnen(A);
        Oeffnen(B);
        emit F->MenuDatei->aboutToShow();
        QStringList Texte;
        for (QAction *Aktion : F->MenuDatei->actions())
            Texte << (Aktion->isSeparator() ? QString("-") : Aktion->text());
        QCOMPARE(Texte, (QStringList{"Ö&ffnen…", "&Speichern", "Speichern &unter…", "&Importieren…",
                                     "S&ynchronisieren", "Adressbuch auf dem Ser&ver…",
                                     "S&chließen", "-", "&1 " + QDir::toNativeSeparators(B),
                                     "&2 " + QDir::toNativeSeparators(A), "-", "&Beenden"}));
        QFile::remove(A);
        F->MenuDatei->actions()[9]->trigger();
        QCOMPARE(P->Texte(), QStringList{"Die Datei \"" + QDir::toNativeSeparators(A) +
                                         "\" konnte nicht geöffnet werden!"});
        QCOMPARE(F->Filename(), B);
        QCOMPARE(F->HistoryMenuList.Count(), 1);
        emit F->MenuDatei->aboutToShow();
        QCOMPARE(F->MenuDatei->actions().size(), 11);
        F->MenuDatei->actions()[8]->trigger(); // the open book again: reopened, no message
        QCOMPARE(P->Meldungen.size(), 1);
        QCOMPARE(F->Daten.Count(), 2);
    }

    void Dateidialoge() {
        const TDateiDialog Oeffnen_ = THauptfenster::BuchOeffnenDialog();
        QCOMPARE(Oeffnen_.Titel, QString("Zettelwerkdatei öffnen"));
        QCOMPARE(Oeffnen_.Filter,
                 QString("Zettelwerkdateien (*.ZWD)|*.ZWD|Importdateien (*.ZWI)|*.ZWI|Alle "
                         "Zettelwerkdateien (*.ZWD; *.ZWI)|*.ZWD;*.ZWI|Alle Dateien (*.*)|*.*"));
        QCOMPARE(Oeffnen_.FilterIndex, 1);
        P->DateiAntworten << std::nullopt;
        F->EintragsListe->setFocus();
        F->MenuDateiOeffnen->trigger();
        QCOMPARE(P->Dialoge[0].InitialDir, QCoreApplication::applicationDirPath() + "/");
        QCOMPARE(QApplication::focusWidget(), F->EintragsListe);
    }

    // Undo brings a deleted entry back after the book was saved without it: the book then
    // differs from its file and counts as unsaved, also when another book was opened in between;
    // a step back to the state that the file holds counts as saved.
    void RueckgaengigNachSpeichern_data() {
        QTest::addColumn<bool>("AnderesBuchS");
        QTest::newRow("direkt") << false;
        QTest::newRow("über ein anderes Buch") << true;
    }
    void RueckgaengigNachSpeichern() {
        QFETCH(bool, AnderesBuchS);
        const QString A = BuchDatei("a.zwd", 3);
        Oeffnen(A);
        P->Antworten << TKnopf::Ja;
        F->MenuAktLoeschen->trigger();
        F->MenuDateiSpeichern->trigger();
        if (AnderesBuchS) {
            Oeffnen(BuchDatei("b.zwd", 1));
            Zuruecknehmen();
            QCOMPARE(F->Daten.Count(), 2);
            QVERIFY(!SpeichernFrei());
        }
        Zuruecknehmen();
        QCOMPARE(F->Filename(), A);
        QCOMPARE(F->Daten.Count(), 3);
        QVERIFY(SpeichernFrei());
        P->Antworten << TKnopf::Abbrechen;
        QVERIFY(!F->close());
        QCOMPARE(P->Texte().last(),
                 QString("Sollen die vorgenommenen Änderungen gespeichert werden?"));
    }

    // A settings store that cannot be opened is neither read nor written, and the window keeps
    // its start-up state instead of the defaults of a first start: detail labels off, the font
    // of the font dialog. A FIFO in its place must not hold up the start.
    void EinstellungenNichtZuOeffnen_data() {
        QTest::addColumn<bool>("FifoS");
        QTest::newRow("FIFO") << true;
        QTest::newRow("Ordner") << false;
    }
    void EinstellungenNichtZuOeffnen() {
#ifdef Q_OS_WIN
        QSKIP("Unter Windows liegen die Einstellungen in der Registry, nicht in einer Datei.");
#else
        QFETCH(bool, FifoS);
        const QString Datei = EinstellungenOeffnen()->fileName();
        F.reset();
        QFile::remove(Datei);
        const auto Aufraeumen = qScopeGuard([&] {
            QFile::remove(Datei);
            QDir().rmdir(Datei);
        });
        QVERIFY(FifoS ? mkfifo(QFile::encodeName(Datei).constData(), 0600) == 0
                      : QDir().mkdir(Datei));
        QVERIFY(!EinstellungenOeffnen());
        NeuesFenster();
        QVERIFY(!F->DetailNamenS());
        QCOMPARE(F->GlobalFont.family(), QString("Courier New"));
        QCOMPARE(F->windowTitle(), QString("KeinName - Zettelwerk V1.11"));
        QVERIFY(F->close());
        QCOMPARE(QFileInfo(Datei).isDir(), !FifoS);
#endif
    }

    // A recent file that fails to open after the save question saved the book under a new name:
    // the entry of the failed file goes, not the one that now stands at its former place.
    void ZuletztGeoeffnetNachSpeichernUnter() {
        const QString A = BuchDatei("a.zwd", 1), B = BuchDatei("b.zwd", 2);
        Oeffnen(A);
        Oeffnen(B);
        F->MenuDateiClose->trigger();
        Aendern();
        QVERIFY(QFile::remove(A));
        emit F->MenuDatei->aboutToShow();
        QAction *Eintrag = F->MenuDatei->actions()[9];
        QCOMPARE(Eintrag->text(), "&2 " + QDir::toNativeSeparators(A));
        P->Antworten << TKnopf::Ja;
        P->DateiAntworten << TDateiWahl{Pfad("neu.zwd"), 1};
        Eintrag->trigger();
        QCOMPARE(P->Texte().last(),
                 "Die Datei \"" + QDir::toNativeSeparators(A) + "\" konnte nicht geöffnet werden!");
        // The list keeps paths as the system writes them.
        QCOMPARE(
            F->HistoryMenuList.Strings(),
            (QStringList{QDir::toNativeSeparators(Pfad("neu.zwd")), QDir::toNativeSeparators(B)}));
    }

    // Save as refuses a write-protected file with a message and lets the user choose again.
    void SpeichernUnterSchreibgeschuetzt() {
        TOhneRootRechte Rechte;
        if (!Rechte.Wirksam())
            QSKIP(qPrintable(Rechte.Grund()));
        QTemporaryDir Eigen;
        const QString Fest = Eigen.filePath("fest.zwd"), Frei = Eigen.filePath("frei.zwd");
        QVERIFY(Buch(1).SaveToFile(Fest, false));
        QVERIFY(QFile::setPermissions(Fest, QFile::ReadOwner));
        Aendern();
        P->DateiAntworten << TDateiWahl{Fest, 1} << TDateiWahl{Frei, 1};
        F->MenuDateiSpeichernUnter->trigger();
        QCOMPARE(P->Texte(), QStringList{"Die Datei \"" + QDir::toNativeSeparators(Fest) +
                                         "\" ist schreibgeschützt!\r\nBitte wählen Sie einen "
                                         "anderen Dateinamen."});
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Fehler);
        QCOMPARE(P->Dialoge.size(), 1);
        QCOMPARE(F->Filename(), Frei);
        QVERIFY(!SpeichernFrei());
        TDaten Alt;
        QVERIFY(Alt.LoadFromFile(Fest, false));
        QCOMPARE(Alt.Count(), 1);
    }

    // Without a book, the dialogs start in the program's folder, or in the user's documents
    // when the program's folder takes no files, as the folder of an installed program.
    void StartordnerSchreibgeschuetzt() {
        TOhneRootRechte Rechte;
        if (!Rechte.Wirksam())
            QSKIP(qPrintable(Rechte.Grund()));
        QTemporaryDir Programm;
        QVERIFY(QFile::setPermissions(Programm.path(), QFile::ReadOwner | QFile::ExeOwner));
        const auto Aufraeumen = qScopeGuard([&] {
            QFile::setPermissions(Programm.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        F->ProgrammOrdner = Programm.path() + "/";
        F->SetFilename(F->ProgrammOrdner);
        P->DateiAntworten << std::nullopt;
        F->MenuDateiSpeichernUnter->trigger();
        QCOMPARE(P->Dialoge.last().InitialDir,
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/");
    }
};
ZW_TEST(THauptTest);

#include "tst_Haupt.moc"
