#include "HistoryList.h"
#include "Einstellungsort.h"

#include <QAction>
#include <QBuffer>
#include <QFileDevice>
#include <QIODevice>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace {

// The named string values of one section, whichever store holds them.
class TAbschnitt {
public:
    virtual ~TAbschnitt() = default;
    virtual bool Vorhanden(const QString &AName) const = 0;
    // The empty text when the value is missing.
    virtual QString Lies(const QString &AName) const = 0;
    virtual void Schreibe(const QString &AName, const QString &AWert) = 0;
    virtual void Loesche(const QString &AName) = 0;
};

// A group of a QSettings store.
class TSettingsAbschnitt final : public TAbschnitt {
public:
    explicit TSettingsAbschnitt(QSettings &ASettings) : FSettings(ASettings) {}
    bool Vorhanden(const QString &AName) const override { return FSettings.contains(AName); }
    // A value of another type than text (a number in the registry, a list in an ini file)
    // counts as missing.
    QString Lies(const QString &AName) const override {
        const QVariant Wert = FSettings.value(AName);
        return Wert.typeId() == QMetaType::QString ? Wert.toString() : QString();
    }
    void Schreibe(const QString &AName, const QString &AWert) override {
        FSettings.setValue(AName, AWert);
    }
    void Loesche(const QString &AName) override { FSettings.remove(AName); }

private:
    QSettings &FSettings;
};

// A section of ini text, edited in memory. Section and value names compare without regard to
// case, as in Windows ini files; every line that is not changed is kept as it is.
class TIniTextAbschnitt final : public TAbschnitt {
public:
    TIniTextAbschnitt(const QString &AText, const QString &ASection)
        : FSection(ASection),
          FZeilenende(AText.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n")
                                                            : QStringLiteral("\n")) {
        if (AText.isEmpty())
            return;
        FZeilen = AText.split(QLatin1Char('\n'));
        for (QString &Zeile : FZeilen)
            if (Zeile.endsWith(QLatin1Char('\r')))
                Zeile.chop(1);
        if (FZeilen.last().isEmpty())
            FZeilen.removeLast();
    }

    QString Text() const {
        return FZeilen.isEmpty() ? QString() : FZeilen.join(FZeilenende) + FZeilenende;
    }

    bool Vorhanden(const QString &AName) const override { return ZeileVon(AName) >= 0; }
    QString Lies(const QString &AName) const override {
        const qsizetype Nr = ZeileVon(AName);
        return Nr < 0 ? QString() : FZeilen[Nr].mid(FZeilen[Nr].indexOf(QLatin1Char('=')) + 1);
    }
    void Schreibe(const QString &AName, const QString &AWert) override {
        const QString Zeile = AName + QLatin1Char('=') + AWert;
        if (const qsizetype Nr = ZeileVon(AName); Nr >= 0) {
            FZeilen[Nr] = Zeile;
            return;
        }
        if (Kopf() < 0) {
            if (!FZeilen.isEmpty() && !FZeilen.last().trimmed().isEmpty())
                FZeilen.append(QString());
            FZeilen.append(QLatin1Char('[') + FSection + QLatin1Char(']'));
        }
        FZeilen.insert(Ende(), Zeile);
    }
    void Loesche(const QString &AName) override {
        if (const qsizetype Nr = ZeileVon(AName); Nr >= 0)
            FZeilen.removeAt(Nr);
    }

private:
    static bool IstKopf(const QString &AZeile) {
        const QString Zeile = AZeile.trimmed();
        return Zeile.startsWith(QLatin1Char('[')) && Zeile.endsWith(QLatin1Char(']'));
    }
    // The line "[FSection]", or -1.
    qsizetype Kopf() const {
        for (qsizetype Nr = 0; Nr < FZeilen.size(); ++Nr) {
            const QString Zeile = FZeilen[Nr].trimmed();
            if (IstKopf(Zeile) &&
                Zeile.mid(1, Zeile.size() - 2).trimmed().compare(FSection, Qt::CaseInsensitive) ==
                    0)
                return Nr;
        }
        return -1;
    }
    // The place after the last non-blank line of the section.
    qsizetype Ende() const {
        const qsizetype Anfang = Kopf() + 1;
        qsizetype Ende = Anfang;
        for (qsizetype Nr = Anfang; Nr < FZeilen.size() && !IstKopf(FZeilen[Nr]); ++Nr)
            if (!FZeilen[Nr].trimmed().isEmpty())
                Ende = Nr + 1;
        return Ende;
    }
    // The line "AName=..." of the section, or -1.
    qsizetype ZeileVon(const QString &AName) const {
        const qsizetype Anfang = Kopf();
        if (Anfang < 0)
            return -1;
        for (qsizetype Nr = Anfang + 1; Nr < FZeilen.size() && !IstKopf(FZeilen[Nr]); ++Nr) {
            const qsizetype Gleich = FZeilen[Nr].indexOf(QLatin1Char('='));
            if (Gleich > 0 &&
                FZeilen[Nr].left(Gleich).trimmed().compare(AName, Qt::CaseInsensitive) == 0)
                return Nr;
        }
        return -1;
    }

    QString FSection;
    QString FZeilenende;
    QStringList FZeilen;
};

QString WertName(int ANr) {
    return QStringLiteral("History") + QString::number(ANr);
}

void SpeichereIn(const QStringList &AListe, TAbschnitt &AAbschnitt, bool ClearS) {
    for (int i = 0; i < AListe.size(); ++i)
        AAbschnitt.Schreibe(WertName(i + 1), AListe[i]);
    if (ClearS)
        for (int k = AListe.size() + 1; AAbschnitt.Vorhanden(WertName(k)); ++k)
            AAbschnitt.Loesche(WertName(k));
}

// From the highest number down, each added at the top, so that History1 ends up first.
void LadeAus(THistoryList &AListe, const TAbschnitt &AAbschnitt) {
    for (int n = AListe.MaxLen(); n >= 1; --n)
        AListe.AddString(AAbschnitt.Lies(WertName(n)), false);
}

// The program's key "\Software\Zettelwerk" is the program's settings store itself, so that
// History1..5 stand beside the other settings; a key path below it is the group of the rest of
// the path, any other key path the group of the whole path. Only the current user's store
// exists, so the root name is not consulted. Nothing when the store cannot be opened.
std::unique_ptr<QSettings> OeffneSpeicher(bool UseRegistry, const QString &IniName,
                                          const QString &IniSection) {
    if (!UseRegistry) {
        auto Settings = IniOeffnen(IniName);
        if (Settings)
            Settings->beginGroup(IniSection);
        return Settings;
    }
    static const QString ProgrammSchluessel = QStringLiteral("\\Software\\Zettelwerk");
    QString Gruppe = IniSection;
    if (Gruppe.startsWith(ProgrammSchluessel, Qt::CaseInsensitive) &&
        (Gruppe.size() == ProgrammSchluessel.size() ||
         Gruppe[ProgrammSchluessel.size()] == QLatin1Char('\\')))
        Gruppe.remove(0, ProgrammSchluessel.size());
    auto Settings = EinstellungenOeffnen();
    if (Settings && !Gruppe.isEmpty())
        Settings->beginGroup(Gruppe.replace(QLatin1Char('\\'), QLatin1Char('/')));
    return Settings;
}

// Leading and trailing characters of code 32 or below (blanks and control characters) removed.
QString OhneRand(const QString &AText) {
    qsizetype Anfang = 0;
    qsizetype Ende = AText.size();
    while (Anfang < Ende && AText[Anfang].unicode() <= 32)
        ++Anfang;
    while (Ende > Anfang && AText[Ende - 1].unicode() <= 32)
        --Ende;
    return AText.mid(Anfang, Ende - Anfang);
}

// Replaces everything AIni holds by AText; a file or buffer is cut to the new length.
void ErsetzeInhalt(QIODevice &AIni, const QByteArray &AText) {
    if (!AIni.isSequential())
        AIni.seek(0);
    AIni.write(AText);
    if (auto *Datei = qobject_cast<QFileDevice *>(&AIni))
        Datei->resize(AText.size());
    else if (auto *Puffer = qobject_cast<QBuffer *>(&AIni))
        Puffer->buffer().resize(AText.size());
}

} // namespace

void THistoryList::Delete(int AIndex) {
    if (AIndex >= 0 && AIndex < FListe.size())
        FListe.removeAt(AIndex);
}

void THistoryList::SetMaxLen(int AMaxLen) {
    if (AMaxLen < 1)
        return;
    FMaxLen = AMaxLen;
    while (FListe.size() > FMaxLen)
        FListe.removeLast();
}

void THistoryList::AddString(const QString &AString, bool GrossS) {
    const QString S = OhneRand(AString);
    if (S.isEmpty())
        return;
    const auto Vergleichsform = [GrossS](QString APfad) {
        return GrossS ? APfad.replace(QLatin1Char('/'), QLatin1Char('\\')) : APfad;
    };
    const Qt::CaseSensitivity Fall = GrossS ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString SForm = Vergleichsform(S);
    const auto Gleich = std::find_if(FListe.begin(), FListe.end(), [&](const QString &Eintrag) {
        return Vergleichsform(Eintrag).compare(SForm, Fall) == 0;
    });
    if (Gleich != FListe.end())
        FListe.erase(Gleich);
    FListe.prepend(S);
    SetMaxLen(FMaxLen);
}

void THistoryList::SaveToIni(const QString &IniName, const QString &IniSection, bool ClearS) const {
    const auto Settings = OeffneSpeicher(FUseRegistry, IniName, IniSection);
    if (!Settings)
        return;
    TSettingsAbschnitt Abschnitt(*Settings);
    SpeichereIn(FListe, Abschnitt, ClearS);
}

void THistoryList::LoadFromIni(const QString &IniName, const QString &IniSection) {
    const auto Settings = OeffneSpeicher(FUseRegistry, IniName, IniSection);
    if (Settings)
        LadeAus(*this, TSettingsAbschnitt(*Settings));
}

void THistoryList::SaveToStream(QIODevice &Ini, const QString &IniSection, bool ClearS) const {
    if (!Ini.isSequential())
        Ini.seek(0);
    TIniTextAbschnitt Abschnitt(Ini.isReadable() ? QString::fromUtf8(Ini.readAll()) : QString(),
                                IniSection);
    SpeichereIn(FListe, Abschnitt, ClearS);
    ErsetzeInhalt(Ini, Abschnitt.Text().toUtf8());
}

void THistoryList::LoadFromStream(QIODevice &Ini, const QString &IniSection) {
    LadeAus(*this, TIniTextAbschnitt(QString::fromUtf8(Ini.readAll()), IniSection));
}

QAction *THistoryMenuList::GetMenuItem(int Index, const std::function<void(QAction *)> &OnClickProc,
                                       QObject *AParent) const {
    auto *Item = new QAction(AParent);
    if (Index < 0 || Index >= Count())
        return Item;
    QString Pfad = (*this)[Index];
    Item->setText(QStringLiteral("&%1 %2").arg(
        QString::number(Index + 1), Pfad.replace(QLatin1Char('&'), QLatin1String("&&"))));
    Item->setData(Index);
    if (OnClickProc)
        QObject::connect(Item, &QAction::triggered, Item,
                         [Item, OnClickProc] { OnClickProc(Item); });
    return Item;
}
