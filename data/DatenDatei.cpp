// The address book file: text items (2-byte length, high byte first, then one byte per
// character) and number items (bytes: bits 0-7, 24-31, 16-23, 8-15), and the text export.

#include "AnsiCodec.h"
#include "DateiSchreiber.h"
#include "DatenC.h"
#include "FehlerAnzeige.h"
#include "ResConst.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <vector>

namespace {

const QByteArray Kennung = QByteArrayLiteral("ZWV01");
constexpr qsizetype PufferGroesse = 65537; // the longest text item: 2 + 65535
constexpr qsizetype MaxTextLaenge = 65535;

// Collects items and writes them to the file in blocks; no item is split across two writes. The
// writer remembers a failed write and writes nothing after it.
class TSchreibPuffer {
public:
    explicit TSchreibPuffer(TDateiSchreiber &ADatei) : Datei(ADatei) {
        Puffer.reserve(PufferGroesse);
    }

    void Text(QStringView AText) {
        QByteArray Bytes = ZuLatin1(AText);
        if (Bytes.size() > MaxTextLaenge)
            Bytes.truncate(MaxTextLaenge);
        Platz(2 + Bytes.size());
        Puffer.append(char(Bytes.size() >> 8));
        Puffer.append(char(Bytes.size() & 0xFF));
        Puffer.append(Bytes);
    }

    void Zahl(qint32 AZahl) {
        const auto u = quint32(AZahl);
        Platz(4);
        Puffer.append(char(u & 0xFF));
        Puffer.append(char(u >> 24));
        Puffer.append(char((u >> 16) & 0xFF));
        Puffer.append(char((u >> 8) & 0xFF));
    }

    void Leere() {
        if (!Puffer.isEmpty())
            Datei.Schreibe(Puffer);
        Puffer.clear();
    }

private:
    void Platz(qsizetype ABytes) {
        if (Puffer.size() + ABytes > PufferGroesse)
            Leere();
    }

    TDateiSchreiber &Datei;
    QByteArray Puffer;
};

// The texts of one field of a book: a value read again shares the buffer of its first reading.
// First names, countries and towns repeat throughout a book, so a large one needs a fraction of
// the memory, and the sort folds each shared text once. A small table with open addressing keeps
// the look-up cheaper than the allocation it saves; a field whose values mostly differ
// (telephone numbers) stops looking once the table is half full.
class TTextVorrat {
    struct TPlatz {
        quint64 Hash = 0;
        QString Text; // null: free
    };

public:
    // A small book gets a small table.
    void Erwarte(qsizetype AAnzahl) {
        while (Plaetze.empty() && PlatzAnzahl < MaxPlaetze && qsizetype(PlatzAnzahl) < 2 * AAnzahl)
            PlatzAnzahl *= 2;
    }

    QString Text(const char *AZeichen, qsizetype ALaenge) {
        if (!Aktiv || ALaenge == 0)
            return QString::fromLatin1(AZeichen, ALaenge);
        if (Plaetze.empty())
            Plaetze.resize(PlatzAnzahl);
        // FNV-1a over the bytes, 64-bit also where size_t is 32 bits wide.
        quint64 Hash = 14695981039346656037ULL;
        for (qsizetype i = 0; i < ALaenge; ++i)
            Hash = (Hash ^ uchar(AZeichen[i])) * 1099511628211ULL;
        const QLatin1StringView Gelesen(AZeichen, ALaenge);
        for (quint64 i = Hash;; ++i) {
            TPlatz &Platz = Plaetze[size_t(i & (PlatzAnzahl - 1))];
            if (Platz.Text.isNull())
                return Neu(Platz, Hash, Gelesen);
            if (Platz.Hash == Hash && Platz.Text == Gelesen) {
                ++Treffer;
                return Platz.Text;
            }
        }
    }

private:
    QString Neu(TPlatz &APlatz, quint64 AHash, QLatin1StringView AGelesen) {
        QString Text(AGelesen);
        if (Belegt < PlatzAnzahl / 2) {
            APlatz = {AHash, Text};
            ++Belegt;
        } else if (Treffer < Belegt) {
            Aktiv = false;
            Plaetze = {};
        }
        return Text;
    }

    static constexpr std::size_t MaxPlaetze = 4096;
    std::size_t PlatzAnzahl = 16; // a power of two
    std::vector<TPlatz> Plaetze;
    std::size_t Belegt = 0;
    std::size_t Treffer = 0;
    bool Aktiv = true;
};

// Reads items from the file through a buffer of at most PufferGroesse bytes.
class TLesePuffer {
public:
    explicit TLesePuffer(QFile &ADatei) : Datei(ADatei) { Puffer.resize(PufferGroesse); }

    // False at the end of the data or on a read error; a damaged item gives false too.
    bool Text(QString &AText, TTextVorrat *AVorrat = nullptr) {
        if (!Bereit(2))
            return false;
        const auto *p = reinterpret_cast<const uchar *>(Puffer.constData() + Pos);
        const qsizetype N = (qsizetype(p[0]) << 8) | p[1];
        Pos += 2;
        if (!Bereit(N))
            return false;
        const char *Zeichen = Puffer.constData() + Pos;
        AText = AVorrat ? AVorrat->Text(Zeichen, N) : QString::fromLatin1(Zeichen, N);
        Pos += N;
        return true;
    }

    bool Zahl(qint32 &AZahl) {
        if (!Bereit(4))
            return false;
        const auto *p = reinterpret_cast<const uchar *>(Puffer.constData() + Pos);
        AZahl =
            qint32(quint32(p[0]) | quint32(p[1]) << 24 | quint32(p[2]) << 16 | quint32(p[3]) << 8);
        Pos += 4;
        return true;
    }

    // True when every byte of the file has been used.
    bool AmEnde() { return !Bereit(1) && !Fehler; }

private:
    // Makes sure that ABytes unread bytes are in the buffer, refilling it from the file.
    bool Bereit(qsizetype ABytes) {
        if (Fuellung - Pos >= ABytes)
            return true;
        std::memmove(Puffer.data(), Puffer.constData() + Pos, size_t(Fuellung - Pos));
        Fuellung -= Pos;
        Pos = 0;
        while (Fuellung < ABytes && !Fehler) {
            const qint64 Gelesen = Datei.read(Puffer.data() + Fuellung, PufferGroesse - Fuellung);
            if (Gelesen < 0)
                Fehler = true;
            if (Gelesen <= 0)
                break;
            Fuellung += Gelesen;
        }
        return Fuellung - Pos >= ABytes;
    }

    QFile &Datei;
    QByteArray Puffer;
    qsizetype Pos = 0;
    qsizetype Fuellung = 0;
    bool Fehler = false;
};

QByteArray TextZeile(const std::array<QString, FeldAnzahl> &AFelder) {
    QString Zeile;
    for (std::size_t i = 0; i < FeldAnzahl; ++i) {
        if (i > 0)
            Zeile += QLatin1Char('\t');
        Zeile += AFelder[i];
    }
    return ZuAnsi(Zeile) + "\r\n";
}

QByteArray TextExport(const TDaten &ADaten) {
    QByteArray Inhalt = TextZeile(FeldNamen);
    for (const TDatenRec &R : ADaten.Liste) {
        QString Infos = R.Infos;
        Infos.replace(QLatin1String("\r\n"), QLatin1String("|"));
        Inhalt += TextZeile(
            {R.Vorname, R.Nachname, R.Strasse, R.Ort, R.Land, R.Tel, R.Mail, R.Web, Infos});
    }
    return Inhalt;
}

bool SchreibeBinaer(const TDaten &ADaten, const QString &AFilename) {
    TDateiSchreiber Datei(AFilename);
    TSchreibPuffer Puffer(Datei);
    Puffer.Text(QString::fromLatin1(Kennung));
    Puffer.Text(ADaten.AbName);
    Puffer.Zahl(ADaten.Count());
    for (const TDatenRec &R : ADaten.Liste)
        for (const QString *Feld : Felder(R))
            Puffer.Text(*Feld);
    Puffer.Leere();
    return Datei.Abschliessen();
}

} // namespace

bool TDaten::SaveToFile(const QString &AFilename, bool TxtS) const {
    if (AFilename.isEmpty())
        return false;
    return TxtS ? SchreibeDatei(AFilename, TextExport(*this)) : SchreibeBinaer(*this, AFilename);
}

bool TDaten::LoadFromFile(const QString &AFilename, bool FehlerMeldungS) {
    if (AFilename.isEmpty() || !QFileInfo(AFilename).isFile())
        return false;
    QFile Datei(AFilename);
    if (!Datei.open(QIODevice::ReadOnly))
        return false;
    TLesePuffer Puffer(Datei);

    QString Magie;
    if (!Puffer.Text(Magie) || Magie != QLatin1String(Kennung)) {
        if (FehlerMeldungS)
            ZeigeFehler(DateiformatUnbekanntText());
        return false;
    }

    Clear();
    if (!Puffer.Text(AbName))
        return false;
    std::array<TTextVorrat, FeldAnzahl> Vorraete;
    while (!Puffer.AmEnde()) {
        qint32 Anzahl = 0;
        if (!Puffer.Zahl(Anzahl))
            return false;
        // A count of 0 or less adds nothing; the next group follows.
        for (TTextVorrat &Vorrat : Vorraete)
            Vorrat.Erwarte(Anzahl);
        // Room for the first group at once (the writer writes one); further groups let the list
        // grow, since a reserve that moves a full list for each small group takes quadratic time.
        // An entry takes at least 18 bytes, so the file's size bounds what a count may reserve.
        if (Liste.isEmpty() && Anzahl > 0)
            Liste.reserve(qMin<qint64>(Anzahl, Datei.size() / 18));
        for (qint32 i = 0; i < Anzahl; ++i) {
            TDatenRec R;
            const auto Texte = Felder(R);
            for (std::size_t Feld = 0; Feld < FeldAnzahl; ++Feld)
                if (!Puffer.Text(*Texte[Feld], &Vorraete[Feld]))
                    return false;
            Liste.append(std::move(R));
        }
    }
    return Datei.error() == QFileDevice::NoError;
}

bool IstAdressbuchDatei(const QString &AFilename) {
    // Opening a named pipe or a device may wait for ever; only a regular file can be a book.
    if (!QFileInfo(AFilename).isFile())
        return false;
    QFile Datei(AFilename);
    return Datei.open(QIODevice::ReadOnly) &&
           Datei.read(2 + Kennung.size()) == QByteArray("\0\5", 2) + Kennung;
}
