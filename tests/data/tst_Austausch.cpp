// vCard and CSV: files shaped like those of phones and mail programs, the characters the book
// cannot hold, the round trip of the program's own exports and hostile files.

#include "CsvAdressen.h"
#include "FremdImport.h"
#include "TestRegister.h"
#include "VCard.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using TFelder = QList<QStringList>;
// Lets a table column hold a whole expected book: one list per entry, one text per field.
Q_DECLARE_METATYPE(TFelder)

namespace {

// The texts follow the order of Felder, which the expected lists below share: first name, last
// name, street, town, country, telephone, mail, web, notes.
QStringList FelderAlsListe(const TDatenRec &R) {
    QStringList Liste;
    for (const QString *Feld : Felder(R))
        Liste << *Feld;
    return Liste;
}

TFelder Eintraege(const TDaten &ADaten) {
    TFelder Liste;
    for (const TDatenRec &R : ADaten.Liste)
        Liste << FelderAlsListe(R);
    return Liste;
}

// The folder comes from the environment variable ZW_FIXTURES. If it is unset, the path starts at
// /austausch/ and the fixture tests do not find their files.
QString Fixture(const QString &AName) {
    return qEnvironmentVariable("ZW_FIXTURES") + QStringLiteral("/austausch/") + AName;
}

// Succeeds only if every byte was accepted. The file is closed on return, so the import that
// follows reads the full content.
bool Schreibe(const QString &APfad, const QByteArray &AInhalt) {
    QFile Datei(APfad);
    return Datei.open(QIODevice::WriteOnly) && Datei.write(AInhalt) == AInhalt.size();
}

// Values that test the escapes, the folding inside UTF-8 characters, the quoting of CSV and the
// splitting of telephone numbers, e-mail addresses and postal codes.
TDaten ZufallsAdressen(QRandomGenerator &Z, int AAnzahl) {
    // Each call advances the generator, so adding, dropping or moving a call changes every later
    // value of the book for the same seed.
    const auto Aus = [&Z](const QStringList &AWerte) {
        return AWerte[Z.bounded(int(AWerte.size()))];
    };
    // Besides the separators of both formats, the list has a name with blanks at both ends, which
    // must come back untrimmed.
    const QStringList Namen = {"",           "Müller",     "Weiß",        "Ärger-Öztürk",
                               "O'Neil",     "Anna Maria", "de la Cruz",  " Blank ",
                               "Semi;kolon", "Kom,ma",     "Back\\slash", "\"Zitat\""};
    const QStringList Strassen = {"", "Hauptstraße 1", "Am Öl-Hafen 12a, Hinterhaus", "Weg;2"};
    // The export splits postal code and town, and the import must join them to the same text. Hard
    // cases are a code alone, a town alone, a country prefix, digits after the town and two blanks
    // in between.
    const QStringList Orte = {"",      "50667 Köln",  "D-80331 München", "Köln",
                              "12345", "1010 Wien 1", "50667  Köln",     "A 1"};
    // Numbers in the telephone field are joined by a comma and a blank. "1,5" has a comma without
    // the blank and must stay one number, and "(Hausmeister)" is a remark rather than a known
    // kind.
    const QStringList Nummern = {
        " / Fax 0221 123456", "+49 (0)170 1234", "030/555", "0800 1 (Hausmeister)", "1,5", "123;4"};
    // Kinds with two words contain the separator itself, so a split at every comma and blank would
    // tear "(Fax, geschäftlich)" apart.
    const QStringList Arten = {"",
                               " (mobil)",
                               " (Fax)",
                               " (geschäftlich)",
                               " (privat)",
                               " (Fax, geschäftlich)",
                               " (mobil, privat)",
                               " (geschäftlich, mobil)"};
    const QStringList Mails = {"a@example.de", "bä@exämple.de", "x.y@z.example"};
    // An umlaut takes two bytes in UTF-8, so the long run of ä puts many characters across the
    // places where a line could be folded. The empty text produces blank lines inside, before or
    // after a note.
    const QStringList Zeilen = {"Eine Zeile",
                                "ßüöäÄÖÜ",
                                "Komma, Semikolon; Backslash \\",
                                "Sehr lange Zeile mit Umlauten äöü, damit die Faltung mitten in "
                                "einem Zeichen landen kann: ääääääääääääääääääääääääääääää",
                                "\"Zitat\" und ;",
                                ""};
    TDaten D;
    for (int i = 0; i < AAnzahl; ++i) {
        TDatenRec R;
        R.Vorname = Aus(Namen);
        R.Nachname = Aus(Namen);
        R.Strasse = Aus(Strassen);
        R.Ort = Aus(Orte);
        R.Land = Aus({"", "Deutschland", "Österreich"});
        QStringList Tel;
        // Draws 0 to 4 numbers; with none, the join leaves the field empty.
        for (int n = Z.bounded(5); n > 0; --n)
            Tel << Aus(Nummern) + Aus(Arten);
        R.Tel = Tel.join(", ");
        QStringList Mail;
        for (int n = Z.bounded(3); n > 0; --n)
            Mail << Aus(Mails);
        R.Mail = Mail.join(", ");
        R.Web = Aus({"", "www.example.de", "https://example.de/a,b;c"});
        QStringList Infos;
        for (int n = Z.bounded(4); n > 0; --n)
            Infos << Aus(Zeilen);
        // CR LF is the line end inside the notes of a book, so the import has to restore exactly
        // this form from the escaped or quoted text.
        R.Infos = Infos.join("\r\n");
        D.Add(R);
    }
    return D;
}

} // namespace

// Nearly all tests put a file on disk, or take a fixture, and read it with ImportiereFremd. They
// then check the four things it returns: the entries, the error text, the number of damaged
// records and the names of the entries whose characters had to change. Two tests do without a
// file: one calls AnBuchAnpassen directly, the other examines the bytes of SchreibeVCard.
class TAustauschTest : public QObject {
    Q_OBJECT

private slots:
    // Files as phones and programs write them, read through the import's own detection.
    void Fixtures_data() {
        QTest::addColumn<QString>("Datei");
        QTest::addColumn<TFelder>("Erwartet");
        // Beschaedigt counts records that could not be taken over; Angepasst names the entries in
        // which characters were replaced. Neither counts as an error: the test also demands an
        // empty error text for each row.
        QTest::addColumn<int>("Beschaedigt");
        QTest::addColumn<QStringList>("Angepasst");
        // Three cards are read although a fourth record is damaged. Details without a field of
        // their own, such as company and birthday, become labelled lines at the end of the notes.
        QTest::newRow("vCard 2.1 of a phone")
            << "telefon-21.vcf"
            << TFelder{{"Jürgen", "Müller", "Hauptstraße 5", "50667 Köln", "Deutschland",
                        "+49 170 1234567 (mobil), 0221 123456 (privat), 0221 654321 (Fax, "
                        "geschäftlich)",
                        "juergen@example.org", "",
                        "Erste Zeile\r\nzweite Zeile mit einem längeren Text, der weich "
                        "umbrochen wird"},
                       {"Änne", "Groß", "", "", "", "089 777", "", "",
                        "Gefaltet nach 2.1 an einem Leerzeichen\r\nFirma: Beispiel "
                        "GmbH\r\nGeburtstag: 14.03.1980"},
                       {"Anna Maria", "Schmidt", "", "", "", "0171 999 (mobil)", "", "", ""}}
            << 1 << QStringList();
        // The report gives the name as the book stores it, with r for ř, and lists the entry once.
        // The second entry has a single name, which goes into the last name and leaves the first
        // name empty.
        QTest::newRow("vCard 3.0 export")
            << "export-30.vcf"
            << TFelder{{"Antonín", "Dvorák", "Domácí 2, Hof", "277 51 Nelahozeves", "Tschechien",
                        "+420 601 111 222 (mobil), +420 2 1234 (geschäftlich)",
                        "antonin@example.cz", "https://example.cz/dvorak",
                        "Notiz mit Komma, Semikolon; Backslash\\ und\r\nzwei Zeilen; dazu ein "
                        "langer Satz, der über die Zeilengrenze von fünfundsiebzig Zeichen "
                        "hinausgeht.\r\nNamenszusatz: Dr.\r\nFirma: Musikverlag Lódz, "
                        "Lektorat\r\nWeitere Adresse: Pracovní 1, 110 00 Praha, "
                        "Tschechien\r\nPosition: Komponist\r\nSpitzname: Toni\r\nGeburtstag: "
                        "08.09.1841"},
                       {"", "Stadtwerke Beispielstadt", "", "", "", "0800 123 (geschäftlich)", "",
                        "", ""}}
            << 1 << QStringList{"Antonín Dvorák"};
        // Renée Ødegård fits Latin-1 unchanged, so the name alone would not put the entry on the
        // list; the ? in the note stands where a character had no counterpart. A birthday without
        // a year keeps only day and month.
        QTest::newRow("vCard 4.0")
            << "karte-40.vcf"
            << TFelder{{"Renée", "Ødegård", "Storgata 1", "0155 Oslo", "Norwegen",
                        "+47-22-12-34-56 (geschäftlich), +47-900-00-000 (mobil)",
                        "renee@example.no", "https://example.no",
                        "Mag Kaffee ? und Tee\r\nJahrestag: 08.08.2009\r\nGeburtstag: 15.04."}}
            << 0 << QStringList{"Renée Ødegård"};
        // Several numbers or addresses of one person are joined into one field. A column the
        // import has no German label for keeps its own heading, as in "Group Membership: *
        // myContacts".
        QTest::newRow("Google Contacts")
            << "google.csv"
            << TFelder{{"Erika", "Mustermann", "Heidestraße 17", "51147 Köln", "Deutschland",
                        "0151 2345678 (mobil), 0152 999 (mobil), 030 111 (Fax, geschäftlich)",
                        "erika@example.de, erika@firma.example", "https://erika.example",
                        "Zwei Zeilen\r\nund \"Zitat\"\r\nFirma: Beispiel AG\r\nRegion: "
                        "NRW\r\nGeburtstag: 12.08.1964\r\nPosition: Einkauf\r\nGroup "
                        "Membership: * myContacts"},
                       {"", "Stadtbibliothek", "", "", "", "0800 555 (geschäftlich)", "", "", ""}}
            << 0 << QStringList();
        // The birthday stays "3.5.1970" as text, unlike the padded dates of the vCard rows. The
        // second address becomes one line of the notes, since an entry has room for one only.
        QTest::newRow("Outlook, German, Windows-1252")
            << "outlook-de.csv"
            << TFelder{{"Jörg", "Weiß", "Gartenweg 2", "89231 Neu-Ulm", "Deutschland",
                        "0731 222 (Fax, geschäftlich), 0731 111 (geschäftlich), 0731 333 "
                        "(privat), 0160 444 (mobil)",
                        "joerg@example.de", "www.example.de",
                        "Backt; mit Liebe\r\nNamenszusatz: Herr\r\nFirma: Bäckerei "
                        "Weiß\r\nWeitere Adresse: Marktplatz 3, 89073 Ulm, "
                        "Deutschland\r\nRegion: Bayern\r\nPosition: Meister\r\nGeburtstag: "
                        "3.5.1970"}}
            << 0 << QStringList();
        // Year, month and day of birth sit in separate columns and arrive as three lines under
        // their English headings; they are not combined into one date.
        QTest::newRow("Thunderbird")
            << "thunderbird.csv"
            << TFelder{{"Søren", "Kierkegaard", "Nørregade 1", "1165 København", "Dänemark",
                        "+45 1234 (geschäftlich), +45 5678 (mobil)", "soren@example.dk",
                        "https://example.dk",
                        "Philosoph,\r\nmit Zeilenumbruch\r\nBirth Year: 1813\r\nBirth Month: "
                        "5\r\nBirth Day: 5"}}
            << 0 << QStringList();
    }
    void Fixtures() {
        QFETCH(QString, Datei);
        QFETCH(TFelder, Erwartet);
        QFETCH(int, Beschaedigt);
        QFETCH(QStringList, Angepasst);
        const QString Pfad = Fixture(Datei);
        const TImportErgebnis E = ImportiereFremd(Pfad, ImportArt(Pfad));
        QCOMPARE(E.Fehler, QString());
        const TFelder Gelesen = Eintraege(E.Daten);
        // The sizes are compared first, because the loop below indexes Gelesen by the length of
        // Erwartet. Comparing entry by entry makes a failure point at the first differing one.
        QCOMPARE(Gelesen.size(), Erwartet.size());
        for (qsizetype i = 0; i < Erwartet.size(); ++i)
            QCOMPARE(Gelesen[i], Erwartet[i]);
        QCOMPARE(E.Beschaedigt, Beschaedigt);
        QCOMPARE(E.Angepasst, Angepasst);
    }

    // The book stores ISO-8859-1: what it lacks is changed, and every change is reported.
    void ZeichenAnpassen_data() {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Gespeichert");
        QTest::newRow("Latin-1 stays") << "Müller ß Ø é ¤"
                                       << "Müller ß Ø é ¤";
        // Only letters outside Latin-1 lose their mark: in Dvořák the ř becomes r, but the á
        // stays.
        QTest::newRow("marks dropped") << "Dvořák Čapek"
                                       << "Dvorák Capek";
        // Ł, Đ and ı have no Unicode decomposition into a base letter and a mark, so dropping
        // marks does not reach them and they need replacements of their own.
        QTest::newRow("stroke letters") << "Łódź Đ ı"
                                        << "Lódz D i";
        // A replacement may be longer than the original: the single character … becomes three
        // dots.
        QTest::newRow("typographic") << "O’Neil „Zitat“ – …"
                                     << "O'Neil \"Zitat\" - ...";
        QTest::newRow("no base letter") << "€ ☕ 中"
                                        << "? ? ?";
        // The emoji is two UTF-16 code units but must give one ?, not two.
        QTest::newRow("emoji as one") << QString::fromUtf8("a😀b") << "a?b";
        // Cutting a text to 65535 characters counts as a change as well, although every x could be
        // stored.
        QTest::newRow("too long") << QString(70000, 'x') << QString(65535, 'x');
    }
    void ZeichenAnpassen() {
        QFETCH(QString, Text);
        QFETCH(QString, Gespeichert);
        TDatenRec R;
        R.Infos = Text;
        // This call changes R in place, so it has to come before the comparison of the text below.
        // Its result must be true exactly when the stored text differs from the input.
        QCOMPARE(AnBuchAnpassen(R), Text != Gespeichert);
        QCOMPARE(R.Infos, Gespeichert);
    }

    // The export as a receiving program sees it: CR LF, lines of at most 75 octets that never
    // split a character, the fields where vCard 3.0 puts them.
    void VCardExportForm() {
        TDatenRec R;
        R.Vorname = "Jürgen";
        R.Nachname = "Mül;ler";
        R.Strasse = "Hauptstraße 5";
        R.Ort = "50667 Köln";
        R.Land = "Deutschland";
        R.Tel = "0221 1 (mobil), 0221 2 (Fax, geschäftlich), 0221 3 (Hausmeister)";
        R.Mail = "a@example.de, b@example.de";
        // The 40 umlauts take 80 bytes, so the NOTE line, with 99 bytes unfolded, has to be folded
        // at least once.
        R.Infos = "Zeile, eins\r\n" + QString(40, QChar(0xE4));
        const QByteArray Datei = SchreibeVCard(TDaten(R));
        // If the number of LF equals the number of CR LF, no LF stands alone.
        QVERIFY(!Datei.contains("\n\n") && Datei.count('\n') == Datei.count("\r\n"));
        QStringList Entfaltet;
        for (const QByteArray &Zeile : Datei.split('\n')) {
            // The split leaves the CR at the end of a line. It does not count towards the 75
            // octets, so it is taken off by the result of endsWith, which is 1 or 0.
            QVERIFY2(Zeile.chopped(Zeile.endsWith('\r')).size() <= 75, Zeile.constData());
            // A new decoder for each line makes a character cut by folding visible: its first byte
            // would be followed by CR, and its second would follow the blank on the next line. One
            // decoder for the whole file could carry state across lines.
            QStringDecoder Utf8(QStringDecoder::Utf8);
            const QString Text = Utf8(Zeile);
            QVERIFY2(!Utf8.hasError(), Zeile.constData());
            // A leading blank marks a continuation: that blank and the CR are removed and the rest
            // joins the previous line. The empty piece after the last LF is skipped.
            if (Text.startsWith(' '))
                Entfaltet.last() += Text.mid(1).chopped(1);
            else if (!Text.isEmpty())
                Entfaltet << Text.chopped(1);
        }
        // The UID line is left out of the comparison, so this test says nothing about its value.
        Entfaltet.removeIf([](const QString &Z) { return Z.startsWith("UID:"); });
        // N puts the last name first, and ADR has the town before the postal code, so "50667 Köln"
        // is split and turned round. Known kinds of telephone become TYPE values; the remark
        // "(Hausmeister)" is not one and stays in the number.
        QCOMPARE(
            Entfaltet,
            QStringList({"BEGIN:VCARD", "VERSION:3.0", "PRODID:-//Zettelwerk//Zettelwerk V1.11//DE",
                         "FN:Jürgen Mül\\;ler", "N:Mül\\;ler;Jürgen;;;",
                         "ADR;TYPE=HOME:;;Hauptstraße 5;Köln;;50667;Deutschland",
                         "TEL;TYPE=CELL:0221 1", "TEL;TYPE=FAX,WORK:0221 2",
                         "TEL:0221 3 (Hausmeister)", "EMAIL;TYPE=INTERNET:a@example.de",
                         "EMAIL;TYPE=INTERNET:b@example.de",
                         "NOTE:Zeile\\, eins\\n" + QString(40, QChar(0xE4)), "END:VCARD"}));
    }

    // What the program exports as vCard or CSV comes back as the same entries.
    void RundReise_data() {
        QTest::addColumn<bool>("VCardS");
        QTest::addColumn<quint32>("Seed");
        // Fixed seeds make a failing row repeatable: the same build draws the same book again.
        for (const quint32 Seed : {1u, 2u, 3u}) {
            QTest::addRow("vCard, seed %u", Seed) << true << Seed;
            QTest::addRow("CSV, seed %u", Seed) << false << Seed;
        }
    }
    void RundReise() {
        QFETCH(bool, VCardS);
        QFETCH(quint32, Seed);
        QRandomGenerator Z(Seed);
        const TDaten Buch = ZufallsAdressen(Z, 300);
        QTemporaryDir Ordner;
        const QString Pfad = Ordner.filePath(VCardS ? "buch.vcf" : "buch.csv");
        QVERIFY(Schreibe(Pfad, VCardS ? SchreibeVCard(Buch) : SchreibeCsv(Buch)));
        // The kind is determined from the path of the finished file, as for a file from elsewhere,
        // so the program must recognise its own exports.
        QCOMPARE(ImportArt(Pfad), VCardS ? TImportArt::VCard : TImportArt::Csv);
        const TImportErgebnis E = ImportiereFremd(Pfad, ImportArt(Pfad));
        QCOMPARE(E.Fehler, QString());
        QCOMPARE(E.Beschaedigt, 0);
        // Every value ZufallsAdressen can draw fits Latin-1, so a reported change would mean that
        // the export or import altered a character.
        QVERIFY(E.Angepasst.isEmpty());
        const TFelder Gelesen = Eintraege(E.Daten);
        const TFelder Erwartet = Eintraege(Buch);
        QCOMPARE(Gelesen.size(), Erwartet.size());
        for (qsizetype i = 0; i < Erwartet.size(); ++i)
            QCOMPARE(Gelesen[i], Erwartet[i]);
    }

    // Files that are not what they claim, or built to exhaust the reader: a clear message or a
    // partial import with its count, and never more than the file's size in memory per value.
    void FeindlicheDateien_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QByteArray>("Inhalt");
        // Gelesen is the number of entries expected, Beschaedigt the number of damaged records,
        // and FehlerS tells whether an error text is expected. A partial import has damaged
        // records but no error text.
        QTest::addColumn<int>("Gelesen");
        QTest::addColumn<int>("Beschaedigt");
        QTest::addColumn<bool>("FehlerS");
        const QByteArray Gut = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Gut;Karte\r\nEND:VCARD\r\n";
        static const char PngAnfang[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe";
        // The length is passed explicitly because the data contains NUL bytes, at which a plain
        // conversion from char pointer would stop. The 1 takes off the terminator of the literal.
        QTest::newRow("binary file named .vcf")
            << "bild.vcf" << QByteArray(PngAnfang, sizeof PngAnfang - 1) << 0 << 0 << true;
        QTest::newRow("no card at all") << "leer.vcf" << QByteArray("\r\n\r\n") << 0 << 0 << true;
        // The NOTE line is 10 485 760 bytes long. Its card is given up, but the cards before and
        // after it must still be read: 2 entries, 1 damaged.
        QTest::newRow("10 MB line")
            << "lang.vcf"
            << Gut + "BEGIN:VCARD\r\nNOTE:" + QByteArray(10 << 20, 'x') + "\r\nEND:VCARD\r\n" + Gut
            << 2 << 1 << false;
        // Each of 3 145 728 blanks becomes a line break, a continuation blank and a b, about 12 MB
        // in all. No single line is long, only the unfolded value is. The card never ends, so
        // nothing is read and an error text is due.
        QTest::newRow("endless folding") << "falten.vcf"
                                         << "BEGIN:VCARD\r\nVERSION:3.0\r\nNOTE:a" +
                                                QByteArray(3 << 20, ' ').replace(" ", "\r\n b")
                                         << 0 << 1 << true;
        // In contrast to the overlong note above, the card survives and does not count as damaged.
        QTest::newRow("a photo longer than a line may be")
            << "foto.vcf"
            << "BEGIN:VCARD\r\nN:Mit;Foto\r\nPHOTO;ENCODING=b:" + QByteArray(3 << 20, 'A') +
                   "\r\nEND:VCARD\r\n"
            << 1 << 0 << false;
        // C3 announces a second byte, but 28 is an ordinary bracket, so the name is not valid
        // UTF-8 despite its label. The card is still read and not counted as damaged.
        QTest::newRow("invalid UTF-8 named so")
            << "kaputt.vcf"
            << QByteArray("BEGIN:VCARD\r\nN;CHARSET=UTF-8:M\xc3\x28ller;\xff\xfe\r\nEND:VCARD\r\n")
            << 1 << 0 << false;
        QByteArray VieleSpalten = "Vorname";
        for (int i = 0; i < 10000; ++i)
            VieleSpalten += ";S" + QByteArray::number(i);
        // With Vorname there are 10 001 columns. The file is refused as a whole, so even the
        // well-formed row with Anna gives no entry.
        QTest::newRow("CSV with 10 000 columns") << "breit.csv" << VieleSpalten + "\r\nAnna\r\n"
                                                 << 0 << 0 << true;
        // The quote before Bert swallows the rest of the file. Anna Berg, read before it, is kept,
        // and the open record counts as one damaged.
        QTest::newRow("CSV with an unclosed quote")
            << "offen.csv" << QByteArray("Vorname;Nachname\r\nAnna;Berg\r\n\"Bert;Ohne Ende\r\n")
            << 1 << 1 << false;
        QByteArray Gross;
        // The size is tested before each card is added, so the data ends with a complete card just
        // past 50 MB. That makes over 100 000 cards, and all of them must arrive.
        for (int i = 0; Gross.size() < (50 << 20); ++i)
            Gross += "BEGIN:VCARD\r\nN:N" + QByteArray::number(i) +
                     ";V\r\nNOTE:" + QByteArray(400, 'n') + "\r\nEND:VCARD\r\n";
        QTest::newRow("50 MB of cards")
            << "gross.vcf" << Gross << int(Gross.count("BEGIN")) << 0 << false;
    }
    void FeindlicheDateien() {
        QFETCH(QString, Name);
        QFETCH(QByteArray, Inhalt);
        QFETCH(int, Gelesen);
        QFETCH(int, Beschaedigt);
        QFETCH(bool, FehlerS);
        QTemporaryDir Ordner;
        const QString Pfad = Ordner.filePath(Name);
        QVERIFY(Schreibe(Pfad, Inhalt));
        const TImportErgebnis E = ImportiereFremd(Pfad, ImportArt(Pfad));
        QCOMPARE(!E.Fehler.isEmpty(), FehlerS);
        QCOMPARE(E.Daten.Count(), Gelesen);
        QCOMPARE(E.Beschaedigt, Beschaedigt);
        // Looks at every field of every entry, so a row fails even if the overlong value landed in
        // a field it does not name. With no entries the maximum stays 0.
        qsizetype Laengstes = 0;
        for (const TDatenRec &R : E.Daten.Liste)
            for (const QString *Feld : Felder(R))
                Laengstes = qMax(Laengstes, Feld->size());
        QVERIFY(Laengstes <= 65535);
    }

    // A file larger than the limit is refused before it is read.
    void ZuGrosseDatei() {
        QTemporaryDir Ordner;
        QFile Datei(Ordner.filePath("riesig.vcf"));
        QVERIFY(Datei.open(QIODevice::WriteOnly));
        QVERIFY(Datei.write("BEGIN:VCARD\r\n") > 0);
        // One byte over the limit is the smallest size that must be refused.
        QVERIFY(Datei.resize(MaxImportGroesse + 1)); // sparse: no disk space taken
        Datei.close();
        // The kind is given directly, so the refusal comes from ImportiereFremd itself and does
        // not depend on the detection.
        const TImportErgebnis E = ImportiereFremd(Datei.fileName(), TImportArt::VCard);
        // The message names the limit as a fixed text; if MaxImportGroesse changes, this
        // expectation has to change with the message.
        QCOMPARE(E.Fehler, QString("Die Datei ist größer als 128 MB."));
        QCOMPARE(E.Daten.Count(), 0);
    }
};

ZW_TEST(TAustauschTest);
#include "tst_Austausch.moc"
