// The entry commands as the user meets them: the entry dialog for new, edit and duplicate, delete
// with its questions, the entry clipboard across books, undo, the enabling of the commands and
// their shortcuts, the question on an empty book at start, and rows that follow the book.

#include "HauptFixture.h"
#include "Neu.h"
#include "TestRegister.h"
#include "Vornamen.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <functional>

Q_DECLARE_METATYPE(TKnopf)

namespace {

using TAntwort = std::function<void(TNeuForm &)>;

// Answers the entry dialog of the main window while it lives: each time the dialog shows, it
// notes the caption and the entry shown, and lets AAntwort fill and close it. A dialog that stays
// open is cancelled and fails the test. It lives on the test's stack, so it never answers the
// dialog of another test.
class TDialogAntwort {
public:
    explicit TDialogAntwort(TAntwort AAntwort) {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, &FTimer, [this, AAntwort] {
            TNeuForm *Dialog = Hauptfenster ? Hauptfenster->NeuForm : nullptr;
            if (!Dialog || !Dialog->isVisible())
                return;
            Titel << Dialog->windowTitle();
            Gezeigt = Dialog->GetNeuDatenRec();
            AAntwort(*Dialog);
            if (Dialog->isVisible()) {
                Dialog->reject();
                QTest::qFail("the entry dialog stayed open", __FILE__, __LINE__);
            }
        });
        FTimer.start();
    }

    QStringList Titel;
    TDatenRec Gezeigt;

private:
    QTimer FTimer;
};

TAntwort Mit(const TDatenRec &AEintrag) {
    return [AEintrag](TNeuForm &ADialog) {
        ADialog.SetNeuDatenRec(AEintrag);
        ADialog.accept();
    };
}

// OK after AAendern changed the entry that the dialog shows.
TAntwort Geaendert(const std::function<void(TDatenRec &)> &AAendern) {
    return [AAendern](TNeuForm &ADialog) {
        TDatenRec Eintrag = ADialog.GetNeuDatenRec();
        AAendern(Eintrag);
        ADialog.SetNeuDatenRec(Eintrag);
        ADialog.accept();
    };
}

void Abbrechen(TNeuForm &ADialog) {
    ADialog.reject();
}

QString ZeilenText(const QAbstractItemModel &AModell, int AZeile) {
    QStringList Spalten;
    for (int Spalte = 0; Spalte < AModell.columnCount(); ++Spalte)
        Spalten << AModell.data(AModell.index(AZeile, Spalte)).toString();
    return Spalten.join(QLatin1Char('|'));
}

// What the rows must show: the eight column texts of every entry, in the book's order.
QStringList BuchZeilen(const TDaten &ADaten) {
    QStringList Zeilen;
    for (const TDatenRec &R : ADaten.Liste) {
        QStringList Spalten;
        for (std::size_t Spalte = 0; Spalte < SortNrAnzahl; ++Spalte)
            Spalten << SortFeld(R, TSortNr(Spalte));
        Zeilen << Spalten.join(QLatin1Char('|'));
    }
    return Zeilen;
}

// The rows as a view or a screen reader keeps them: read once, and read again only where the
// model announces new or changed rows. What it holds must always be what the book holds.
class TZeilenSpiegel : public QObject {
public:
    explicit TZeilenSpiegel(const QAbstractItemModel &AModell) : FModell(AModell) {
        Alle();
        connect(&FModell, &QAbstractItemModel::modelReset, this, [this] { Alle(); });
        connect(&FModell, &QAbstractItemModel::layoutChanged, this, [this] { Alle(); });
        connect(&FModell, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int AErste, int ALetzte) {
                    for (int i = AErste; i <= ALetzte; ++i)
                        Zeilen.insert(i, ZeilenText(FModell, i));
                });
        connect(&FModell, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int AErste, int ALetzte) {
                    Zeilen.remove(AErste, ALetzte - AErste + 1);
                });
        connect(&FModell, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &AOben, const QModelIndex &AUnten) {
                    for (int i = AOben.row(); i <= AUnten.row(); ++i)
                        Zeilen[i] = ZeilenText(FModell, i);
                });
    }

    QStringList Zeilen;

private:
    void Alle() {
        Zeilen.clear();
        for (int i = 0; i < FModell.rowCount(); ++i)
            Zeilen << ZeilenText(FModell, i);
    }

    const QAbstractItemModel &FModell;
};

} // namespace

class THauptEintraegeTest : public THauptTestBasis {
    Q_OBJECT

    void SetFokus(int AZeile) {
        F->EintragsListe->selectionModel()->setCurrentIndex(
            F->EintragsListe->model()->index(AZeile, 0), QItemSelectionModel::NoUpdate);
    }

    // Marks exactly the rows AZeilen and focuses AFokus (-1: none).
    void Auswahl(const QList<int> &AZeilen, int AFokus) {
        F->SetItemIndex(-1);
        for (int Zeile : AZeilen)
            Markiere(Zeile);
        if (AFokus >= 0)
            SetFokus(AFokus);
    }

    // The captions of the enabled commands of AMenu after it opened.
    static QStringList Frei(QMenu *AMenu) {
        emit AMenu->aboutToShow();
        QStringList Texte;
        for (const QAction *Aktion : AMenu->actions())
            if (!Aktion->isSeparator() && !Aktion->menu() && Aktion->isEnabled())
                Texte << Aktion->text();
        emit AMenu->aboutToHide();
        return Texte;
    }

private slots:
    // New, edit and duplicate through the dialog, each with one snapshot, and undo back to the
    // empty book.
    void NeuBearbeitenDuplizierenRueckgaengig() {
        {
            TDialogAntwort Abbruch(Abbrechen);
            Taste(QKeySequence(QStringLiteral("Ctrl+N")));
            QCOMPARE(Abbruch.Titel, QStringList{"Neuer Eintrag"});
        }
        QCOMPARE(F->Daten.Count(), 0);
        QCOMPARE(F->UndoDaten.Count(), 0);

        {
            TDialogAntwort Neu(Mit(Eintrag("Anna", "Berg")));
            F->NeuKnopf->click();
            QCOMPARE(Neu.Gezeigt, TDatenRec());
        }
        QCOMPARE(F->Daten.Liste, TListe{Eintrag("Anna", "Berg")});
        QCOMPARE(Status(), QString("Eintrag: 1/1|1 markiert"));

        {
            TDialogAntwort Bearbeiten(Geaendert([](TDatenRec &R) { R.Nachname = "Zeh"; }));
            F->BearbeitenKnopf->click();
            QCOMPARE(Bearbeiten.Titel, QStringList{"Eintrag bearbeiten"});
            QCOMPARE(Bearbeiten.Gezeigt, Eintrag("Anna", "Berg"));
        }
        QCOMPARE(F->Daten.Liste, TListe{Eintrag("Anna", "Zeh")});

        {
            TDialogAntwort Duplizieren(Geaendert([](TDatenRec &R) { R.Infos = "zweite"; }));
            Taste(QKeySequence(QStringLiteral("Ctrl+P")));
            QCOMPARE(Duplizieren.Titel, QStringList{"Eintrag duplizieren"});
            QCOMPARE(Duplizieren.Gezeigt, Eintrag("Anna", "Zeh"));
        }
        QCOMPARE(F->Daten.Count(), 2);
        QVERIFY(F->Daten.FindDatenRecNr(Eintrag("Anna", "Zeh")) >= 0);
        QCOMPARE(F->Daten.Liste[F->ItemIndex()].Infos, QString("zweite"));
        QCOMPARE(F->MarkierunginDaten().Count(), 1);
        QCOMPARE(F->UndoDaten.Count(), 3);
        QCOMPARE(Frei(F->MenuAkt).filter("zurücksetzen"), QStringList{"Änderung 3 &zurücksetzen"});

        P->Antworten << TKnopf::Nein;
        Taste(QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(P->Texte(), QStringList{"Soll die Änderung 3 zurückgesetzt werden?"});
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Bestaetigung);
        QCOMPARE(P->Meldungen[0].Knoepfe, TKnopf::Ja | TKnopf::Nein);
        QCOMPARE(F->Daten.Count(), 2);

        P->Antworten << TKnopf::Ja << TKnopf::Ja;
        Taste(QKeySequence(QStringLiteral("Ctrl+Z")));
        Taste(QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(F->Daten.Liste, TListe{Eintrag("Anna", "Berg")});
        P->Antworten << TKnopf::Ja;
        Taste(QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(P->Texte().last(), QString("Soll die Änderung 1 zurückgesetzt werden?"));
        QCOMPARE(F->Daten.Count(), 0);
        QCOMPARE(F->ItemIndex(), -1);
        QCOMPARE(F->UndoDaten.Count(), 0);
    }

    // The new row goes to its place in the current order, the edited one moves to its new place,
    // and all other rows stay where they are.
    void Einordnen() {
        Oeffnen(BuchDatei("fuenf.zwd", 5));
        F->MenuSortNr[snNachname]->trigger();
        F->MenuSortAb->trigger();
        QCOMPARE(Vornamen(F->Daten), QStringList({"V0000", "V0001", "V0002", "V0003", "V0004"}));
        QSignalSpy Neuaufbau(F->EintragsListe->model(), &QAbstractItemModel::modelReset);
        {
            TDialogAntwort Neu(Mit(Eintrag("Zora", "N35")));
            F->MenuAktNeu->trigger();
        }
        QCOMPARE(Vornamen(F->Daten),
                 QStringList({"V0000", "V0001", "Zora", "V0002", "V0003", "V0004"}));
        QCOMPARE(F->ItemIndex(), 2);
        SetFokus(0);
        {
            TDialogAntwort Bearbeiten(Geaendert([](TDatenRec &R) { R.Nachname = "A"; }));
            F->MenuAktBearbeiten->trigger();
        }
        QCOMPARE(Vornamen(F->Daten),
                 QStringList({"V0001", "Zora", "V0002", "V0003", "V0004", "V0000"}));
        QCOMPARE(F->ItemIndex(), 5);
        QCOMPARE(F->MarkierunginDaten().Count(), 1);
        QCOMPARE(Neuaufbau.count(), 0);
    }

    void Loeschen_data() {
        QTest::addColumn<QList<int>>("Markiert");
        QTest::addColumn<int>("Fokus");
        QTest::addColumn<TKnopf>("Antwort");
        QTest::addColumn<QString>("Frage");
        QTest::addColumn<QStringList>("Rest");
        QTest::addColumn<int>("NeuerFokus");
        const QStringList Alle = Vornamen(Buch(10));
        QTest::newRow("2, 5, 7, focus 5: the entry of row 6 gets the focus")
            << QList<int>{2, 5, 7} << 5 << TKnopf::Ja
            << "Sollen alle 3 markierten Einträge gelöscht werden?"
            << QStringList{"V0000", "V0001", "V0003", "V0004", "V0006", "V0008", "V0009"} << 4;
        // The focus moves up by the marked rows above it, however many blocks they form.
        QTest::newRow("1, 3, focus 4: the entry of row 4 keeps the focus")
            << QList<int>{1, 3} << 4 << TKnopf::Ja
            << "Sollen alle 2 markierten Einträge gelöscht werden?"
            << QStringList{"V0000", "V0002", "V0004", "V0005", "V0006", "V0007", "V0008", "V0009"}
            << 2;
        QTest::newRow("1, 2, 4, focus 5: the entry of row 5 keeps the focus")
            << QList<int>{1, 2, 4} << 5 << TKnopf::Ja
            << "Sollen alle 3 markierten Einträge gelöscht werden?"
            << QStringList{"V0000", "V0003", "V0005", "V0006", "V0007", "V0008", "V0009"} << 2;
        QTest::newRow("last row, focused: the new last row gets the focus")
            << QList<int>{9} << 9 << TKnopf::Ja << "Soll der markierte Eintrag gelöscht werden?"
            << Alle.mid(0, 9) << 8;
        QTest::newRow("marked without focus: the first row gets the focus")
            << QList<int>{3, 4} << -1 << TKnopf::Ja
            << "Sollen alle 2 markierten Einträge gelöscht werden?"
            << QStringList{"V0000", "V0001", "V0002", "V0005", "V0006", "V0007", "V0008", "V0009"}
            << 0;
        QTest::newRow("all rows: an empty book without focus")
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 0 << TKnopf::Ja
            << "Sollen alle 10 markierten Einträge gelöscht werden?" << QStringList{} << -1;
        QTest::newRow("Nein: nothing changes")
            << QList<int>{2, 5} << 5 << TKnopf::Nein
            << "Sollen alle 2 markierten Einträge gelöscht werden?" << Alle << 5;
    }
    void Loeschen() {
        QFETCH(QList<int>, Markiert);
        QFETCH(int, Fokus);
        QFETCH(TKnopf, Antwort);
        QFETCH(QString, Frage);
        QFETCH(QStringList, Rest);
        QFETCH(int, NeuerFokus);
        Oeffnen(BuchDatei("zehn.zwd", 10));
        const int Schritte = F->UndoDaten.Count();
        Auswahl(Markiert, Fokus);
        P->Antworten << Antwort;
        Taste(QKeySequence(Qt::Key_Delete));
        QCOMPARE(P->Texte(), QStringList{Frage});
        QCOMPARE(Vornamen(F->Daten), Rest);
        QCOMPARE(F->EintragsListe->model()->rowCount(), Rest.size());
        QCOMPARE(F->ItemIndex(), NeuerFokus);
        const bool Geloescht = Antwort == TKnopf::Ja;
        QCOMPARE(F->UndoDaten.Count(), Schritte + Geloescht);
        if (Geloescht)
            QCOMPARE(F->MarkierunginDaten().Count(), Rest.isEmpty() ? 0 : 1);
        if (Rest.isEmpty()) {
            QCOMPARE(Status(), QString("Eintrag: 0/0|0 markiert"));
            QVERIFY(!F->DetailsKnopf->isEnabled());
            QVERIFY(!F->BearbeitenKnopf->isEnabled());
        }
    }

    // Cut entries leave without a question and can be pasted back once.
    void AusschneidenEinfuegen() {
        Oeffnen(BuchDatei("fuenf.zwd", 5));
        const TDaten Vorher = F->Daten;
        const int Schritte = F->UndoDaten.Count();
        Auswahl({1, 2, 4}, 2);
        Taste(QKeySequence(QStringLiteral("Ctrl+X")));
        QVERIFY(P->Meldungen.isEmpty());
        QCOMPARE(Vornamen(F->Daten), QStringList({"V0000", "V0003"}));
        QCOMPARE(Vornamen(F->CopyDaten), QStringList({"V0001", "V0002", "V0004"}));
        QCOMPARE(F->ItemIndex(), 1);
        QCOMPARE(F->UndoDaten.Count(), Schritte + 1);

        Taste(QKeySequence(QStringLiteral("Ctrl+V")));
        QCOMPARE(F->Daten.Liste, Vorher.Liste);
        QCOMPARE(Vornamen(F->MarkierunginDaten()), QStringList({"V0001", "V0002", "V0004"}));
        QCOMPARE(F->ItemIndex(), 1);
        QCOMPARE(F->CopyDaten.Count(), 0);
        QCOMPARE(F->UndoDaten.Count(), Schritte + 2);
        QVERIFY(!Frei(F->MenuAkt).contains(F->MenuAktEinfuegen->text()));
        Taste(QKeySequence(QStringLiteral("Ctrl+V")));
        QCOMPARE(F->UndoDaten.Count(), Schritte + 2);
    }

    // Copied entries go into another book without duplicates, as often as pasted; every row of
    // a pasted entry is marked, also both rows of an entry that the book holds twice.
    void KopierenInAnderesBuch() {
        Oeffnen(BuchDatei("a.zwd", 5));
        Auswahl({0, 2, 3}, 2);
        Taste(QKeySequence(QStringLiteral("Ctrl+C")));
        QCOMPARE(Vornamen(F->CopyDaten), QStringList({"V0000", "V0002", "V0003"}));
        QCOMPARE(F->MarkierunginDaten().Count(), 3);
        QCOMPARE(F->ItemIndex(), 2);

        TDaten B;
        for (const TDatenRec &R : {Eintrag("V0002", "N3"), Eintrag("V0002", "N3"), Eintrag("X")})
            B.Add(R);
        Oeffnen(BuchDatei("b.zwd", B));
        const int Schritte = F->UndoDaten.Count();
        for (int Mal = 1; Mal <= 2; ++Mal) {
            Taste(QKeySequence(QStringLiteral("Ctrl+V")));
            QCOMPARE(Vornamen(F->Daten), QStringList({"V0000", "V0002", "V0002", "V0003", "X"}));
            QCOMPARE(Vornamen(F->MarkierunginDaten()),
                     QStringList({"V0000", "V0002", "V0002", "V0003"}));
            QCOMPARE(F->ItemIndex(), 0);
            QCOMPARE(F->UndoDaten.Count(), Schritte + Mal);
            QCOMPARE(F->CopyDaten.Count(), 3);
        }
    }

    // The history keeps nine steps: the caption counts up to 9 and stays there.
    void NeunSchritte() {
        QCOMPARE(Frei(F->MenuAkt).filter("zurücksetzen"), QStringList{});
        QCOMPARE(F->MenuAktZurueck->text(), QString("Änderung 0 &zurücksetzen"));
        Oeffnen(BuchDatei("eins.zwd", 1));
        F->MenuAktKopieren->trigger();
        for (int Schritt = 2; Schritt <= 10; ++Schritt) {
            F->MenuAktEinfuegen->trigger();
            const QString Caption = QString("Änderung %1 &zurücksetzen").arg(std::min(Schritt, 9));
            QCOMPARE(Frei(F->MenuAkt).filter("zurücksetzen"), QStringList{Caption});
            QCOMPARE(Frei(F->ListenMenue).filter("zurücksetzen"), QStringList{Caption});
        }
    }

    // Undo after opening another file brings back the file name, the entries in the order in
    // force now, the saved state, the marked entry and the focused row of that time.
    void RueckgaengigNachOeffnen() {
        const QString A = BuchDatei("alt.zwd", 3);
        Oeffnen(A);
        Taste(QKeySequence(QStringLiteral("Ctrl+X"))); // the first row goes: A is changed
        F->MenuSortNr[snNachname]->trigger();
        QCOMPARE(Vornamen(F->Daten), QStringList({"V0002", "V0001"}));
        P->Antworten << TKnopf::Nein;
        Oeffnen(BuchDatei("neu.zwd", 4));
        F->MenuSortNr[snVorname]->trigger();
        P->Antworten << TKnopf::Ja;
        F->MenuAktZurueck->trigger();
        QCOMPARE(F->Filename(), A);
        QCOMPARE(F->windowTitle(), QString("alt.zwd - Zettelwerk V1.11"));
        QCOMPARE(Vornamen(F->Daten), QStringList({"V0001", "V0002"}));
        QCOMPARE(F->SaveDaten.Count(), 3);
        QVERIFY(Frei(F->MenuDatei).contains("&Speichern"));
        QCOMPARE(Vornamen(F->MarkierunginDaten()), QStringList{"V0001"});
        QCOMPARE(F->ItemIndex(), 1);
    }

    // What the two menus offer: "&Neuer Eintrag…" always, edit and duplicate only with a
    // focused row, the others only with marks, rows, clipboard entries or undo steps.
    void Freigabe() {
        QCOMPARE(Frei(F->MenuAkt), QStringList{"&Neuer Eintrag…"});
        QCOMPARE(Frei(F->ListenMenue), QStringList{"&Neuer Eintrag…"});
        Oeffnen(BuchDatei("drei.zwd", 3));
        Auswahl({1}, -1);
        QCOMPARE(Frei(F->MenuAkt),
                 QStringList({"&Neuer Eintrag…", "&Details aller markierten Einträge…",
                              "Änderung 1 &zurücksetzen", "&Alle Einträge markieren",
                              "Markierte Einträge &kopieren", "Markierte Einträge aus&schneiden",
                              "Markierte Einträge &löschen", "Markierte Einträge &exportieren…"}));
        SetFokus(1);
        F->MenuAktKopieren->trigger();
        QCOMPARE(Frei(F->ListenMenue),
                 QStringList({"&Neuer Eintrag…", "Eintrag &bearbeiten…", "Eintrag du&plizieren…",
                              "Änderung 1 &zurücksetzen", "&Alle Einträge markieren",
                              "Ausgeschnittene/Kopierte Einträge e&infügen",
                              "Markierte Einträge &kopieren", "Markierte Einträge aus&schneiden"}));
        Taste(QKeySequence(QStringLiteral("Ctrl+A")));
        QCOMPARE(F->MarkierunginDaten().Count(), 3);
        QCOMPARE(F->ItemIndex(), 0);
        QCOMPARE(F->UndoDaten.Count(), 1);
    }

    // A shortcut whose command is disabled does nothing, while the shortcut of an enabled one
    // reaches its command.
    void GesperrteTasten() {
        TDialogAntwort Dialog(Abbrechen);
        for (const char *Folge :
             {"Ctrl+B", "Ctrl+P", "Ctrl+Z", "Ctrl+V", "Ctrl+C", "Ctrl+X", "Del"}) {
            Taste(QKeySequence(QString(Folge)));
            QVERIFY2(Dialog.Titel.isEmpty() && P->Meldungen.isEmpty() &&
                         F->UndoDaten.Count() == 0 && F->CopyDaten.Count() == 0,
                     Folge);
        }
        Taste(QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(Dialog.Titel, QStringList{"Neuer Eintrag"});
    }

    // An empty book at start brings one question; Ja opens the entry dialog.
    void Startfrage_data() {
        QTest::addColumn<int>("Eintraege");
        QTest::addColumn<TKnopf>("Antwort");
        QTest::addColumn<QStringList>("Dialoge");
        QTest::newRow("empty, Ja") << 0 << TKnopf::Ja << QStringList{"Neuer Eintrag"};
        QTest::newRow("empty, Nein") << 0 << TKnopf::Nein << QStringList{};
        QTest::newRow("entries") << 2 << TKnopf::Ja << QStringList{};
    }
    void Startfrage() {
        QFETCH(int, Eintraege);
        QFETCH(TKnopf, Antwort);
        QFETCH(QStringList, Dialoge);
        if (Eintraege > 0) {
            Oeffnen(BuchDatei("da.zwd", Eintraege));
            QVERIFY(F->close());
        }
        F.reset();
        P->Antworten << Antwort;
        TDialogAntwort Dialog(Abbrechen);
        NeuesFenster(true);
        QTRY_VERIFY(!F->LeerbuchFrageTimer->isActive());
        const QStringList Fragen =
            Eintraege > 0 ? QStringList{}
                          : QStringList{"Das Zettelwerk enthält noch keinen Eintrag!\r\n"
                                        "Möchten Sie jetzt einen Eintrag erstellen?"};
        QCOMPARE(P->Texte(), Fragen);
        QCOMPARE(Dialog.Titel, Dialoge);
        QCOMPARE(F->Daten.Count(), Eintraege);
        P->Antworten.clear();
    }

    // Entries that the sort compares as equal change places at every sort; the rows follow the
    // book all the same, for every reader of the model, through every command that changes it.
    void ZeilenFolgenDemBuch() {
        TDaten Buch_;
        for (const TDatenRec &R : {Eintrag("Anna", "Müller"), Eintrag("anna", "Mueller"),
                                   Eintrag("Bert", "Kahn"), Eintrag("Carl", "Lahn")})
            Buch_.Add(R);
        Oeffnen(BuchDatei("gleich.zwd", Buch_));
        QAbstractItemModelTester Pruefer(F->EintragsListe->model(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
        const TZeilenSpiegel Spiegel(*F->EintragsListe->model());
        const auto Gleichauf = [&] {
            QCOMPARE(Spiegel.Zeilen, BuchZeilen(F->Daten));
            QCOMPARE(F->MarkierunginDaten().Count(), 1);
        };
        const TListe Vorher = F->Daten.Liste;
        {
            TDialogAntwort Neu(Mit(Eintrag("Dora", "Lahn")));
            F->MenuAktNeu->trigger();
        }
        QVERIFY2(F->Daten.Liste[0] == Vorher[1], "the sort swaps the two tied entries");
        QCOMPARE(F->Daten.Liste[F->ItemIndex()], Eintrag("Dora", "Lahn"));
        Gleichauf();
        SetFokus(2);
        {
            TDialogAntwort Bearbeiten(Geaendert([](TDatenRec &R) { R.Vorname = "Berta"; }));
            F->MenuAktBearbeiten->trigger();
        }
        QCOMPARE(F->Daten.Liste[F->ItemIndex()], Eintrag("Berta", "Kahn"));
        Gleichauf();
        {
            TDialogAntwort Duplizieren(Geaendert([](TDatenRec &R) { R.Infos = "2"; }));
            F->MenuAktDuplizieren->trigger();
        }
        QCOMPARE(F->Daten.Liste[F->ItemIndex()].Infos, QString("2"));
        Gleichauf();
        P->Antworten << TKnopf::Ja;
        F->MenuAktLoeschen->trigger();
        Gleichauf();
        P->Antworten << TKnopf::Ja;
        F->MenuAktZurueck->trigger();
        QCOMPARE(Spiegel.Zeilen, BuchZeilen(F->Daten));
    }
};
ZW_TEST(THauptEintraegeTest);

#include "tst_HauptEintraege.moc"
