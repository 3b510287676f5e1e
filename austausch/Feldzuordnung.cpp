/*
 * Converts between the flat record of the book, TDatenRec, and the richer TKontakt that the
 * exchange formats use. ZuEintrag packs a contact into the record: one main address, lists joined
 * into one text each, and whatever has no field as titled lines in Infos. ZuKontakt goes the other
 * way and splits a text only where joining would give the same text again; Infos stays whole as
 * the note. AnBuchAnpassen is a separate step that fits a record's texts to the book file, and
 * neither conversion calls it.
 */
#include "Feldzuordnung.h"

#include <QDate>
#include <QRegularExpression>

#include <array>
#include <utility>

namespace {

// Joins values in ZuEintrag and splits them in Zerlegen and TelefonAusText; both directions have
// to use the same text, or lists would not come apart again.
const QString Trenner = QStringLiteral(", ");
const QString CrLf = QStringLiteral("\r\n");

// The kinds of a telephone number in the order the brackets name them.
const std::array<std::pair<QString, QString>, 5> TelefonArten = {{
    {QStringLiteral("CELL"), QStringLiteral("mobil")},
    {QStringLiteral("FAX"), QStringLiteral("Fax")},
    {QStringLiteral("PAGER"), QStringLiteral("Pager")},
    {QStringLiteral("HOME"), QStringLiteral("privat")},
    {QStringLiteral("WORK"), QStringLiteral("geschäftlich")},
}};

// Leaves out empty parts, so no separator stands at an end or twice in a row: an empty postal code
// and "Köln" give "Köln" without a leading blank.
QString Verbinde(const QStringList &ATeile, const QString &ATrenner) {
    QStringList Gefuellt;
    for (const QString &Teil : ATeile)
        if (!Teil.isEmpty())
            Gefuellt << Teil;
    return Gefuellt.join(ATrenner);
}

// The order comes from TelefonArten and not from the contact, and kinds missing from that table
// are left out. {"WORK", "CELL"} gives "mobil, geschäftlich". TelefonAusText relies on this fixed
// order for its comparison.
QString ArtenText(const QStringList &AArten) {
    QStringList Namen;
    for (const auto &[Typ, Name] : TelefonArten)
        if (AArten.contains(Typ, Qt::CaseInsensitive))
            Namen << Name;
    return Namen.join(Trenner);
}

QString TelefonText(const TKontaktTelefon &ATelefon) {
    const QString Arten = ArtenText(ATelefon.Arten);
    return Arten.isEmpty() ? ATelefon.Nummer
                           : ATelefon.Nummer + QStringLiteral(" (") + Arten + QLatin1Char(')');
}

// One line of an address: "Straße, 50667 Köln, Region, Land".
QString AdressZeile(const TKontaktAdresse &A) {
    // QString::replace changes the string it is called on, so the street is copied first. Its line
    // breaks become separators because the address has to fit on one line.
    return Verbinde({A.Postfach, A.Zusatz, QString(A.Strasse).replace(QLatin1Char('\n'), Trenner),
                     Verbinde({A.Plz, A.Ort}, QStringLiteral(" ")), A.Region, A.Land},
                    Trenner);
}

// A field's values as the export writes them one by one: split at ", " (for telephone numbers
// not inside brackets). A field that splitting would not give back, because a part is empty,
// goes whole.
QStringList Zerlegen(const QString &AText, bool AKlammern) {
    // An empty field gives no values at all, not a list with one empty value.
    if (AText.isEmpty())
        return {};
    QStringList Teile;
    // Depth of open brackets. It keeps the comma between kinds from splitting, so "0221 1 (mobil,
    // privat), 0221 2" gives two parts. After a bracket that is never closed, nothing is split any
    // more.
    int Tiefe = 0;
    qsizetype Anfang = 0;
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const QChar c = AText[i];
        if (AKlammern && c == QLatin1Char('('))
            ++Tiefe;
        else if (AKlammern && c == QLatin1Char(')') && Tiefe > 0)
            --Tiefe;
        else if (Tiefe == 0 && c == QLatin1Char(',') && AText.mid(i, 2) == Trenner) {
            // i stands on the comma: the next part begins two characters on, and the extra ++i
            // skips the blank. A comma without a blank behind it does not split.
            Teile << AText.mid(Anfang, i - Anfang);
            Anfang = i + 2;
            ++i;
        }
    }
    Teile << AText.mid(Anfang);
    // "a, , b" would give an empty middle part. Joining leaves empty values out and would return
    // "a, b", so the text stays in one piece.
    for (const QString &Teil : std::as_const(Teile))
        if (Teil.isEmpty())
            return {AText};
    return Teile;
}

// "0221 123456 (mobil, geschäftlich)" as number and kinds, when it reads back the same.
TKontaktTelefon TelefonAusText(const QString &ATeil) {
    // The bracket has to end the text and may not contain another one. Anything that does not fit
    // this pattern becomes the number as it stands, without kinds.
    static const QRegularExpression Muster(QStringLiteral("^(.+) \\(([^()]+)\\)$"));
    const QRegularExpressionMatch Treffer = Muster.match(ATeil);
    if (Treffer.hasMatch()) {
        TKontaktTelefon T{Treffer.captured(1), {}};
        bool AlleBekannt = true;
        for (const QString &Name : Treffer.captured(2).split(Trenner)) {
            const auto *Art =
                std::find_if(TelefonArten.begin(), TelefonArten.end(),
                             [&Name](const auto &APaar) { return APaar.second == Name; });
            // One unknown name is enough to keep the bracket in the number, so "0221 1 (Büro)"
            // loses nothing.
            AlleBekannt = AlleBekannt && Art != TelefonArten.end();
            if (Art != TelefonArten.end())
                T.Arten << Art->first;
        }
        // "0221 1 (privat, mobil)" would be written back as "(mobil, privat)". As that differs
        // from the original, the text stays whole and no kinds are set.
        if (AlleBekannt && TelefonText(T) == ATeil)
            return T;
    }
    return {ATeil, {}};
}

// Letters outside ISO-8859-1 whose base letter Unicode does not give by decomposition, and the
// typographic marks that have a plain form.
QString Ersatz(char16_t c) {
    // FeldAnpassen calls this only for characters above 0xFF. The result can be longer than one
    // character, as with the three dots.
    switch (c) {
    case 0x0141:
        return QStringLiteral("L"); // Ł
    case 0x0142:
        return QStringLiteral("l");
    case 0x0110:
        return QStringLiteral("D"); // Đ
    case 0x0111:
        return QStringLiteral("d");
    case 0x0126:
        return QStringLiteral("H"); // Ħ
    case 0x0127:
        return QStringLiteral("h");
    case 0x0131:
        return QStringLiteral("i"); // dotless i
    case 0x0166:
        return QStringLiteral("T"); // Ŧ
    case 0x0167:
        return QStringLiteral("t");
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x2032:
        return QStringLiteral("'");
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x2033:
        return QStringLiteral("\"");
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2212:
        return QStringLiteral("-");
    case 0x2026:
        return QStringLiteral("...");
    case 0x2002:
    case 0x2003:
    case 0x2009:
    case 0x202F:
        return QStringLiteral(" ");
    default:
        break;
    }
    // Base letter and combining marks: keep the letter when it fits.
    const QString Zerlegt = QString(QChar(c)).normalized(QString::NormalizationForm_D);
    // Collects what remains without the marks: "ž" splits into z and a caron and gives "z". A
    // letter with several marks loses them all.
    QString Basis;
    for (const QChar z : Zerlegt)
        if (z.category() != QChar::Mark_NonSpacing &&
            z.category() != QChar::Mark_SpacingCombining && z.category() != QChar::Mark_Enclosing)
            Basis += z;
    // A Greek letter, for example, has no base letter up to 0xFF and becomes a question mark.
    if (Basis.size() == 1 && Basis[0].unicode() <= 0xFF && Basis[0].isLetter())
        return Basis;
    return QStringLiteral("?");
}

// Looks first for a character above 0xFF and builds a new string only if there is one, so a text
// that already fits is not copied. Returns true if the text was changed or cut.
bool FeldAnpassen(QString &AText) {
    bool Geaendert = false;
    qsizetype i = 0;
    while (i < AText.size() && AText[i].unicode() <= 0xFF)
        ++i;
    if (i < AText.size()) {
        QString Neu = AText.left(i);
        for (; i < AText.size(); ++i) {
            const QChar c = AText[i];
            if (c.unicode() <= 0xFF) {
                Neu += c;
            } else if (c.isHighSurrogate() && i + 1 < AText.size() &&
                       AText[i + 1].isLowSurrogate()) {
                // A character beyond 16 bits takes two units in a QString. Both are consumed here,
                // so an emoji made of one such pair leaves one question mark and not two.
                Neu += QLatin1Char('?');
                ++i;
            } else {
                Neu += Ersatz(c.unicode());
            }
        }
        AText = Neu;
        Geaendert = true;
    }
    // The book file gives a text item a 16-bit length.
    constexpr qsizetype MaxFeldLaenge = 65535;
    // Checked after the replacing, since that can lengthen the text. By now each character is at
    // most 0xFF and takes one byte in ISO-8859-1, so the number of characters is also the number
    // of bytes.
    if (AText.size() > MaxFeldLaenge) {
        AText.truncate(MaxFeldLaenge);
        Geaendert = true;
    }
    return Geaendert;
}

} // namespace

// The first address marked HOME wins, then simply the first one; -1 means that there is none.
// ZuEintrag puts the chosen address into the record's fields.
qsizetype HauptAdresse(const QList<TKontaktAdresse> &AAdressen) {
    for (qsizetype i = 0; i < AAdressen.size(); ++i)
        if (AAdressen[i].Arten.contains(QStringLiteral("HOME"), Qt::CaseInsensitive))
            return i;
    return AAdressen.isEmpty() ? -1 : 0;
}

bool TKontaktAdresse::IstLeer() const {
    // The kinds do not count: an address that has only a kind is empty and gets no line in Infos.
    return Postfach.isEmpty() && Zusatz.isEmpty() && Strasse.isEmpty() && Ort.isEmpty() &&
           Region.isEmpty() && Plz.isEmpty() && Land.isEmpty();
}

QString ZeilenumbruecheCrLf(const QString &AText) {
    if (!AText.contains(QLatin1Char('\n')) && !AText.contains(QLatin1Char('\r')))
        return AText;
    QString Text = AText;
    // Everything is brought to a single LF before CR LF is put in. Replacing LF directly would
    // turn an existing CR LF into CR CR LF.
    Text.replace(CrLf, QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return Text.replace(QLatin1Char('\n'), CrLf);
}

// "1980-05-17", "19800517" and the same with a time after "T" become "17.05.1980", and "--0517"
// becomes "17.05.". Any other text, and a day that does not exist such as "1980-02-30", comes back
// unchanged, so nothing is lost.
QString DatumDeutsch(const QString &ADatum) {
    static const QRegularExpression Voll(QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})(T.*)?$"));
    static const QRegularExpression OhneJahr(QStringLiteral("^--(\\d{2})-?(\\d{2})$"));
    static const QRegularExpression Deutsch(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{4}$"));
    if (const auto T = Voll.match(ADatum); T.hasMatch()) {
        const QDate Datum(T.captured(1).toInt(), T.captured(2).toInt(), T.captured(3).toInt());
        if (Datum.isValid())
            return Datum.toString(QStringLiteral("dd.MM.yyyy"));
    } else if (const auto O = OhneJahr.match(ADatum); O.hasMatch()) {
        // 2000 is a leap year, so 29 February passes the check for a date without a year.
        if (QDate(2000, O.captured(1).toInt(), O.captured(2).toInt()).isValid())
            return O.captured(2) + QLatin1Char('.') + O.captured(1) + QLatin1Char('.');
    }
    return ADatum;
}

// Names are taken from the first source that has one: the separate name fields, then the display
// name, then the company. Extras are gathered in Weitere along the way, and their order there is
// the order of the lines in Infos.
TDatenRec ZuEintrag(const TKontakt &K) {
    TDatenRec R;
    QList<QPair<QString, QString>> Weitere;
    bool FirmaAlsName = false;
    if (!K.Nachname.isEmpty() || !K.Vorname.isEmpty() || !K.WeitereVornamen.isEmpty()) {
        R.Nachname = K.Nachname;
        R.Vorname = Verbinde({K.Vorname, K.WeitereVornamen}, QStringLiteral(" "));
    } else if (const QString Name = K.AnzeigeName.trimmed(); !Name.isEmpty()) {
        // The last word becomes the last name: "Anna Maria Schmidt" gives "Anna Maria" and
        // "Schmidt". A single word has no blank, so Blank is -1, and mid(0) makes the whole word
        // the last name.
        const qsizetype Blank = Name.lastIndexOf(QLatin1Char(' '));
        R.Vorname = Blank < 0 ? QString() : Name.left(Blank).trimmed();
        R.Nachname = Name.mid(Blank + 1);
    } else {
        // FirmaAlsName keeps the company from being listed a second time in Infos.
        R.Nachname = K.Firma;
        FirmaAlsName = true;
    }
    if (const QString Zusatz = Verbinde({K.Praefix, K.Suffix}, Trenner); !Zusatz.isEmpty())
        Weitere.append({InfoTitel::Namenszusatz, Zusatz});
    if (!FirmaAlsName && !K.Firma.isEmpty())
        Weitere.append({InfoTitel::Firma, K.Firma});

    const qsizetype Haupt = HauptAdresse(K.Adressen);
    for (qsizetype i = 0; i < K.Adressen.size(); ++i) {
        const TKontaktAdresse &A = K.Adressen[i];
        // The record has room for one address only; each further one that is not empty is kept as
        // a single line in Infos.
        if (i != Haupt) {
            if (!A.IstLeer())
                Weitere.append({InfoTitel::WeitereAdresse, AdressZeile(A)});
            continue;
        }
        R.Strasse = QString(A.Strasse).replace(QLatin1Char('\n'), Trenner);
        R.Ort = Verbinde({A.Plz, A.Ort}, QStringLiteral(" "));
        R.Land = A.Land;
        // PO box, address supplement and region have no field in the record and would be lost
        // without these lines.
        if (const QString Zusatz = Verbinde({A.Postfach, A.Zusatz}, Trenner); !Zusatz.isEmpty())
            Weitere.append({InfoTitel::Adresszusatz, Zusatz});
        if (!A.Region.isEmpty())
            Weitere.append({InfoTitel::Region, A.Region});
    }

    QStringList Telefone;
    // Without this check an empty number with a kind would leave a lone bracket in the field.
    for (const TKontaktTelefon &T : K.Telefone)
        if (!T.Nummer.isEmpty())
            Telefone << TelefonText(T);
    R.Tel = Telefone.join(Trenner);
    R.Mail = Verbinde(K.Mails, Trenner);
    R.Web = Verbinde(K.Webs, Trenner);

    QStringList Zeilen;
    if (!K.Notiz.isEmpty())
        Zeilen << ZeilenumbruecheCrLf(K.Notiz);
    // The contact's own extras come last, after the note and the lines gathered above. Titles may
    // repeat, as each pair gets its own line.
    Weitere += K.Weitere;
    for (const auto &[Titel, Wert] : std::as_const(Weitere))
        if (!Wert.isEmpty())
            Zeilen << Titel + QStringLiteral(": ") + ZeilenumbruecheCrLf(Wert);
    R.Infos = Zeilen.join(CrLf);
    return R;
}

// The titled lines in Infos are not taken apart again; a company that ZuEintrag put there stays
// part of the note.
TKontakt ZuKontakt(const TDatenRec &R) {
    TKontakt K;
    K.Nachname = R.Nachname;
    K.Vorname = R.Vorname;
    K.AnzeigeName = Verbinde({R.Vorname, R.Nachname}, QStringLiteral(" "));
    // A record without address data gets no address at all. Otherwise it is marked HOME, so that
    // HauptAdresse finds it if the contact is turned into a record again.
    if (!R.Strasse.isEmpty() || !R.Ort.isEmpty() || !R.Land.isEmpty()) {
        TKontaktAdresse A;
        A.Arten << QStringLiteral("HOME");
        A.Strasse = R.Strasse;
        A.Land = R.Land;
        // "50667 Köln": a first word with a digit is the postal code, when the split reads back.
        static const QRegularExpression PlzOrt(QStringLiteral("^(\\S*\\d\\S*) (.+)$"));
        const auto Treffer = PlzOrt.match(R.Ort);
        // "Köln" alone does not match and goes into Ort whole. The comparison also catches a line
        // break at the end of the field, which the pattern's $ would let pass and the split would
        // drop.
        if (Treffer.hasMatch() &&
            Treffer.captured(1) + QLatin1Char(' ') + Treffer.captured(2) == R.Ort) {
            A.Plz = Treffer.captured(1);
            A.Ort = Treffer.captured(2);
        } else {
            A.Ort = R.Ort;
        }
        K.Adressen << A;
    }
    // Only telephone numbers carry their kinds in brackets, so only here are commas inside
    // brackets protected.
    for (const QString &Teil : Zerlegen(R.Tel, true))
        K.Telefone << TelefonAusText(Teil);
    K.Mails = Zerlegen(R.Mail, false);
    K.Webs = Zerlegen(R.Web, false);
    K.Notiz = R.Infos;
    return K;
}

bool AnBuchAnpassen(TDatenRec &ADatenRec) {
    bool Geaendert = false;
    // FeldAnpassen has to stand to the left of ||. With the operands swapped, the first changed
    // field would end the evaluation and the fields after it would not be fitted.
    for (QString *Feld : Felder(ADatenRec))
        Geaendert = FeldAnpassen(*Feld) || Geaendert;
    return Geaendert;
}
