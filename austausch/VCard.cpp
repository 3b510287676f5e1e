/*
 * Reads vCard text into contacts and writes entries as vCard 3.0. On reading, LeseVCard cuts the
 * bytes into physical lines, and TVCardLeser joins them to logical lines, tracks BEGIN and END and
 * passes each property through Zerlege to Aufnehmen, which fills the current card. Values stay raw
 * bytes until Text undoes the transfer encoding and the character set, and only then does
 * Komponenten split and unescape them. On writing, VCardKarte puts a card together from the parts
 * of VCardZeilen, where each value goes through Maskiert and each line through Gefaltet.
 */
#include "VCard.h"

#include "AnsiCodec.h"
#include "ResConst.h"

#include <QCryptographicHash>
#include <QStringDecoder>
#include <QUuid>

#include <optional>

namespace {

// One logical line taken apart. Wert is still encoded and escaped; Text and Komponenten resolve
// it.
struct TEigenschaft {
    QByteArray Name;
    QList<QPair<QByteArray, QByteArray>> Parameter; // name upper case; bare ones under TYPE
    QByteArray Wert;

    // Gathers the values of every parameter of this name, so "TEL;HOME;CELL:" and
    // "TEL;TYPE=home,cell:" both give HOME and CELL. The result is upper case, so callers compare
    // with upper case names.
    QList<QByteArray> Werte(const QByteArray &AParameter) const {
        QList<QByteArray> Liste;
        for (const auto &[Name, Wert] : Parameter)
            if (Name == AParameter)
                for (const QByteArray &Teil : Wert.split(','))
                    Liste << Teil.trimmed().toUpper();
        return Liste;
    }
};

// The properties the program reads; every other line is skipped without being kept.
bool WirdGelesen(const QByteArray &AName) {
    // A property handled in Aufnehmen must also stand here, or its line is dropped before it is
    // taken apart. BEGIN, END and VERSION are needed by TVCardLeser itself.
    static const QList<QByteArray> Namen = {
        "BEGIN",       "END",      "VERSION",    "N",    "FN",     "ORG",  "ADR",
        "TEL",         "EMAIL",    "URL",        "NOTE", "TITLE",  "ROLE", "BDAY",
        "ANNIVERSARY", "NICKNAME", "CATEGORIES", "IMPP", "RELATED"};
    return Namen.contains(AName);
}

// Splits at ASep where it stands outside double quotes.
QList<QByteArray> TeileAusserhalbAnfuehrung(QByteArrayView AText, char ASep) {
    QList<QByteArray> Teile;
    bool InAnfuehrung = false;
    qsizetype Anfang = 0;
    for (qsizetype i = 0; i < AText.size(); ++i) {
        if (AText[i] == '"')
            InAnfuehrung = !InAnfuehrung;
        else if (AText[i] == ASep && !InAnfuehrung) {
            Teile << AText.sliced(Anfang, i - Anfang).toByteArray();
            Anfang = i + 1;
        }
    }
    // The rest after the last separator is always added, so the list has at least one element,
    // even for empty text.
    Teile << AText.sliced(Anfang).toByteArray();
    return Teile;
}

// Finds the colon between head and value. Colons inside quotes belong to a parameter, as in
// ADR;LABEL="Haus: 2":;;Weg 1, where the second colon ends the head. Gives -1 when there is none.
qsizetype KopfEnde(QByteArrayView AZeile) {
    bool InAnfuehrung = false;
    for (qsizetype i = 0; i < AZeile.size(); ++i) {
        if (AZeile[i] == '"')
            InAnfuehrung = !InAnfuehrung;
        else if (AZeile[i] == ':' && !InAnfuehrung)
            return i;
    }
    return -1;
}

// The property's name without its group ("item1.EMAIL" -> "EMAIL"), upper case.
QByteArray NameAusKopf(QByteArrayView AKopf) {
    const qsizetype Semikolon = AKopf.indexOf(';');
    QByteArrayView Name = Semikolon < 0 ? AKopf : AKopf.first(Semikolon);
    if (const qsizetype Punkt = Name.lastIndexOf('.'); Punkt >= 0)
        Name = Name.sliced(Punkt + 1);
    return Name.trimmed().toByteArray().toUpper();
}

// Searches the whole head as text, which catches the bare form as well as
// "ENCODING=QUOTED-PRINTABLE". TVCardLeser needs the answer at the first physical line, before
// Zerlege can run.
bool IstQuotedPrintable(QByteArrayView AKopf) {
    return AKopf.toByteArray().toUpper().contains("QUOTED-PRINTABLE");
}

// Gives nothing for a line without a colon outside quotes. Part 0 of the split head is the name,
// already taken by NameAusKopf, so the parameters start at 1.
std::optional<TEigenschaft> Zerlege(QByteArrayView AZeile) {
    const qsizetype Ende = KopfEnde(AZeile);
    if (Ende < 0)
        return std::nullopt;
    TEigenschaft E;
    const QByteArrayView Kopf = AZeile.first(Ende);
    E.Name = NameAusKopf(Kopf);
    E.Wert = AZeile.sliced(Ende + 1).toByteArray();
    const QList<QByteArray> Teile = TeileAusserhalbAnfuehrung(Kopf, ';');
    for (qsizetype i = 1; i < Teile.size(); ++i) {
        const QByteArray &Teil = Teile[i];
        const qsizetype Gleich = Teil.indexOf('=');
        QByteArray Name = Gleich < 0 ? QByteArray("TYPE") : Teil.left(Gleich).trimmed().toUpper();
        QByteArray Wert = Gleich < 0 ? Teil : Teil.mid(Gleich + 1);
        // Quotes go only after the split at semicolons, which needs them. Afterwards
        // TYPE="work,voice" counts as two kinds in Werte.
        Wert.replace('"', "");
        // vCard 2.1 names encodings and character sets without "ENCODING=" at times.
        if (Gleich < 0 && (Wert.toUpper() == "QUOTED-PRINTABLE" || Wert.toUpper() == "BASE64"))
            Name = "ENCODING";
        E.Parameter.append({Name, Wert});
    }
    return E;
}

// Works on bytes, not characters: "=C3=A4" becomes two bytes that only together form "ä" in UTF-8,
// so the character set must be decoded afterwards.
QByteArray QuotedPrintable(QByteArrayView AWert) {
    QByteArray Bytes;
    Bytes.reserve(AWert.size());
    for (qsizetype i = 0; i < AWert.size(); ++i) {
        if (AWert[i] != '=') {
            Bytes += AWert[i];
            continue;
        }
        // The length is cut to what is left, so an "=" at the very end gives an empty Hex instead
        // of reading past the value.
        const QByteArray Hex =
            AWert.sliced(i + 1, qMin<qsizetype>(2, AWert.size() - i - 1)).toByteArray();
        bool Ok = false;
        const int Wert = Hex.size() == 2 ? Hex.toInt(&Ok, 16) : 0;
        if (Ok) {
            Bytes += char(Wert);
            i += 2;
        } else if (Hex.isEmpty()) {
            break; // a soft break at the very end
        } else {
            // An "=" without two hex digits is kept as it is; the characters after it are handled
            // by the next rounds.
            Bytes += '=';
        }
    }
    return Bytes;
}

// The transfer encoding is undone first, since the character set describes the bytes beneath it. A
// named character set is followed; without one of those known here, VonUtf8OderAnsi decides.
QString Text(const TEigenschaft &E) {
    QByteArray Bytes = E.Wert;
    if (E.Werte("ENCODING").contains("QUOTED-PRINTABLE"))
        Bytes = QuotedPrintable(Bytes);
    const QList<QByteArray> Zeichensatz = E.Werte("CHARSET");
    if (Zeichensatz.contains("UTF-8")) {
        QStringDecoder Utf8(QStringDecoder::Utf8);
        return Utf8(Bytes);
    }
    if (Zeichensatz.contains("ISO-8859-1") || Zeichensatz.contains("WINDOWS-1252") ||
        Zeichensatz.contains("CP1252"))
        return VonAnsi(Bytes);
    return VonUtf8OderAnsi(Bytes);
}

// Splits a structured value at unescaped semicolons, then resolves the escapes of each part.
QStringList Komponenten(const QString &AText, bool AStrukturiert = true) {
    // Most values hold no escape and no separator.
    if (!AText.contains(QLatin1Char('\\')) && (!AStrukturiert || !AText.contains(QLatin1Char(';'))))
        return {AText};
    // Splitting and unescaping share one pass, because after unescaping a "\;" could not be told
    // from a separator. "a\;b;c" gives "a;b" and "c".
    QStringList Teile;
    QString Teil;
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const QChar c = AText[i];
        // A backslash at the very end has no partner and is kept as text, and so is one before a
        // character that needs no escape.
        if (c == QLatin1Char('\\') && i + 1 < AText.size()) {
            const QChar n = AText[++i];
            if (n == QLatin1Char('n') || n == QLatin1Char('N'))
                Teil += QLatin1Char('\n');
            else if (n == QLatin1Char('\\') || n == QLatin1Char(',') || n == QLatin1Char(';') ||
                     n == QLatin1Char(':'))
                Teil += n;
            else
                Teil += c, Teil += n;
        } else if (AStrukturiert && c == QLatin1Char(';')) {
            Teile << Teil;
            Teil.clear();
        } else {
            Teil += c;
        }
    }
    Teile << Teil;
    return Teile;
}

// For values that are one text: semicolons stay in it and only escapes are resolved. Komponenten
// returns at least one element, so constFirst always finds one.
QString Einfach(const TEigenschaft &E) {
    return Komponenten(Text(E), false).constFirst();
}

// Trailing components may be left out: "N:Meier" has only component 0, and the given name comes
// back empty.
QString Komponente(const QStringList &ATeile, qsizetype ANr) {
    return ANr < ATeile.size() ? ATeile[ANr] : QString();
}

QStringList Arten(const TEigenschaft &E) {
    QStringList Liste;
    for (const QByteArray &Art : E.Werte("TYPE"))
        Liste << QString::fromLatin1(Art);
    return Liste;
}

// Adds one property to the card. A repeated N, FN or ORG replaces the earlier one, while
// addresses, numbers, mails and web pages collect in file order and notes are joined by a line
// break.
void Aufnehmen(TKontakt &K, const TEigenschaft &E) {
    const QByteArray &N = E.Name;
    if (N == "N") {
        const QStringList T = Komponenten(Text(E));
        K.Nachname = Komponente(T, 0);
        K.Vorname = Komponente(T, 1);
        // Several additional names are separated by commas: "Karl,Heinz" becomes "Karl Heinz".
        K.WeitereVornamen = Komponente(T, 2).replace(QLatin1Char(','), QLatin1Char(' '));
        K.Praefix = Komponente(T, 3);
        K.Suffix = Komponente(T, 4);
    } else if (N == "FN") {
        K.AnzeigeName = Einfach(E);
    } else if (N == "ORG") {
        QStringList T = Komponenten(Text(E));
        // Empty units would leave stray commas: "Muster;;Einkauf" becomes "Muster, Einkauf".
        T.removeAll(QString());
        K.Firma = T.join(QStringLiteral(", "));
    } else if (N == "ADR") {
        const QStringList T = Komponenten(Text(E));
        // Filled by position: the components of ADR stand in the same order as the members of
        // TKontaktAdresse, so reordering that struct would mix up the values.
        K.Adressen << TKontaktAdresse{Komponente(T, 0), Komponente(T, 1), Komponente(T, 2),
                                      Komponente(T, 3), Komponente(T, 4), Komponente(T, 5),
                                      Komponente(T, 6), Arten(E)};
    } else if (N == "TEL") {
        QString Nummer = Einfach(E);
        // Version 4.0 may write the number as a URI; the four characters of "tel:" are not part of
        // it.
        if (Nummer.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
            Nummer = Nummer.mid(4);
        K.Telefone << TKontaktTelefon{Nummer, Arten(E)};
    } else if (N == "EMAIL") {
        K.Mails << Einfach(E);
    } else if (N == "URL") {
        K.Webs << Einfach(E);
    } else if (N == "NOTE") {
        K.Notiz = K.Notiz.isEmpty() ? Einfach(E) : K.Notiz + QLatin1Char('\n') + Einfach(E);
    } else if (N == "BDAY") {
        K.Weitere.append({InfoTitel::Geburtstag, DatumDeutsch(Einfach(E).trimmed())});
    } else if (N == "ANNIVERSARY") {
        K.Weitere.append({InfoTitel::Jahrestag, DatumDeutsch(Einfach(E).trimmed())});
    } else {
        static const QList<QPair<QByteArray, QString>> Titel = {
            {"TITLE", InfoTitel::Position},     {"ROLE", InfoTitel::Funktion},
            {"NICKNAME", InfoTitel::Spitzname}, {"CATEGORIES", InfoTitel::Kategorien},
            {"IMPP", InfoTitel::Messenger},     {"RELATED", InfoTitel::Beziehung}};
        for (const auto &[Name, Titeltext] : Titel)
            if (N == Name)
                K.Weitere.append({Titeltext, Einfach(E)});
    }
}

// Reads the logical lines of the file one card at a time.
class TVCardLeser {
public:
    // Keeps only a reference, so the result must outlive the reader.
    explicit TVCardLeser(TGeleseneKontakte &AErgebnis) : Ergebnis(AErgebnis) {}

    // Takes one physical line without its line end. A logical line is complete only when the next
    // one starts, so each call either extends the open line or closes it and opens a new one.
    // Lines must come in file order, and Ende must follow the last.
    void Physisch(QByteArrayView AZeile) {
        // A quoted-printable value ending in "=" goes on in the next line as it stands.
        if (ZeileOffen && QpOffen && EndetMitGleich) {
            if (Zeile.endsWith('='))
                Zeile.chop(1);
            Anhaengen(AZeile);
            EndetMitGleich = AZeile.endsWith('=');
            return;
        }
        // Tested after the soft break, because a quoted-printable continuation may itself begin
        // with a blank that belongs to the value.
        if (ZeileOffen && !AZeile.isEmpty() && (AZeile[0] == ' ' || AZeile[0] == '\t')) {
            // vCard 2.1 folds at blanks that belong to the value; later versions insert one.
            Anhaengen(Version21 ? AZeile : AZeile.sliced(1));
            EndetMitGleich = AZeile.endsWith('=');
            return;
        }
        // Must run before the fields below are set anew, since they still describe the previous
        // line. A blank line also ends the open one.
        Abschliessen();
        if (AZeile.trimmed().isEmpty())
            return;
        ZeileOffen = true;
        const qsizetype Ende = KopfEnde(AZeile);
        const QByteArrayView Kopf = Ende < 0 ? AZeile : AZeile.first(Ende);
        // Decided from the head alone, so the many lines of a photo are passed over without being
        // collected. The line still counts as open, or its continuations would be taken for new
        // properties.
        Verwerfen = Ende < 0 || !WirdGelesen(NameAusKopf(Kopf));
        QpOffen = IstQuotedPrintable(Kopf);
        Zeile.clear();
        Ueberlang = false;
        Anhaengen(AZeile);
        // Taken from the physical line, not from Zeile, which stays empty for a discarded or
        // overlong line. Such a line must still find its own end.
        EndetMitGleich = AZeile.endsWith('=');
    }

    void Ende() {
        Abschliessen();
        if (Tiefe > 0)
            ++Ergebnis.Beschaedigt; // a card without its end
    }

private:
    void Anhaengen(QByteArrayView ATeil) {
        if (Verwerfen || Ueberlang)
            return;
        // Tested before the append, so Zeile never grows past the limit. A line of exactly 1048576
        // bytes still fits; one byte more empties it, and the rest is ignored.
        if (Zeile.size() + ATeil.size() > MaxVCardZeile) {
            Ueberlang = true;
            Zeile.clear();
            return;
        }
        Zeile += ATeil;
    }

    // Evaluates the collected line once: ZeileOffen is cleared at the start, so a second call does
    // nothing.
    void Abschliessen() {
        if (!ZeileOffen)
            return;
        ZeileOffen = false;
        if (Ueberlang) {
            // The card is only marked here and counted at its END, so several overlong lines still
            // make one damaged card. Outside a card such a line has no effect.
            KarteBeschaedigt = Tiefe > 0;
            return;
        }
        if (Verwerfen)
            return;
        const std::optional<TEigenschaft> E = Zerlege(Zeile);
        if (!E)
            return;
        const QByteArray Wert = E->Wert.trimmed().toUpper();
        if (E->Name == "BEGIN" && Wert == "VCARD") {
            // Only the outermost BEGIN starts a fresh card. Version21 is reset with it, so a card
            // without VERSION does not inherit the folding rule of the one before.
            if (Tiefe++ == 0) {
                Karte = TKontakt();
                KarteBeschaedigt = false;
                Version21 = false;
            }
        } else if (E->Name == "END" && Wert == "VCARD" && Tiefe > 0) {
            // With a nested card, Tiefe runs 1, 2, 1, 0: the inner END only leads back to the
            // outer card, and the second one delivers it.
            if (--Tiefe == 0) {
                if (KarteBeschaedigt)
                    ++Ergebnis.Beschaedigt;
                else
                    Ergebnis.Kontakte << Karte;
            }
        } else if (Tiefe == 1) {
            // VERSION acts on the folding of the lines that follow it, so it is evaluated at once
            // instead of being stored in the card.
            if (E->Name == "VERSION")
                Version21 = Wert == "2.1";
            else
                Aufnehmen(Karte, *E);
        }
    }

    TGeleseneKontakte &Ergebnis;
    TKontakt Karte;
    // The logical line collected so far, already unfolded; empty while Verwerfen or Ueberlang is
    // set.
    QByteArray Zeile;
    int Tiefe = 0; // cards nest in vCard 2.1 (AGENT); the inner ones are skipped
    bool ZeileOffen = false;
    bool Verwerfen = false;
    bool Ueberlang = false;
    bool QpOffen = false;
    bool EndetMitGleich = false;
    bool Version21 = false;
    bool KarteBeschaedigt = false;
};

// Text values escape backslash, comma, semicolon and line breaks.
QByteArray Maskiert(const QString &AText) {
    // Works on the UTF-8 bytes: the characters to escape are ASCII, and no byte of a multi-byte
    // character has an ASCII value.
    QByteArray Bytes;
    const QByteArray Utf8 = AText.toUtf8();
    Bytes.reserve(Utf8.size());
    for (qsizetype i = 0; i < Utf8.size(); ++i) {
        const char c = Utf8[i];
        switch (c) {
        case '\\':
            Bytes += "\\\\";
            break;
        case ',':
            Bytes += "\\,";
            break;
        case ';':
            Bytes += "\\;";
            break;
        case '\r':
            // CR LF is one line break, so its LF is skipped; otherwise each break would come back
            // as two.
            if (i + 1 < Utf8.size() && Utf8[i + 1] == '\n')
                ++i;
            Bytes += "\\n";
            break;
        case '\n':
            Bytes += "\\n";
            break;
        default:
            Bytes += c;
        }
    }
    return Bytes;
}

// Appends the line folded at 75 octets, never inside a UTF-8 character.
void Gefaltet(QByteArray &AZiel, const QByteArray &AZeile) {
    constexpr qsizetype Breite = 75;
    qsizetype Pos = 0;
    qsizetype Platz = Breite;
    while (AZeile.size() - Pos > Platz) {
        qsizetype Ende = Pos + Platz;
        // Bytes of the form 10xxxxxx continue a character, so the cut moves back to the byte that
        // starts it. If a two-byte "ä" begins at octet 75, the first line ends after 74. Ende lies
        // inside the line here, since the loop runs only while more than Platz bytes are left.
        while (Ende > Pos && (uchar(AZeile[Ende]) & 0xC0) == 0x80)
            --Ende;
        AZiel += QByteArrayView(AZeile).sliced(Pos, Ende - Pos);
        AZiel += "\r\n ";
        Pos = Ende;
        // The blank that opens a continuation counts towards the 75 octets, leaving 74. A line of
        // 160 ASCII characters is cut into 75, 74 and 11.
        Platz = Breite - 1;
    }
    AZiel += QByteArrayView(AZeile).sliced(Pos);
    AZiel += "\r\n";
}

// Derived from the fields alone, so an unchanged entry gets the same UID in every export, and
// equal entries share one. Changing the namespace or the order of the fields would change every
// UID.
QByteArray Uid(const TDatenRec &R) {
    static const QUuid Namensraum(QStringLiteral("{6f1c2a4e-5b0d-4c7a-9d3e-2a8b7c6d5e4f}"));
    QByteArray Inhalt;
    // The zero byte ends each field, so "ab", "c" and "a", "bc" give different UIDs.
    for (const QString *Feld : Felder(R))
        Inhalt += Feld->toUtf8() + '\0';
    return "urn:uuid:" + QUuid::createUuidV5(Namensraum, Inhalt).toByteArray(QUuid::WithoutBraces);
}

} // namespace

bool IstVCard(QByteArrayView AAnfang) {
    QByteArrayView Text = AAnfang;
    // The mark is removed first, because trimmed takes away only white space and would stop at it.
    if (Text.startsWith("\xEF\xBB\xBF"))
        Text = Text.sliced(3);
    return Text.trimmed().toByteArray().toUpper().startsWith("BEGIN:VCARD");
}

// Without a colon the whole line is taken as the head.
QByteArray VCardEigenschaft(QByteArrayView AZeile) {
    const qsizetype Ende = KopfEnde(AZeile);
    return NameAusKopf(Ende < 0 ? AZeile : AZeile.first(Ende));
}

TGeleseneKontakte LeseVCard(QByteArrayView ADaten) {
    TGeleseneKontakte Ergebnis;
    QByteArrayView Rest = ADaten;
    if (Rest.startsWith("\xEF\xBB\xBF"))
        Rest = Rest.sliced(3);
    TVCardLeser Leser(Ergebnis);
    while (!Rest.isEmpty()) {
        qsizetype Ende = Rest.indexOf('\n');
        // The last line may lack its line feed; it then reaches to the end of the data, and Rest
        // becomes empty, which ends the loop.
        const qsizetype Weiter = Ende < 0 ? Rest.size() : Ende + 1;
        if (Ende < 0)
            Ende = Rest.size();
        QByteArrayView Zeile = Rest.first(Ende);
        if (Zeile.endsWith('\r'))
            Zeile.chop(1);
        Leser.Physisch(Zeile);
        Rest = Rest.sliced(Weiter);
    }
    // The last line is still open here. Without this call an END:VCARD at the end of the file
    // would not be evaluated and its card would be lost.
    Leser.Ende();
    return Ergebnis;
}

QByteArray VCardZeilen(const TKontakt &K, TVCardTeil ATeil) {
    QByteArray Zeilen;
    switch (ATeil) {
    case TVCardTeil::Name:
        Gefaltet(Zeilen, "FN:" + Maskiert(K.AnzeigeName));
        // N has five components; the last three stay empty: "N:Meier;Anna;;;".
        Gefaltet(Zeilen, "N:" + Maskiert(K.Nachname) + ';' + Maskiert(K.Vorname) + ";;;");
        break;
    case TVCardTeil::Adresse:
        // The empty places keep the positions Aufnehmen reads: two before the street for post box
        // and addition, one between town and postal code for the region.
        for (const TKontaktAdresse &A : K.Adressen)
            Gefaltet(Zeilen, "ADR;TYPE=" + A.Arten.join(QLatin1Char(',')).toLatin1() + ":;;" +
                                 Maskiert(A.Strasse) + ';' + Maskiert(A.Ort) + ";;" +
                                 Maskiert(A.Plz) + ';' + Maskiert(A.Land));
        break;
    case TVCardTeil::Telefon:
        for (const TKontaktTelefon &T : K.Telefone)
            Gefaltet(Zeilen,
                     (T.Arten.isEmpty() ? QByteArray("TEL")
                                        : "TEL;TYPE=" + T.Arten.join(QLatin1Char(',')).toLatin1()) +
                         ':' + Maskiert(T.Nummer));
        break;
    case TVCardTeil::Mail:
        for (const QString &Mail : K.Mails)
            Gefaltet(Zeilen, "EMAIL;TYPE=INTERNET:" + Maskiert(Mail));
        break;
    case TVCardTeil::Web:
        for (const QString &Web : K.Webs)
            Gefaltet(Zeilen, "URL:" + Maskiert(Web));
        break;
    case TVCardTeil::Notiz:
        if (!K.Notiz.isEmpty())
            Gefaltet(Zeilen, "NOTE:" + Maskiert(K.Notiz));
        break;
    }
    return Zeilen;
}

QByteArray VCardKarte(const TDatenRec &ADatenRec, const QByteArray &AUid) {
    static const QByteArray Prodid = "PRODID:-//Zettelwerk//" + ProgrammTitel.toUtf8() + "//DE";
    const TKontakt K = ZuKontakt(ADatenRec);
    QByteArray Karte = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
    Gefaltet(Karte, Prodid);
    Gefaltet(Karte, "UID:" + AUid);
    // The order of the properties comes from AlleVCardTeile; a part without values adds nothing.
    for (const TVCardTeil Teil : AlleVCardTeile)
        Karte += VCardZeilen(K, Teil);
    Karte += "END:VCARD\r\n";
    return Karte;
}

QByteArray SchreibeVCard(const TDaten &ADaten) {
    QByteArray Datei;
    // 400 bytes per entry is only an estimate that saves repeated growing; longer cards still fit.
    Datei.reserve(ADaten.Count() * 400);
    for (const TDatenRec &R : ADaten.Liste)
        Datei += VCardKarte(R, Uid(R));
    return Datei;
}
