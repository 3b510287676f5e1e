/*
 * Turns address lists in CSV form into contacts and writes the program's records out as CSV. For
 * reading, the bytes become text, the first line decides the separator, TCsvZerleger hands out row
 * after row, and KopfLesen turns the header into one setter per known column. LeseCsv then builds
 * a contact per row by calling the setter of each filled value. Google's label columns work
 * through a hash that the reader owns and the setters refer to, so a label counts only for values
 * further right in the same row. IstAdressCsv runs the same stages for the header alone.
 */
#include "CsvAdressen.h"

#include "AnsiCodec.h"
#include "ResConst.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <functional>
#include <optional>

namespace {

// The header line of the program's own export: the list's column captions and "Infos".
QStringList EigeneSpalten() {
    // SchreibeCsv writes this list as its header and BekannteSpalten addresses it by index, so a
    // change in the order of the captions has to be carried into both the indexes there and the
    // field order of the export.
    QStringList Spalten(SpaltenTitel.begin(), SpaltenTitel.end());
    return Spalten << FeldNamen.back();
}

// A byte order mark settles the encoding and is cut off, three bytes for UTF-8 and two for UTF-16;
// if it stayed, it would stick to the first column name and that name would not be found. Without
// a mark VonUtf8OderAnsi decides.
QString Dekodiere(QByteArrayView ADaten) {
    if (ADaten.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder Utf8(QStringDecoder::Utf8);
        // The decoder's call returns a helper object that does the decoding only when it becomes a
        // QString. This happens in the return, while the decoder still exists; keeping the helper
        // in an auto variable beyond this block would not work.
        return Utf8(ADaten.sliced(3));
    }
    if (ADaten.startsWith("\xFF\xFE") || ADaten.startsWith("\xFE\xFF")) {
        QStringDecoder Utf16(ADaten.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                           : QStringDecoder::Utf16BE);
        return Utf16(ADaten.sliced(2));
    }
    return VonUtf8OderAnsi(ADaten);
}

// The separator that the first line uses most outside quotes: semicolon, comma or tab.
QChar Trennzeichen(const QString &AText) {
    // A line break inside quotes does not end the count, since it belongs to a column name. A
    // doubled quote flips the state twice and so leaves it as it was.
    int Semikolon = 0, Komma = 0, Tab = 0;
    bool InAnfuehrung = false;
    for (const QChar c : AText) {
        if (c == QLatin1Char('"'))
            InAnfuehrung = !InAnfuehrung;
        else if (!InAnfuehrung && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!InAnfuehrung)
            Semikolon += c == QLatin1Char(';'), Komma += c == QLatin1Char(','),
                Tab += c == QLatin1Char('\t');
    }
    // Tab has to beat both others, and semicolon has to beat comma. "Name;Ort,Land;Tel" has two
    // semicolons and one comma and gives the semicolon; a tie between these two, or a line with no
    // separator, gives the comma.
    if (Tab > Semikolon && Tab > Komma)
        return QLatin1Char('\t');
    return Semikolon > Komma ? QLatin1Char(';') : QLatin1Char(',');
}

// Splits the text into rows of values: quoted values may hold separators, line breaks and
// doubled quotes. A row is handed on as soon as it is complete; one with a value over the limit
// is handed on as damaged.
class TCsvZerleger {
public:
    TCsvZerleger(const QString &AText, QChar ATrenner) : Text(AText), Trenner(ATrenner) {}

    // False at the end of the text.
    bool Zeile(QStringList &AWerte, bool &ABeschaedigt) {
        // Pos stays behind the row just read, so each call goes on where the last one stopped. An
        // empty line gives a row with one empty value, while a line break at the very end of the
        // text gives no further row.
        AWerte.clear();
        ABeschaedigt = false;
        if (Pos >= Text.size())
            return false;
        QString Wert;
        bool InAnfuehrung = false;
        // False only while a quoted value is open. If the text ends in that state, the row is
        // marked damaged below, since its last value has swallowed whatever followed the quote.
        bool Geschlossen = true;
        for (; Pos < Text.size(); ++Pos) {
            const QChar c = Text[Pos];
            if (InAnfuehrung) {
                if (c == QLatin1Char('"')) {
                    // Two quotes inside a quoted value stand for one, so the second is skipped: "a
                    // ""b"" c" in the file becomes a "b" c. A single one closes the value, and
                    // characters up to the next separator are still added to it.
                    if (Pos + 1 < Text.size() && Text[Pos + 1] == QLatin1Char('"'))
                        Wert += c, ++Pos;
                    else
                        InAnfuehrung = false, Geschlossen = true;
                } else {
                    Wert += c;
                }
            } else if (c == QLatin1Char('"') && Wert.isEmpty()) {
                // A quote opens a quoted value only where nothing has been collected yet. In 5"
                // Rohr the quote comes after the 5 and stays an ordinary character.
                InAnfuehrung = true;
                Geschlossen = false;
            } else if (c == Trenner) {
                Aufnehmen(AWerte, Wert, ABeschaedigt);
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                // CR LF counts as one break; otherwise the LF would produce an empty row after
                // each real one.
                if (c == QLatin1Char('\r') && Pos + 1 < Text.size() &&
                    Text[Pos + 1] == QLatin1Char('\n'))
                    ++Pos;
                // The break leaves the loop without its own ++Pos, so the step past the line end
                // is made here. Without it the next call would start on the same character and the
                // reader would never get any further.
                ++Pos;
                break;
            } else {
                Wert += c;
            }
            // An overlong value is thrown away and reading goes on to the end of the row, so the
            // buffer stays bounded and later rows can still be read. What gathers after the
            // clearing ends up in a row already marked as damaged.
            if (Wert.size() > MaxCsvFeld) {
                ABeschaedigt = true;
                Wert.clear();
            }
        }
        // The last value of a row has no separator behind it and is taken here, also when the text
        // ends without a line break. "a;b;" therefore gives three values, the last one empty.
        Aufnehmen(AWerte, Wert, ABeschaedigt);
        ABeschaedigt = ABeschaedigt || !Geschlossen;
        return true;
    }

private:
    // Values beyond MaxCsvSpalten are dropped and mark the row: the 1000th is still stored, the
    // 1001st is not. AWert is emptied in both cases, because the caller collects the next value in
    // the same string.
    void Aufnehmen(QStringList &AWerte, QString &AWert, bool &ABeschaedigt) {
        if (AWerte.size() >= MaxCsvSpalten)
            ABeschaedigt = true;
        else
            AWerte << AWert;
        AWert.clear();
    }

    // Only a reference, so the text has to outlive the splitter; a temporary must not be passed to
    // the constructor.
    const QString &Text;
    QChar Trenner;
    qsizetype Pos = 0;
};

// What a column holds, set into the contact by its role.
using TSpalte = std::function<void(TKontakt &, const QString &AWert)>;

// Looks for parts of words without regard to case, and several can hit: "Work Fax" gives FAX and
// WORK, "Mobile" gives CELL. The order comes from the checks here, not from the text, and an empty
// or unknown label gives an empty list.
QStringList ArtenAusText(const QString &AText) {
    const QString T = AText.toLower();
    QStringList Arten;
    const auto Hat = [&T](std::initializer_list<const char *> AWoerter) {
        return std::any_of(AWoerter.begin(), AWoerter.end(),
                           [&T](const char *W) { return T.contains(QString::fromUtf8(W)); });
    };
    if (Hat({"mobil", "cell"}))
        Arten << QStringLiteral("CELL");
    if (Hat({"fax"}))
        Arten << QStringLiteral("FAX");
    if (Hat({"pager"}))
        Arten << QStringLiteral("PAGER");
    if (Hat({"home", "privat"}))
        Arten << QStringLiteral("HOME");
    if (Hat({"work", "business", "geschäftlich", "dienstlich", "arbeit"}))
        Arten << QStringLiteral("WORK");
    return Arten;
}

// The address of the contact with the key AName ("HOME", "WORK", a Google group number, ...).
TKontaktAdresse &Adresse(TKontakt &K, const QString &AName) {
    // While a row is read, the second entry of Arten serves as the key of the address. Whatever is
    // added to Arten has to go behind it, or the next column of the same address would not find it
    // and would start a new one.
    for (TKontaktAdresse &A : K.Adressen)
        if (A.Arten.value(1) == AName)
            return A;
    K.Adressen << TKontaktAdresse();
    // The reference holds only until another address is appended to the list, which may move the
    // entries. The setters therefore fetch it anew on each call and do not keep it.
    TKontaktAdresse &A = K.Adressen.back();
    // "HOME" becomes {"HOME", "HOME"}, and "address1" becomes an empty string followed by
    // "address1". The empty string merely holds the first place so that the key is second; LeseCsv
    // removes it after the last column.
    A.Arten = QStringList{
        AName == QLatin1String("HOME") || AName == QLatin1String("WORK") ? AName : QString(),
        AName};
    return A;
}

// Only an empty AAlt is checked for. An empty ANeu would leave a separator at the end, but LeseCsv
// skips empty values before it calls a setter.
QString Anhaengen(const QString &AAlt, const QString &ANeu, const QString &ATrenner) {
    return AAlt.isEmpty() ? ANeu : AAlt + ATrenner + ANeu;
}

// Columns that feed the same part are joined in column order: "Hauptstr. 5" under "home street"
// and "Hinterhaus" under "home street 2" give "Hauptstr. 5, Hinterhaus".
TSpalte AdressTeil(const QString &AAdresse, QString TKontaktAdresse::*ATeil) {
    return [AAdresse, ATeil](TKontakt &K, const QString &W) {
        QString &Teil = Adresse(K, AAdresse).*ATeil;
        Teil = Anhaengen(Teil, W, QStringLiteral(", "));
    };
}

// Google puts several values into one cell with " ::: " between them; each becomes a number of its
// own with the same kinds. Text without that mark stays one number.
TSpalte Telefon(const QStringList &AArten) {
    return [AArten](TKontakt &K, const QString &W) {
        for (const QString &Nummer : W.split(QStringLiteral(" ::: ")))
            K.Telefone << TKontaktTelefon{Nummer, AArten};
    };
}

// Appends, so that several columns of the same sort, such as "primary email" and "secondary
// email", fill one list from left to right.
TSpalte Liste(QStringList TKontakt::*AListe) {
    return [AListe](TKontakt &K, const QString &W) {
        for (const QString &Teil : W.split(QStringLiteral(" ::: ")))
            (K.*AListe) << Teil;
    };
}

// When two columns lead to the same field, for instance "firma" and "organization", the second is
// added after a blank and does not replace the first.
TSpalte Text(QString TKontakt::*AFeld) {
    return [AFeld](TKontakt &K, const QString &W) {
        K.*AFeld = Anhaengen(K.*AFeld, W, QStringLiteral(" "));
    };
}

// For data without a field of its own. Each call adds a separate pair of title and value; with
// ADatum the value goes through DatumDeutsch, which hands back a text it cannot read as a date
// unchanged.
TSpalte Weiteres(const QString &ATitel, bool ADatum = false) {
    return [ATitel, ADatum](TKontakt &K, const QString &W) {
        K.Weitere.append({ATitel, ADatum ? DatumDeutsch(W) : W});
    };
}

// Only the file's header names pass through here at lookup, so the names written into the table
// below have to be in lower case and without outer blanks already. " E-Mail " then finds "e-mail".
QString Normiert(const QString &AKopf) {
    return AKopf.trimmed().toLower();
}

// The columns known by name, German and English, as the common programs head them.
const QHash<QString, TSpalte> &BekannteSpalten() {
    // Built at the first call and shared by every later reading, so its setters must not refer to
    // data of a single file. Those that need such data come from GoogleSpalte, which makes them
    // anew for each header.
    static const QHash<QString, TSpalte> Spalten = [] {
        QHash<QString, TSpalte> S;
        // QHash::insert replaces an existing entry, so where two groups name the same column the
        // later one wins. A name added further down can thus silently redirect one from above.
        const auto Alle = [&S](std::initializer_list<const char *> ANamen, const TSpalte &ASpalte) {
            for (const char *Name : ANamen)
                S.insert(QString::fromUtf8(Name), ASpalte);
        };
        // The indexes follow the order of EigeneSpalten. 4 and 6 get no entry here, so those two
        // captions depend on the name lists further down.
        const QStringList Eigene = EigeneSpalten();
        // The program's own export: every value into its field as it stands.
        S.insert(Normiert(Eigene[0]), Text(&TKontakt::Vorname));
        S.insert(Normiert(Eigene[1]), Text(&TKontakt::Nachname));
        S.insert(Normiert(Eigene[2]),
                 AdressTeil(QStringLiteral("HOME"), &TKontaktAdresse::Strasse));
        S.insert(Normiert(Eigene[3]), AdressTeil(QStringLiteral("HOME"), &TKontaktAdresse::Ort));
        // The whole cell becomes one number without kinds, even if it reads "0221 1 (mobil), 0221
        // 2". ZuEintrag writes such a number back as it stands, so the text survives the round
        // trip.
        S.insert(Normiert(Eigene[5]), Telefon({}));
        S.insert(Normiert(Eigene[7]), Liste(&TKontakt::Webs));
        S.insert(Normiert(Eigene[8]), Text(&TKontakt::Notiz));
        Alle({"first name", "given name"}, Text(&TKontakt::Vorname));
        Alle({"weitere vornamen", "middle name", "additional name"},
             Text(&TKontakt::WeitereVornamen));
        Alle({"last name", "family name", "surname"}, Text(&TKontakt::Nachname));
        Alle({"name", "display name", "anzeigename", "full name"}, Text(&TKontakt::AnzeigeName));
        Alle({"anrede", "title", "name prefix"}, Text(&TKontakt::Praefix));
        Alle({"suffix", "name suffix"}, Text(&TKontakt::Suffix));
        Alle({"firma", "company", "organization", "organisation", "organization name",
              "organization 1 - name"},
             Text(&TKontakt::Firma));
        Alle({"abteilung", "department", "organization 1 - department"},
             Weiteres(InfoTitel::Abteilung));
        Alle({"position", "job title", "arbeitstitel", "organization title",
              "organization 1 - title"},
             Weiteres(InfoTitel::Position));
        Alle({"spitzname", "nickname"}, Weiteres(InfoTitel::Spitzname));
        Alle({"notizen", "notes", "notiz", "note"}, Text(&TKontakt::Notiz));
        // Only the English name is here. What "geburtstag" means depends on the other columns of
        // the header, so KopfLesen decides about it.
        Alle({"birthday"}, Weiteres(InfoTitel::Geburtstag, true));
        Alle({"jahrestag", "anniversary"}, Weiteres(InfoTitel::Jahrestag, true));
        Alle({"e-mail", "email", "e-mail-adresse", "e-mail address", "email address",
              "e-mail 2: adresse", "e-mail 3: adresse", "e-mail 2 address", "e-mail 3 address",
              "primary email", "secondary email", "primäre e-mail-adresse",
              "sekundäre e-mail-adresse"},
             Liste(&TKontakt::Mails));
        Alle({"webseite", "web page", "webpage", "website", "web page 1", "web page 2",
              "webseite 1", "webseite 2", "homepage", "persönliche webseite", "personal web page"},
             Liste(&TKontakt::Webs));
        Alle({"telefon", "phone", "weiteres telefon", "other phone", "primary phone",
              "haupttelefon", "autotelefon", "car phone"},
             Telefon({}));
        Alle({"telefon privat", "telefon privat 2", "home phone", "home phone 2", "tel. privat"},
             Telefon({QStringLiteral("HOME")}));
        Alle({"telefon geschäftlich", "telefon geschäftlich 2", "business phone",
              "business phone 2", "work phone", "tel. dienstlich"},
             Telefon({QStringLiteral("WORK")}));
        Alle({"mobiltelefon", "mobile phone", "mobile number", "mobil-tel.-nr.", "mobil", "handy"},
             Telefon({QStringLiteral("CELL")}));
        Alle({"fax geschäftlich", "business fax"},
             Telefon({QStringLiteral("FAX"), QStringLiteral("WORK")}));
        Alle({"fax privat", "home fax"}, Telefon({QStringLiteral("FAX"), QStringLiteral("HOME")}));
        Alle({"fax", "fax-nummer", "fax number", "weiteres fax", "other fax"},
             Telefon({QStringLiteral("FAX")}));
        Alle({"pager", "pager-nummer", "pager number"}, Telefon({QStringLiteral("PAGER")}));

        // Addresses: Outlook (English, German), Thunderbird (English, German), plain German.
        struct TTeil {
            QString TKontaktAdresse::*Feld;
            std::initializer_list<const char *> Englisch;
            std::initializer_list<const char *> Deutsch;
            std::initializer_list<const char *> Thunderbird;
        };
        const std::initializer_list<TTeil> Teile = {
            {&TKontaktAdresse::Strasse,
             {"street", "street 2", "street 3"},
             {"straße", "straße 2", "straße 3"},
             {"address", "address 2", "adresse", "adresse 2"}},
            {&TKontaktAdresse::Ort, {"city"}, {"ort"}, {"city", "ort"}},
            {&TKontaktAdresse::Region, {"state"}, {"region"}, {"state", "bundesland"}},
            {&TKontaktAdresse::Plz, {"postal code"}, {"postleitzahl"}, {"zipcode", "plz"}},
            {&TKontaktAdresse::Land, {"country/region"}, {"land/region"}, {"country", "land"}},
            {&TKontaktAdresse::Postfach, {"po box"}, {"postfach"}, {}},
        };
        const std::initializer_list<std::array<const char *, 4>> Arten = {
            // key, Outlook English, Outlook German, Thunderbird
            {"HOME", "home", "privat", "home"},
            {"WORK", "business", "geschäftlich", "work"},
            {"OTHER", "other", "weitere", ""},
        };
        for (const auto &Art : Arten) {
            const QString Schluessel = QString::fromUtf8(Art[0]);
            // For HOME and the part Ort this enters "home city", "ort privat", "home ort",
            // "privat: city" and "privat: ort": the kind comes first in the English names and last
            // in Outlook's German ones. "home city" turns up twice, with setters that do the same.
            for (const TTeil &T : Teile) {
                const TSpalte Spalte = AdressTeil(Schluessel, T.Feld);
                for (const char *E : T.Englisch)
                    S.insert(QString::fromUtf8(Art[1]) + QLatin1Char(' ') + QString::fromUtf8(E),
                             Spalte);
                for (const char *D : T.Deutsch)
                    S.insert(QString::fromUtf8(D) + QLatin1Char(' ') + QString::fromUtf8(Art[2]),
                             Spalte);
                if (*Art[3] != '\0')
                    for (const char *B : T.Thunderbird) {
                        S.insert(QString::fromUtf8(Art[3]) + QLatin1Char(' ') +
                                     QString::fromUtf8(B),
                                 Spalte);
                        // German Thunderbird: "Privat: Ort", "Dienstlich: Ort".
                        if (QByteArray(Art[0]) != "OTHER")
                            S.insert((QByteArray(Art[0]) == "HOME"
                                          ? QStringLiteral("privat: ")
                                          : QStringLiteral("dienstlich: ")) +
                                         QString::fromUtf8(B),
                                     Spalte);
                    }
            }
        }
        // Address columns that name no kind count as the home address, which HauptAdresse prefers
        // when the record is filled.
        Alle({"straße", "strasse"}, AdressTeil(QStringLiteral("HOME"), &TKontaktAdresse::Strasse));
        Alle({"plz", "postleitzahl"}, AdressTeil(QStringLiteral("HOME"), &TKontaktAdresse::Plz));
        Alle({"ort", "stadt"}, AdressTeil(QStringLiteral("HOME"), &TKontaktAdresse::Ort));
        Alle({"land"}, AdressTeil(QStringLiteral("HOME"), &TKontaktAdresse::Land));
        return S;
    }();
    return Spalten;
}

// Google's numbered columns: "Phone 1 - Value", "E-mail 2 - Label", "Address 1 - City".
std::optional<TSpalte> GoogleSpalte(const QString &AKopf, QHash<QString, QString> &AArten) {
    // Expects the name as Normiert returns it, since the pattern knows lower case only. The
    // returned setters keep a reference to AArten, which therefore has to live as long as they do.
    // "phone 1 - value" splits into the group "phone", the key "phone1" and the part "value".
    static const QRegularExpression Muster(
        QStringLiteral("^(phone|e-mail|address|website) (\\d+) - (.+)$"));
    const QRegularExpressionMatch T = Muster.match(AKopf);
    if (!T.hasMatch())
        return std::nullopt;
    const QString Gruppe = T.captured(1);
    const QString Schluessel = Gruppe + T.captured(2);
    const QString Teil = T.captured(3);
    // A label column changes nothing in the contact; it only notes its text under the key, where
    // the setters of the same group and number look it up. If a number has both a type and a
    // label, the one further right stays.
    if (Teil == QLatin1String("type") || Teil == QLatin1String("label"))
        return TSpalte(
            [&AArten, Schluessel](TKontakt &, const QString &W) { AArten.insert(Schluessel, W); });
    if (Gruppe == QLatin1String("phone") && Teil == QLatin1String("value"))
        return TSpalte([&AArten, Schluessel](TKontakt &K, const QString &W) {
            // The kinds are looked up when the value is set, not when the header is read, because
            // they can differ from row to row. With "Work Fax" noted under "phone1", the value
            // "0221 99" becomes a number with FAX and WORK.
            Telefon(ArtenAusText(AArten.value(Schluessel)))(K, W);
        });
    if (Gruppe == QLatin1String("e-mail") && Teil == QLatin1String("value"))
        return Liste(&TKontakt::Mails);
    if (Gruppe == QLatin1String("website") && Teil == QLatin1String("value"))
        return Liste(&TKontakt::Webs);
    static const QHash<QString, QString TKontaktAdresse::*> AdressTeile = {
        {QStringLiteral("street"), &TKontaktAdresse::Strasse},
        {QStringLiteral("city"), &TKontaktAdresse::Ort},
        {QStringLiteral("po box"), &TKontaktAdresse::Postfach},
        {QStringLiteral("region"), &TKontaktAdresse::Region},
        {QStringLiteral("postal code"), &TKontaktAdresse::Plz},
        {QStringLiteral("country"), &TKontaktAdresse::Land},
        {QStringLiteral("extended address"), &TKontaktAdresse::Zusatz}};
    if (Gruppe == QLatin1String("address") && AdressTeile.contains(Teil))
        return TSpalte(
            [&AArten, Schluessel, Feld = AdressTeile.value(Teil)](TKontakt &K, const QString &W) {
                // The key contains the number, so "address 1" and "address 2" stay two addresses.
                // Each filled part adds the kinds again behind the key; the repetition does not
                // matter to HauptAdresse, which only asks whether a kind is contained.
                TKontaktAdresse &A = Adresse(K, Schluessel);
                A.Arten << ArtenAusText(AArten.value(Schluessel));
                A.*Feld = W;
            });
    // "Address 1 - Formatted" repeats the parts.
    if (Gruppe == QLatin1String("address") && Teil == QLatin1String("formatted"))
        return TSpalte([](TKontakt &, const QString &) {});
    // No setter means an unknown column: LeseCsv then keeps its values under the header name. The
    // empty setter for the formatted address differs from this, as it counts as known and its
    // value is dropped.
    return std::nullopt;
}

// Values that Outlook writes into every row of some columns and that say nothing.
bool IstLeerwert(const QString &AWert) {
    // Compared with exact case, and asked only for columns without a setter. A last name "Normal"
    // in a known column is therefore kept.
    static const QStringList Leer = {
        QStringLiteral("Normal"), QStringLiteral("Unspecified"), QStringLiteral("Nicht angegeben"),
        QStringLiteral("SMTP"),   QStringLiteral("False"),       QStringLiteral("Falsch"),
        QStringLiteral("0.0.00"), QStringLiteral("0/0/00")};
    return AWert.trimmed().isEmpty() || Leer.contains(AWert.trimmed());
}

// Spalten and Namen run in parallel, one entry per header column, and an empty optional marks an
// unknown one. Bekannt counts the columns with a setter; at 0 the text is not taken for an address
// list.
struct TKopf {
    QList<std::optional<TSpalte>> Spalten;
    QStringList Namen;
    int Bekannt = 0;
};

// AArten holds the kinds that Google's label columns give for the row being read.
TKopf KopfLesen(const QStringList &AKopf, QHash<QString, QString> &AArten) {
    TKopf K;
    K.Namen = AKopf;
    // Thunderbird's German "Geburtstag" is the day of the month beside "Geburtsmonat".
    const bool GeburtTeile = std::any_of(AKopf.begin(), AKopf.end(), [](const QString &N) {
        return Normiert(N) == QLatin1String("geburtsmonat");
    });
    for (const QString &Name : AKopf) {
        const QString N = Normiert(Name);
        std::optional<TSpalte> Spalte;
        // Beside a "Geburtsmonat" column this branch is skipped, and the bare day is then treated
        // as an unknown column under its own name instead of as a date.
        if (N == QLatin1String("geburtstag") && !GeburtTeile)
            Spalte = Weiteres(InfoTitel::Geburtstag, true);
        else if (BekannteSpalten().contains(N))
            Spalte = BekannteSpalten().value(N);
        else
            Spalte = GoogleSpalte(N, AArten);
        K.Bekannt += Spalte.has_value();
        K.Spalten << Spalte;
    }
    return K;
}

} // namespace

// Needs only the beginning of the file, as a single row is read. The damage flag is not looked at,
// so a header cut off in the middle still counts if one of its names is known; LeseCsv is stricter
// and refuses a damaged header.
bool IstAdressCsv(QByteArrayView AAnfang) {
    const QString Text = Dekodiere(AAnfang);
    TCsvZerleger Zerleger(Text, Trennzeichen(Text));
    QStringList Kopf;
    bool Beschaedigt = false;
    QHash<QString, QString> Arten;
    return Zerleger.Zeile(Kopf, Beschaedigt) && KopfLesen(Kopf, Arten).Bekannt > 0;
}

// A header that cannot be used sets Fehler and returns no contacts. After that, a bad row does not
// stop the reading; it is only counted.
TGeleseneKontakte LeseCsv(QByteArrayView ADaten) {
    TGeleseneKontakte Ergebnis;
    const QString Text = Dekodiere(ADaten);
    TCsvZerleger Zerleger(Text, Trennzeichen(Text));
    QStringList Werte;
    bool Beschaedigt = false;
    // The setters in Kopf refer to this hash. It is therefore declared before Kopf, so that it
    // outlives them, and emptied for each row instead of being created anew.
    QHash<QString, QString> Arten;
    // An empty text ends here too, as does a header with an overlong value or an unclosed quote:
    // with a damaged header the columns could no longer be matched to the values by position.
    if (!Zerleger.Zeile(Werte, Beschaedigt) || Beschaedigt) {
        Ergebnis.Fehler = QStringLiteral("Die erste Zeile nennt keine Spalten, oder mehr als %1.")
                              .arg(MaxCsvSpalten);
        return Ergebnis;
    }
    const TKopf Kopf = KopfLesen(Werte, Arten);
    if (Kopf.Bekannt == 0) {
        Ergebnis.Fehler = QStringLiteral("Die erste Zeile nennt keine bekannte Spalte (etwa "
                                         "\"Vorname\", \"Nachname\" oder \"E-Mail\").");
        return Ergebnis;
    }
    while (Zerleger.Zeile(Werte, Beschaedigt)) {
        // Skips blank lines and rows made of separators only, such as ";;;". A damaged row is
        // counted even if its remaining values are empty, because its content may have been
        // dropped for being too long.
        if (std::all_of(Werte.begin(), Werte.end(), [](const QString &W) { return W.isEmpty(); }) &&
            !Beschaedigt)
            continue;
        TKontakt K;
        // Otherwise a row with an empty label would inherit the kind from the row above.
        Arten.clear();
        for (qsizetype i = 0; i < Werte.size(); ++i) {
            const QString &W = Werte[i];
            if (W.isEmpty())
                continue;
            // Values are matched to columns by position. One without a setter is kept under its
            // header name, and one beyond the end of the header under its number counted from 1,
            // so index 11 becomes "Spalte 12".
            if (i < Kopf.Spalten.size() && Kopf.Spalten[i])
                (*Kopf.Spalten[i])(K, W);
            else if (!IstLeerwert(W))
                K.Weitere.append({i < Kopf.Namen.size() ? Kopf.Namen[i].trimmed()
                                                        : QStringLiteral("Spalte %1").arg(i + 1),
                                  W});
        }
        // The kinds of Google's addresses are known only once the row is read.
        for (TKontaktAdresse &A : K.Adressen)
            A.Arten.removeAll(QString());
        // The contact of a damaged row is discarded as a whole, even where single values were
        // readable.
        if (Beschaedigt)
            ++Ergebnis.Beschaedigt;
        else
            Ergebnis.Kontakte << K;
    }
    return Ergebnis;
}

// The header comes from EigeneSpalten and the values from Felder, and nothing here compares the
// two, so their order and number have to agree. No records give a file with the header line alone.
QByteArray SchreibeCsv(const TDaten &ADaten) {
    const auto Zeile = [](const QStringList &AWerte) {
        QString Text;
        for (qsizetype i = 0; i < AWerte.size(); ++i) {
            QString W = AWerte[i];
            if (i > 0)
                Text += QLatin1Char(';');
            // Quotes inside are doubled so that TCsvZerleger can tell them from the closing one:
            // Bar "Eck"; Köln is written as "Bar ""Eck""; Köln".
            if (W.contains(QLatin1Char(';')) || W.contains(QLatin1Char('"')) ||
                W.contains(QLatin1Char('\n')) || W.contains(QLatin1Char('\r')) ||
                (!W.isEmpty() && (W.front().isSpace() || W.back().isSpace())))
                W = QLatin1Char('"') + W.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                    QLatin1Char('"');
            Text += W;
        }
        return Text.toUtf8() + "\r\n";
    };
    // On reading back, the mark leads Dekodiere straight to UTF-8, without a guess at the
    // encoding.
    QByteArray Datei = "\xEF\xBB\xBF" + Zeile(EigeneSpalten());
    // A rough size per record that only saves repeated growing; longer records still fit.
    Datei.reserve(ADaten.Count() * 200);
    for (const TDatenRec &R : ADaten.Liste) {
        QStringList Werte;
        for (const QString *Feld : Felder(R))
            Werte << *Feld;
        Datei += Zeile(Werte);
    }
    return Datei;
}
