/*
 * Builds a reproducible address book from fixed word lists and one seeded random generator.
 * ErzeugeBuch creates a single TBuchZufall and adds the records it draws one after the other. Each
 * choice, be it a name or whether a field is filled, advances that same generator. The book
 * therefore hangs on the order and number of draws as much as on the seed: a draw added, dropped
 * or moved changes what comes after it.
 */
#include "BuchGenerator.h"

#include <QRandomGenerator>
#include <QStringList>

namespace {

// A name listed twice is a common one: it comes up twice as often.
const QStringList Vornamen = {
    "Jörg",    "Joerg",  "Jürgen",  "Anna",   "Björn",  "Sören",  "Günther", "Maria",
    "Hans",    "Peter",  "Klaus",   "Ursula", "Gisela", "Renée",  "Lukas",   "Leonie",
    "Käthe",   "Jörn",   "Bärbel",  "Uwe",    "Ömer",   "Özlem",  "Thomas",  "Sabine",
    "Michael", "Monika", "Andreas", "Petra",  "Stefan", "Jürgen", "Anna",    "Maria"};

const QStringList Nachnamen = {
    "Müller",   "Mueller", "Schmidt",  "Schneider", "Fischer", "Weiß",       "Weiss",  "Meyer",
    "Wagner",   "Becker",  "Schulz",   "Hoffmann",  "Schäfer", "Koch",       "Bauer",  "Richter",
    "Klein",    "Wolf",    "Schröder", "Neumann",   "Schwarz", "Zimmermann", "Braun",  "Krüger",
    "Hartmann", "Lange",   "Krause",   "Lehmann",   "Köhler",  "König",      "Huber",  "Fuchs",
    "Möller",   "Jäger",   "Groß",     "Kühn",      "Böhm",    "Krämer",     "Öztürk", "Ünal",
    "Ährens",   "Ahrens",  "Süß",      "Suess",     "Müller",  "Schmidt",    "Weiß",   "Meyer"};

const QStringList Strassen = {
    "Hauptstraße",         "Bahnhofstraße", "Schulstraße", "Gartenstraße", "Dorfstraße",
    "Lindenstraße",        "Kirchweg",      "Am Mühlbach", "Goethestraße", "Schillerstraße",
    "Königsallee",         "Jahnstraße",    "Mühlenweg",   "Marktplatz",   "Rosenstraße",
    "Große Brückenstraße", "Am Schloß",     "Überseering", "Ölmühlenweg",  "Hauptstraße"};

const QStringList Orte = {"Berlin",      "Hamburg",   "München",   "Köln",      "Frankfurt am Main",
                          "Düsseldorf",  "Nürnberg",  "Lübeck",    "Göttingen", "Würzburg",
                          "Saarbrücken", "Osnabrück", "Fürth",     "Tübingen",  "Gießen",
                          "Jülich",      "Bad Tölz",  "Straßlach", "Öhringen",  "Überlingen"};

const QStringList Laender = {"Österreich", "Schweiz",   "Ägypten",        "aegypten",
                             "Dänemark",   "Türkei",    "Großbritannien", "Frankreich",
                             "Südafrika",  "Luxemburg", "Belgien",        "Vereinigte Staaten"};

const QStringList Domains = {"web.de",    "gmx.de",      "t-online.de",
                             "posteo.de", "example.org", "mailbox.org"};

const QStringList Notizen = {"Geburtstag im März",       "Weihnachtskarte schicken",
                             "Nicht vor 9 Uhr anrufen",  "Kennt Frau Weiß",
                             "Schlüssel für den Keller", "Spendenquittung geschickt",
                             "Größe 42, Schuhe",         "Neue Adresse ab Juli"};

// A mail or web name: lower case, umlauts and "ß" spelt out, blanks dropped.
QString Adressname(const QString &AText) {
    // Lower case comes first, so that the replacements below need just the small letters: "Özlem"
    // becomes "özlem", then "oezlem". "Süß" and "Suess" both end as "suess". An accented letter
    // not handled here would pass through unchanged.
    QString Name = AText.toLower();
    Name.replace(u'ä', QLatin1String("ae"));
    Name.replace(u'ö', QLatin1String("oe"));
    Name.replace(u'ü', QLatin1String("ue"));
    Name.replace(u'ß', QLatin1String("ss"));
    Name.replace(u'é', u'e');
    Name.remove(u' ');
    return Name;
}

class TBuchZufall {
public:
    explicit TBuchZufall(quint32 Seed) : Zufall(Seed) {}

    TDatenRec Eintrag() {
        TDatenRec R;
        R.Vorname = Wahl(Vornamen);
        R.Nachname = Wahl(Nachnamen);
        // One draw per statement: the order of the operands of "+" is not fixed, the book is.
        if (Prozent(90)) {
            R.Strasse = Wahl(Strassen) + u' ';
            R.Strasse += Hausnummer();
        }
        // Drawn into a local before the 92 percent chance, because the web address below uses the
        // town even when R.Ort stays empty.
        const QString Ort = Wahl(Orte);
        if (Prozent(92))
            R.Ort = Postleitzahl() + u' ' + Ort;
        // The second chance is drawn only when the first fails: 55 percent get Deutschland, 0.45 *
        // 0.55 or about 25 percent stay empty, and the remaining 20 percent or so take a name from
        // Laender.
        R.Land =
            Prozent(55) ? QStringLiteral("Deutschland") : (Prozent(55) ? QString() : Wahl(Laender));
        if (Prozent(85))
            R.Tel = Telefon();
        if (Prozent(20))
            R.Tel += QStringLiteral(" / Fax ") + Telefon();
        if (Prozent(70))
            R.Mail = Mail(R);
        if (Prozent(10))
            R.Mail += QStringLiteral("; ") + Adressname(R.Nachname) + u'@' + Wahl(Domains);
        if (Prozent(25))
            R.Web = QStringLiteral("www.") + Adressname(R.Nachname) + u'-' + Adressname(Ort) +
                    QStringLiteral(".de");
        if (Prozent(30))
            R.Infos = Wahl(Notizen);
        if (Prozent(10))
            R.Infos += QStringLiteral("\r\n") + Wahl(Notizen);
        return R;
    }

private:
    // The upper bound is excluded, so the index runs from 0 to size - 1; the list must not be
    // empty. The reference stays valid because the lists passed in are constants of this file.
    const QString &Wahl(const QStringList &AListe) {
        return AListe[Zufall.bounded(int(AListe.size()))];
    }
    // The draw gives 0 to 99, so Prozent(90) holds for 0 to 89, which is 90 of 100 values.
    bool Prozent(int AProzent) { return Zufall.bounded(100) < AProzent; }

    QString Hausnummer() {
        // Numbers run from 1 to 199, as the upper bound is excluded; about 8 in 100 get a letter
        // from a to c, as in "17b".
        QString Nummer = QString::number(Zufall.bounded(1, 200));
        if (Prozent(8))
            Nummer += QChar(u'a' + Zufall.bounded(3));
        return Nummer;
    }

    QString Postleitzahl() {
        // Codes below 10000 are filled up to five digits: 1067 becomes "01067".
        return QString::number(Zufall.bounded(1067, 99999)).rightJustified(5, u'0');
    }

    QString Telefon() {
        // The leading zero is put before a number from 30 to 9998, then follow six or seven
        // digits, as in "030 123456".
        QString Nummer = u'0' + QString::number(Zufall.bounded(30, 9999)) + u' ';
        return Nummer + QString::number(Zufall.bounded(100000, 9999999));
    }

    QString Mail(const TDatenRec &R) {
        // Wahl is the one operand here that draws, so the order in which the operands are
        // evaluated cannot change the book.
        return Adressname(R.Vorname) + u'.' + Adressname(R.Nachname) + u'@' + Wahl(Domains);
    }

    QRandomGenerator Zufall;
};

} // namespace

TDaten ErzeugeBuch(int Anzahl, quint32 Seed) {
    // One generator serves the whole loop. Seeding anew for each entry would give the same record
    // every time.
    TBuchZufall Zufall(Seed);
    TDaten Buch;
    Buch.Liste.reserve(Anzahl);
    for (int i = 0; i < Anzahl; ++i)
        Buch.Add(Zufall.Eintrag());
    return Buch;
}
