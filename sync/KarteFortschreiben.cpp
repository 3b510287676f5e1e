/*
 * Turns a vCard into a book entry and writes an edited entry back into its card. For the way back
 * the card is read twice: LeseVCard gives the old contact, whose entry is compared field by field
 * with the edited one, and LogischeZeilen gives the raw lines. Lines behind changed fields are
 * left out, the others are copied, and the new ones go in before the closing END. Both directions
 * run ZuEintrag and then AnBuchAnpassen, so the comparison uses the same form in which a card
 * enters the book.
 */
#include "KarteFortschreiben.h"

#include "VCard.h"

#include <QSet>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A logical line with the physical lines it was folded into, as they stand.
struct TKartenZeile {
    QByteArray Eigenschaft;
    QByteArray Text;
};

// Splits at LF and takes off a CR, so both line endings are read; the kept lines go out with CRLF.
// Text keeps the folds, Logisch has them removed.
QList<TKartenZeile> LogischeZeilen(const QByteArray &AKarte) {
    QList<TKartenZeile> Zeilen;
    QByteArray Logisch;
    // The property name is taken once the logical line is whole, since a fold may fall inside the
    // name. Hence the call before each new line and once more after the loop.
    const auto Abschliessen = [&] {
        if (!Zeilen.isEmpty())
            Zeilen.last().Eigenschaft = VCardEigenschaft(Logisch);
    };
    for (QByteArray Physisch : AKarte.split('\n')) {
        if (Physisch.endsWith('\r'))
            Physisch.chop(1);
        if (!Zeilen.isEmpty() && (Physisch.startsWith(' ') || Physisch.startsWith('\t'))) {
            Zeilen.last().Text += Physisch + "\r\n";
            // Unfolding drops the line break and exactly one blank or tab: "NO" followed by "
            // TE:x" gives "NOTE:x".
            Logisch += Physisch.mid(1);
            continue;
        }
        Abschliessen();
        // This also drops the empty piece that split leaves after the last line break.
        if (Physisch.trimmed().isEmpty())
            continue;
        Zeilen << TKartenZeile{{}, Physisch + "\r\n"};
        Logisch = Physisch;
    }
    Abschliessen();
    return Zeilen;
}

// The Infos lines the reader makes from properties other than NOTE (company, birthday, ...):
// they come back from the card by themselves and must not go into the note.
QStringList AbgeleiteteZeilen(TKontakt AKontakt) {
    // The parameter is a copy, so the caller's contact keeps its note.
    AKontakt.Notiz.clear();
    const QString Infos = ZuEintrag(AKontakt).Infos;
    return Infos.isEmpty() ? QStringList() : Infos.split(CrLf);
}

QString NotizOhneAbgeleitete(const QString &AInfos, const QStringList &AAbgeleitete) {
    QStringList Zeilen = AInfos.isEmpty() ? QStringList() : AInfos.split(CrLf);
    for (const QString &Zeile : AAbgeleitete) {
        // Each derived line takes away one copy, the last, so the same words further up in the
        // note stay. A derived line that was altered in the book is not found and remains as note
        // text.
        const qsizetype Nr = Zeilen.lastIndexOf(Zeile);
        if (Nr >= 0)
            Zeilen.removeAt(Nr);
    }
    return Zeilen.join(QLatin1Char('\n'));
}

} // namespace

std::optional<TDatenRec> KarteZuEintrag(const QByteArray &AKarte) {
    const TGeleseneKontakte Gelesen = LeseVCard(AKarte);
    if (Gelesen.Kontakte.size() != 1 || Gelesen.Beschaedigt > 0)
        return std::nullopt;
    TDatenRec Eintrag = ZuEintrag(Gelesen.Kontakte.constFirst());
    AnBuchAnpassen(Eintrag);
    return Eintrag;
}

QByteArray KarteFortschreiben(const QByteArray &AKarte, const TDatenRec &AEintrag) {
    const TGeleseneKontakte Gelesen = LeseVCard(AKarte);
    const TKontakt Alt = Gelesen.Kontakte.value(0);
    TDatenRec Bisher = ZuEintrag(Alt);
    AnBuchAnpassen(Bisher);
    TKontakt Neu = ZuKontakt(AEintrag);
    Neu.Notiz = NotizOhneAbgeleitete(AEintrag.Infos, AbgeleiteteZeilen(Alt));
    const qsizetype Haupt = HauptAdresse(Alt.Adressen);
    if (Haupt >= 0 && !Neu.Adressen.isEmpty())
        Neu.Adressen.first().Arten = Alt.Adressen[Haupt].Arten; // a work address stays one

    QSet<TVCardTeil> Neue;
    if (Bisher.Vorname != AEintrag.Vorname || Bisher.Nachname != AEintrag.Nachname)
        Neue << TVCardTeil::Name;
    if (Bisher.Strasse != AEintrag.Strasse || Bisher.Ort != AEintrag.Ort ||
        Bisher.Land != AEintrag.Land)
        Neue << TVCardTeil::Adresse;
    if (Bisher.Tel != AEintrag.Tel)
        Neue << TVCardTeil::Telefon;
    if (Bisher.Mail != AEintrag.Mail)
        Neue << TVCardTeil::Mail;
    if (Bisher.Web != AEintrag.Web)
        Neue << TVCardTeil::Web;
    if (Bisher.Infos != AEintrag.Infos)
        Neue << TVCardTeil::Notiz;

    const auto Teil = [](const QByteArray &AEigenschaft) -> std::optional<TVCardTeil> {
        if (AEigenschaft == "N" || AEigenschaft == "FN")
            return TVCardTeil::Name;
        if (AEigenschaft == "ADR")
            return TVCardTeil::Adresse;
        if (AEigenschaft == "TEL")
            return TVCardTeil::Telefon;
        if (AEigenschaft == "EMAIL")
            return TVCardTeil::Mail;
        if (AEigenschaft == "URL")
            return TVCardTeil::Web;
        if (AEigenschaft == "NOTE")
            return TVCardTeil::Notiz;
        return std::nullopt;
    };

    QByteArray Karte;
    int Tiefe = 0;
    // Counts the ADR lines in card order, which has to match the order of Alt.Adressen. With Haupt
    // 1 the first ADR line (0) stays and the second (1) is replaced. With a negative Haupt no ADR
    // line is dropped.
    qsizetype AdrNr = 0;
    for (const TKartenZeile &Z : LogischeZeilen(AKarte)) {
        const bool Anfang = Z.Eigenschaft == "BEGIN";
        const bool Ende = Z.Eigenschaft == "END";
        // Done before Tiefe is lowered, so the new lines land inside the outer card and not at the
        // END of a nested one.
        if (Ende && Tiefe == 1)
            for (const TVCardTeil T : AlleVCardTeile)
                if (Neue.contains(T))
                    Karte += VCardZeilen(Neu, T);
        Tiefe += Anfang ? 1 : Ende ? -1 : 0;
        // Lines of a nested card lie at depth 2 and are copied even if their property is being
        // replaced outside.
        const std::optional<TVCardTeil> T = Tiefe == 1 ? Teil(Z.Eigenschaft) : std::nullopt;
        // Of the addresses only the one behind the entry's fields is replaced.
        const bool Ersetzt =
            T && Neue.contains(*T) && (*T != TVCardTeil::Adresse || AdrNr == Haupt);
        if (T == TVCardTeil::Adresse)
            ++AdrNr;
        if (!Ersetzt)
            Karte += Z.Text;
    }
    return Karte;
}
