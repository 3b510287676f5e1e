/*
 * Turns a vCard or CSV file of another address book into entries for this book and words the
 * closing note. ImportArt picks the kind, ImportiereFremd reads the whole file, hands the bytes to
 * the matching reader and converts each contact, and ImportZusammenfassung counts the outcome.
 * TImportErgebnis carries the result between the last two: when its Fehler is set, Daten and
 * Angepasst are empty.
 */
#include "FremdImport.h"

#include "CsvAdressen.h"
#include "VCard.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// The names listed in the note; more would make a box nobody reads to the end.
constexpr int MaxGenannte = 20;

QString Name(const TDatenRec &R) {
    const QString Name = (R.Vorname + QLatin1Char(' ') + R.Nachname).trimmed();
    return Name.isEmpty() ? QStringLiteral("(ohne Namen)") : Name;
}

} // namespace

// Content goes before the name, so a vCard saved as "liste.csv" is still read as a vCard. The
// suffix decides only when neither content test matches, for example for an empty file.
TImportArt ImportArt(const QString &AFilename) {
    if (IstAdressbuchDatei(AFilename))
        return TImportArt::Buch;
    QFile Datei(AFilename);
    const QByteArray Anfang = QFileInfo(AFilename).isFile() && Datei.open(QIODevice::ReadOnly)
                                  ? Datei.read(64 << 10)
                                  : QByteArray();
    const QString Endung = QFileInfo(AFilename).suffix().toLower();
    if (IstVCard(Anfang))
        return TImportArt::VCard;
    if (IstAdressCsv(Anfang))
        return TImportArt::Csv;
    if (Endung == QLatin1String("vcf") || Endung == QLatin1String("vcard"))
        return TImportArt::VCard;
    if (Endung == QLatin1String("csv"))
        return TImportArt::Csv;
    return TImportArt::Buch;
}

TImportErgebnis ImportiereFremd(const QString &AFilename, TImportArt AArt) {
    TImportErgebnis E;
    QFile Datei(AFilename);
    if (!QFileInfo(AFilename).isFile() || !Datei.open(QIODevice::ReadOnly)) {
        E.Fehler = QStringLiteral("Die Datei kann nicht gelesen werden.");
        return E;
    }
    // The size is tested before readAll, so an oversized file is never loaded. Exactly 128 MB
    // still passes.
    if (Datei.size() > MaxImportGroesse) {
        E.Fehler = QStringLiteral("Die Datei ist größer als %1 MB.").arg(MaxImportGroesse >> 20);
        return E;
    }
    const QByteArray Inhalt = Datei.readAll();
    // readAll reports no failure itself; without this test a broken read would pass as a shorter
    // file.
    if (Datei.error() != QFileDevice::NoError) {
        E.Fehler = QStringLiteral("Die Datei kann nicht gelesen werden.");
        return E;
    }
    const TGeleseneKontakte Gelesen = AArt == TImportArt::Csv ? LeseCsv(Inhalt) : LeseVCard(Inhalt);
    E.Beschaedigt = Gelesen.Beschaedigt;
    E.Fehler = Gelesen.Fehler;
    E.Daten.Liste.reserve(Gelesen.Kontakte.size());
    for (const TKontakt &K : Gelesen.Kontakte) {
        // The test for an empty entry comes before the fitting, so an empty one is counted in
        // Beschaedigt and never listed in Angepasst.
        TDatenRec R = ZuEintrag(K);
        // A card or row that gives no value is skipped as empty.
        if (R == TDatenRec()) {
            ++E.Beschaedigt;
            continue;
        }
        if (AnBuchAnpassen(R))
            E.Angepasst << Name(R);
        E.Daten.Liste.append(std::move(R));
    }
    if (E.Fehler.isEmpty() && E.Daten.Liste.isEmpty())
        E.Fehler = AArt == TImportArt::Csv
                       ? QStringLiteral("Die Datei enthält keinen lesbaren Eintrag.")
                       : QStringLiteral("Die Datei enthält keine lesbare vCard.");
    // A refusal drops what was read so far, so the caller gets either entries or a reason.
    // Beschaedigt keeps its count.
    if (!E.Fehler.isEmpty()) {
        if (E.Beschaedigt > 0)
            E.Fehler += QStringLiteral(" Beschädigt: %1.").arg(E.Beschaedigt);
        E.Daten.Clear();
        E.Angepasst.clear();
    }
    return E;
}

QString ImportZusammenfassung(const TImportErgebnis &AErgebnis, int AHinzugefuegt) {
    const int Gelesen = AErgebnis.Daten.Count();
    // Compares whole entries after fitting. With 10 read, 8 different and 5 added, the note says 3
    // already present and 2 repeated; AHinzugefuegt must therefore count different entries only.
    const int Verschieden =
        int(QSet<TDatenRec>(AErgebnis.Daten.Liste.begin(), AErgebnis.Daten.Liste.end()).size());
    QStringList Zeilen;
    Zeilen << QStringLiteral("Gelesen: %1 Einträge.").arg(Gelesen)
           << QStringLiteral("Neu aufgenommen: %1.").arg(AHinzugefuegt)
           << QStringLiteral("Schon im Adressbuch: %1.").arg(Verschieden - AHinzugefuegt);
    if (Gelesen > Verschieden)
        Zeilen << QStringLiteral("Mehrfach in der Datei: %1.").arg(Gelesen - Verschieden);
    if (AErgebnis.Beschaedigt > 0)
        Zeilen << QStringLiteral("Übersprungen, weil beschädigt oder leer: %1.")
                      .arg(AErgebnis.Beschaedigt);
    const QStringList &Angepasst = AErgebnis.Angepasst;
    if (!Angepasst.isEmpty()) {
        Zeilen << QStringLiteral("Angepasst, weil das Adressbuch manche Zeichen nicht speichern "
                                 "kann: %1:")
                      .arg(Angepasst.size());
        Zeilen << Angepasst.mid(0, MaxGenannte);
        // With 23 changed entries the note lists 20 names and then "und 3 weitere."
        if (Angepasst.size() > MaxGenannte)
            Zeilen << QStringLiteral("und %1 weitere.").arg(Angepasst.size() - MaxGenannte);
    }
    return Zeilen.join(QStringLiteral("\r\n"));
}
