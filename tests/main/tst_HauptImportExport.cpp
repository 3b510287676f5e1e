// Export of the marked entries and import of another book, through the real commands with
// scripted file dialogs and answers.

#include "HauptFixture.h"
#include "OhneRootRechte.h"
#include "TestRegister.h"
#include "Vornamen.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

QByteArray Inhalt(const QString &APfad) {
    QFile Datei(APfad);
    return Datei.open(QIODevice::ReadOnly) ? Datei.readAll() : QByteArray();
}

bool IstBuch(const QString &APfad) {
    return Inhalt(APfad).startsWith(QByteArray("\x00\x05ZWV01", 7));
}

bool IstText(const QString &APfad) {
    return Inhalt(APfad).startsWith("Vorname\tNachname\t");
}

TDaten Gelesen(const QString &APfad) {
    TDaten D;
    if (!D.LoadFromFile(APfad, false))
        qWarning("cannot read %s", qPrintable(APfad));
    return D;
}

} // namespace

class THauptImportExportTest : public THauptTestBasis {
    Q_OBJECT

    QString Buchpfad;

    // The book V0000..V0004 open, rows 1 and 3 marked.
    void BuchMitZweiMarken() {
        Buchpfad = BuchDatei("buch.zwd", 5);
        Oeffnen(Buchpfad);
        F->SetItemIndex(1);
        Markiere(3);
    }

    void Exportieren(const QString &APfad, int ATyp) {
        P->DateiAntworten << TDateiWahl{APfad, ATyp};
        Taste(QKeySequence(QStringLiteral("Ctrl+E")));
    }

    void Importieren(const QString &APfad) {
        P->DateiAntworten << TDateiWahl{APfad, 2};
        Taste(QKeySequence(QStringLiteral("Ctrl+I")));
    }

    QString Erstellt(const QString &APfad) const {
        return QStringLiteral("Die Datei \"%1\" wurde erfolgreich erstellt!")
            .arg(QDir::toNativeSeparators(APfad));
    }

private slots:
    // The file type decides the format, whatever the typed extension says; the open book, its
    // marks and its history stay as they were.
    void ExportNachDateityp_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<int>("Typ");
        QTest::addColumn<bool>("TextS");
        QTest::newRow("Zettelwerkdatei") << "a.ZWD" << 1 << false;
        QTest::newRow("Importdatei") << "a.ZWI" << 2 << false;
        QTest::newRow("Text als .ZWI") << "b.ZWI" << 3 << true;
        QTest::newRow("Importtyp als .TXT") << "a.TXT" << 2 << false;
    }
    void ExportNachDateityp() {
        QFETCH(QString, Name);
        QFETCH(int, Typ);
        QFETCH(bool, TextS);
        BuchMitZweiMarken();
        const int Schritte = F->UndoDaten.Count();
        Exportieren(Pfad(Name), Typ);
        QCOMPARE(P->Texte(), QStringList{Erstellt(Pfad(Name))});
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Information);
        QCOMPARE(IstText(Pfad(Name)), TextS);
        QCOMPARE(IstBuch(Pfad(Name)), !TextS);
        if (!TextS)
            QCOMPARE(Vornamen(Gelesen(Pfad(Name))), QStringList({"V0001", "V0003"}));
        QCOMPARE(Vornamen(F->MarkierunginDaten()), QStringList({"V0001", "V0003"}));
        QCOMPARE(F->UndoDaten.Count(), Schritte);
        QCOMPARE(F->Daten.Count(), 5);
        QCOMPARE(QApplication::focusWidget(), F->EintragsListe);
        const TDateiDialog &Dialog = P->Dialoge.last();
        QCOMPARE(Dialog.Titel, QString("Exportdatei speichern unter"));
        QCOMPARE(Dialog.DefaultExt, QString("ZWI"));
        QVERIFY(Dialog.FileName.isEmpty());
        QVERIFY(Dialog.Filter.endsWith("|Textdokument (Tabstopp-getrennt) (*.TXT)|*.TXT|vCard 3.0 "
                                       "(*.vcf)|*.vcf|CSV für Tabellen (*.csv)|*.csv"));
    }

    // The open book's own file is never an export target, however the path reaches it: through
    // a linked folder, "..", or a second link. Letter case counts where the file system counts it.
    void ExportAufOffeneDatei_data() {
        QTest::addColumn<QString>("Ziel");
        QTest::addColumn<bool>("Abgelehnt");
        QTest::newRow("derselbe Pfad") << "buch.zwd" << true;
        QTest::newRow("..") << "unter/../buch.zwd" << true;
#ifndef Q_OS_WIN
        // Windows makes a shortcut file of a link, which is no path to the book.
        QTest::newRow("verlinkter Ordner") << "verweis/buch.zwd" << true;
        QTest::newRow("zweiter Link") << "zweit.zwd" << true;
#endif
#ifdef Q_OS_WIN
        QTest::newRow("andere Schreibweise") << "BUCH.ZWD" << true;
#else
        QTest::newRow("andere Schreibweise") << "BUCH.ZWD" << false;
#endif
    }
    void ExportAufOffeneDatei() {
        QFETCH(QString, Ziel);
        QFETCH(bool, Abgelehnt);
        BuchMitZweiMarken();
        QFile::remove(Pfad("verweis"));
        QFile::remove(Pfad("zweit.zwd"));
        QFile::remove(Pfad("BUCH.ZWD"));
        QVERIFY(QFile::link(Ordner.path(), Pfad("verweis")));
        QVERIFY(QFile::link(Buchpfad, Pfad("zweit.zwd")));
        QVERIFY(QDir(Ordner.path()).mkpath("unter"));
        const QByteArray Vorher = Inhalt(Buchpfad);
        Exportieren(Pfad(Ziel), 2);
        if (Abgelehnt)
            QCOMPARE(
                P->Texte(),
                QStringList{"Die geöffnete Datei hat denselben Namen wie die zu erstellende!"});
        else
            QCOMPARE(P->Texte(), QStringList{Erstellt(Pfad(Ziel))});
        QCOMPARE(Inhalt(Buchpfad), Vorher);
    }

    // An existing text file with the text type: one Yes/No question.
    void ExportUeberTextdatei() {
        BuchMitZweiMarken();
        const QString Ziel = Pfad("alt.txt");
        QFile Datei(Ziel);
        QVERIFY(Datei.open(QIODevice::WriteOnly) && Datei.write("alt") == 3);
        Datei.close();
        const QString Frage =
            QStringLiteral("Die Datei \"%1\" existiert bereits!\r\nSoll die Datei überschrieben "
                           "werden?\r\nJa=Überschreiben; Nein=Keine Aktion")
                .arg(QDir::toNativeSeparators(Ziel));
        P->Antworten << TKnopf::Nein;
        Exportieren(Ziel, 3);
        QCOMPARE(P->Texte(), QStringList{Frage});
        QCOMPARE(P->Meldungen[0].Knoepfe, TKnopf::Ja | TKnopf::Nein);
        QCOMPARE(Inhalt(Ziel), QByteArray("alt"));
        P->Meldungen.clear();
        P->Antworten << TKnopf::Ja;
        Exportieren(Ziel, 3);
        QCOMPARE(P->Texte(), QStringList({Frage, Erstellt(Ziel)}));
        QVERIFY(IstText(Ziel));
    }

    // An existing address book with an address book type: merge, replace or nothing. Merging
    // puts the marked entries first and the file's others after them, in their order.
    void ExportUeberBuch() {
        BuchMitZweiMarken();
        const QString Ziel = Pfad("ziel.zwi");
        TDaten Vorhanden;
        for (const QString Name : {"X2", "V0003", "X1"})
            Vorhanden.Add(Eintrag(Name, Name == QLatin1String("V0003") ? "N2" : "Berg"));
        BuchDatei("ziel.zwi", Vorhanden);
        const QString Frage =
            QStringLiteral("Die Datei \"%1\" existiert bereits!\r\nSollen die Daten in die "
                           "bestehende Datei importiert werden?\r\nJa=Importieren; "
                           "Nein=Überschreiben; Abbrechen=Keine Aktion")
                .arg(QDir::toNativeSeparators(Ziel));

        P->Antworten << TKnopf::Abbrechen;
        Exportieren(Ziel, 2);
        QCOMPARE(P->Texte(), QStringList{Frage});
        QCOMPARE(P->Meldungen[0].Knoepfe, TKnopf::Ja | TKnopf::Nein | TKnopf::Abbrechen);
        QCOMPARE(Vornamen(Gelesen(Ziel)), QStringList({"X2", "V0003", "X1"}));

        P->Antworten << TKnopf::Ja;
        Exportieren(Ziel, 2);
        QCOMPARE(P->Texte().last(), Erstellt(Ziel));
        QCOMPARE(Vornamen(Gelesen(Ziel)), QStringList({"V0001", "V0003", "X2", "X1"}));

        P->Antworten << TKnopf::Nein;
        Exportieren(Ziel, 1);
        QCOMPARE(Vornamen(Gelesen(Ziel)), QStringList({"V0001", "V0003"}));
        QVERIFY(!P->Unerwartet);
    }

    // Merging into a file that is no address book writes nothing; nor does a target that
    // cannot be written.
    void ExportFehler() {
        BuchMitZweiMarken();
        const QString Text = Pfad("liste.txt");
        QFile Datei(Text);
        QVERIFY(Datei.open(QIODevice::WriteOnly) && Datei.write("Vorname\r\n") == 9);
        Datei.close();
        P->Antworten << TKnopf::Ja;
        Exportieren(Text, 2);
        QCOMPARE(P->Texte().last(), QStringLiteral("Die Datei \"%1\" konnte nicht geöffnet werden!")
                                        .arg(QDir::toNativeSeparators(Text)));
        QCOMPARE(P->Meldungen.last().Art, TMeldungsArt::Fehler);
        QCOMPARE(Inhalt(Text), QByteArray("Vorname\r\n"));

        const QString Unerreichbar = Pfad("fehlt/a.zwi");
        Exportieren(Unerreichbar, 2);
        QCOMPARE(P->Texte().last(),
                 QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden!")
                     .arg(QDir::toNativeSeparators(Unerreichbar)));
        QCOMPARE(P->Meldungen.last().Art, TMeldungsArt::Fehler);
    }

    // The export dialog refuses a write-protected file with a message and lets the user choose
    // again; the file stays as it was.
    void ExportUeberSchreibgeschuetzt() {
        BuchMitZweiMarken();
        TOhneRootRechte Rechte;
        if (!Rechte.Wirksam())
            QSKIP(qPrintable(Rechte.Grund()));
        QTemporaryDir Eigen;
        QVERIFY(Eigen.isValid());
        const QString Ziel = Eigen.filePath("fest.zwi");
        QVERIFY(Buch(1).SaveToFile(Ziel, false));
        QVERIFY(QFile::setPermissions(Ziel, QFile::ReadOwner));
        P->DateiAntworten << TDateiWahl{Ziel, 2} << std::nullopt;
        Taste(QKeySequence(QStringLiteral("Ctrl+E")));
        QCOMPARE(P->Texte(), QStringList{"Die Datei \"" + QDir::toNativeSeparators(Ziel) +
                                         "\" ist schreibgeschützt!\r\nBitte wählen Sie einen "
                                         "anderen Dateinamen."});
        QCOMPARE(Vornamen(Gelesen(Ziel)), QStringList({"V0000"}));
    }

    void ExportOhneMarkeTutNichts() {
        Oeffnen(BuchDatei("buch.zwd", 2));
        F->SetItemIndex(-1);
        Taste(QKeySequence(QStringLiteral("Ctrl+E")));
        QVERIFY(P->Dialoge.size() == 1 && P->Meldungen.isEmpty());
    }

    // The marked entries go out as vCard or CSV and come back as the same entries: importing
    // the file adds nothing and marks them; an existing file gets the overwrite question.
    void ExportFremdUndZurueck_data() {
        QTest::addColumn<int>("Typ");
        QTest::addColumn<QByteArray>("Anfang");
        QTest::newRow("vCard") << 4 << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\n");
        QTest::newRow("CSV") << 5 << QByteArray("\xEF\xBB\xBFVorname;Nachname;");
    }
    void ExportFremdUndZurueck() {
        QFETCH(int, Typ);
        QFETCH(QByteArray, Anfang);
        TDaten Buch;
        Buch.Add(Eintrag("Jürgen", "Weiß; \"Sohn\""));
        Buch.Liste[0].Tel = QStringLiteral("0221 1 (mobil), 0221 2 (Fax, geschäftlich)");
        Buch.Liste[0].Ort = QStringLiteral("50667 Köln");
        Buch.Liste[0].Infos = QStringLiteral("Zwei\r\nZeilen, mit Komma");
        Buch.Add(Eintrag("Anna", "Berg"));
        Buch.Add(Eintrag("Bert", "Ohne"));
        Oeffnen(BuchDatei("buch.zwd", Buch));
        F->SetItemIndex(1);
        Markiere(2);
        const QString Ziel = Pfad(QStringLiteral("aus%1.datei").arg(Typ));
        Exportieren(Ziel, Typ);
        QCOMPARE(P->Texte(), QStringList{Erstellt(Ziel)});
        QVERIFY(Inhalt(Ziel).startsWith(Anfang));
        P->Meldungen.clear();
        P->Antworten << TKnopf::Ja;
        Exportieren(Ziel, Typ);
        QCOMPARE(P->Meldungen[0].Knoepfe, TKnopf::Ja | TKnopf::Nein);
        const int Schritte = F->UndoDaten.Count();
        P->Meldungen.clear();
        F->SetItemIndex(0);
        Importieren(Ziel);
        QCOMPARE(F->Daten.Count(), 3);
        QCOMPARE(F->UndoDaten.Count(), Schritte + 1);
        QCOMPARE(Vornamen(F->MarkierunginDaten()), Vornamen(TDaten(F->Daten.Liste.sliced(1, 2))));
        QCOMPARE(P->Texte(), QStringList{QStringLiteral("Die Datei \"%1\" wurde erfolgreich "
                                                        "importiert!\r\n\r\nGelesen: 2 "
                                                        "Einträge.\r\nNeu aufgenommen: "
                                                        "0.\r\nSchon im Adressbuch: 2.")
                                             .arg(QDir::toNativeSeparators(Ziel))});
    }

    // Another program's file comes in like a book: one undo step, sorted, marked, and the
    // closing note names what was skipped and what was changed to fit.
    void ImportVCard() {
        BuchMitZweiMarken();
        const int Schritte = F->UndoDaten.Count();
        const QString Datei = Pfad("kontakte.vcf");
        QVERIFY(
            QFile::copy(qEnvironmentVariable("ZW_FIXTURES") + "/austausch/export-30.vcf", Datei));
        Importieren(Datei);
        QCOMPARE(F->Daten.Count(), 7);
        QCOMPARE(F->UndoDaten.Count(), Schritte + 1);
        QCOMPARE(Vornamen(F->MarkierunginDaten()), QStringList({"", "Antonín"}));
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Information);
        QCOMPARE(P->Texte(),
                 QStringList{QStringLiteral(
                                 "Die Datei \"%1\" wurde erfolgreich importiert!\r\n\r\nGelesen: "
                                 "2 Einträge.\r\nNeu aufgenommen: 2.\r\nSchon im Adressbuch: "
                                 "0.\r\nÜbersprungen, weil beschädigt oder leer: 1.\r\nAngepasst, "
                                 "weil das Adressbuch manche Zeichen nicht speichern kann: "
                                 "1:\r\nAntonín Dvorák")
                                 .arg(QDir::toNativeSeparators(Datei))});
    }

    // A vCard or CSV file that gives no entry: a clear message, and the book, its marks and its
    // history stay as they were.
    void ImportFremdFehler_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QByteArray>("Inhalt");
        QTest::addColumn<QString>("Grund");
        QTest::newRow("binary .vcf") << "bild.vcf" << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)
                                     << "Die Datei enthält keine lesbare vCard.";
        QTest::newRow("card without end")
            << "halb.vcf" << QByteArray("BEGIN:VCARD\r\nN:Berg;Anna\r\n")
            << "Die Datei enthält keine lesbare vCard. Beschädigt: 1.";
        QTest::newRow("CSV of unknown columns")
            << "zahlen.csv" << QByteArray("a;b\r\n1;2\r\n")
            << "Die erste Zeile nennt keine bekannte Spalte (etwa \"Vorname\", \"Nachname\" oder "
               "\"E-Mail\").";
    }
    void ImportFremdFehler() {
        QFETCH(QString, Name);
        QFETCH(QByteArray, Inhalt);
        QFETCH(QString, Grund);
        BuchMitZweiMarken();
        const int Schritte = F->UndoDaten.Count();
        const QString Datei = Pfad(Name);
        QFile Schreiben(Datei);
        QVERIFY(Schreiben.open(QIODevice::WriteOnly));
        QCOMPARE(Schreiben.write(Inhalt), Inhalt.size());
        Schreiben.close();
        Importieren(Datei);
        QCOMPARE(
            P->Texte(),
            QStringList{QStringLiteral("Die Datei \"%1\" konnte nicht importiert werden!\r\n%2")
                            .arg(QDir::toNativeSeparators(Datei), Grund)});
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Fehler);
        QCOMPARE(F->UndoDaten.Count(), Schritte);
        QCOMPARE(Vornamen(F->MarkierunginDaten()), QStringList({"V0001", "V0003"}));
        QCOMPARE(F->Daten.Count(), 5);
    }

    // Importing the open file adds nothing, marks all and still takes one undo step.
    void ImportDerOffenenDatei() {
        BuchMitZweiMarken();
        const int Schritte = F->UndoDaten.Count();
        Importieren(Buchpfad);
        QCOMPARE(F->Daten.Count(), 5);
        QCOMPARE(F->MarkierunginDaten().Count(), 5);
        QCOMPARE(F->ItemIndex(), 0);
        QCOMPARE(F->UndoDaten.Count(), Schritte + 1);
        QCOMPARE(P->Texte(),
                 QStringList{QStringLiteral("Die Datei \"%1\" wurde erfolgreich importiert!")
                                 .arg(QDir::toNativeSeparators(Buchpfad))});
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Information);
        const TDateiDialog &Dialog = P->Dialoge.last();
        QCOMPARE(Dialog.Titel, QString("Importdatei öffnen"));
        QCOMPARE(Dialog.DefaultExt, QString("ZWI"));
        QCOMPARE(Dialog.FilterIndex, 2);
    }

    void ImportEinesLeerenBuchs() {
        BuchMitZweiMarken();
        const int Schritte = F->UndoDaten.Count();
        Importieren(BuchDatei("leer.zwi", 0));
        QCOMPARE(F->Daten.Count(), 5);
        QCOMPARE(F->MarkierunginDaten().Count(), 0);
        QCOMPARE(F->ItemIndex(), -1);
        QCOMPARE(F->UndoDaten.Count(), Schritte + 1);
        QCOMPARE(P->Texte().size(), 1);
    }

    // Repeats within the file go in once; the new entries stand at their sorted places, marked
    // with those already present, and the first of them has the focus.
    void ImportMitWiederholungen() {
        Oeffnen(BuchDatei("buch.zwd", 3)); // V0000 V0001 V0002
        TDaten Neu;
        for (const QString Name : {"V0001a", "V0001a", "A", "V0002"})
            Neu.Add(Eintrag(Name, Name == QLatin1String("V0002") ? "N1" : "Berg"));
        Importieren(BuchDatei("neu.zwi", Neu));
        QCOMPARE(Vornamen(F->Daten), QStringList({"A", "V0000", "V0001", "V0001a", "V0002"}));
        QCOMPARE(Vornamen(F->MarkierunginDaten()), QStringList({"A", "V0001a", "V0002"}));
        QCOMPARE(F->ItemIndex(), 0);
        emit F->MenuDatei->aboutToShow();
        QVERIFY(F->MenuDateiSpeichern->isEnabled());
        emit F->MenuDatei->aboutToHide();
    }

    // A file that cannot be imported: one of another format has the reader's message, a damaged
    // address book or a vanished file the message that opening it gives; the book, its marks
    // and its history stay. The type chosen last is offered again.
    void ImportFehler_data() {
        QTest::addColumn<QByteArray>("Inhalt");
        QTest::addColumn<bool>("FormatS");
        QTest::newRow("anderes Format") << QByteArray("PK\x03\x04", 4) << true;
        QTest::newRow("beschädigt") << QByteArray("\x00\x05ZWV01\x00\x09"
                                                  "Adre",
                                                  13)
                                    << false;
        QTest::newRow("verschwunden") << QByteArray() << false;
    }
    void ImportFehler() {
        QFETCH(QByteArray, Inhalt);
        QFETCH(bool, FormatS);
        BuchMitZweiMarken();
        const int Schritte = F->UndoDaten.Count();
        const QString Datei = Pfad("fehler.zwi");
        QFile::remove(Datei);
        if (!Inhalt.isEmpty()) {
            QFile Schreiben(Datei);
            QVERIFY(Schreiben.open(QIODevice::WriteOnly));
            QCOMPARE(Schreiben.write(Inhalt), Inhalt.size());
        }
        P->DateiAntworten << TDateiWahl{Datei, 3};
        Taste(QKeySequence(QStringLiteral("Ctrl+I")));
        QCOMPARE(P->Texte().size(), 1);
        if (FormatS)
            QVERIFY(P->Texte()[0].startsWith("Das Dateiformat ist unbekannt!"));
        else
            QCOMPARE(P->Texte()[0], QStringLiteral("Die Datei \"%1\" konnte nicht geöffnet werden!")
                                        .arg(QDir::toNativeSeparators(Datei)));
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Fehler);
        QCOMPARE(F->UndoDaten.Count(), Schritte);
        QCOMPARE(Vornamen(F->MarkierunginDaten()), QStringList({"V0001", "V0003"}));
        QCOMPARE(F->Daten.Count(), 5);
        P->DateiAntworten << std::nullopt;
        Taste(QKeySequence(QStringLiteral("Ctrl+I")));
        QCOMPARE(P->Dialoge.last().FilterIndex, 3);
    }
};

ZW_TEST(THauptImportExportTest);
#include "tst_HauptImportExport.moc"
