// The document commands of the file menu: open, save, save as, close, and the question about
// unsaved changes.

#include "EintragsModell.h"
#include "Haupt.h"
#include "Meldungen.h"
#include "Plattform.h"
#include "ResConst.h"
#include "Utils.h"

#include <QApplication>
#include <QFileInfo>
#include <QTreeView>

namespace {

const QString ZettelwerkFilter = QStringLiteral("Zettelwerkdateien (*.ZWD)|*.ZWD|"
                                                "Importdateien (*.ZWI)|*.ZWI");

bool IstTrenner(QChar c) {
#ifdef Q_OS_WIN
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':');
#else
    return c == QLatin1Char('/');
#endif
}

// Everything up to and including the last path separator.
QString OrdnerTeil(const QString &APfad) {
    for (qsizetype i = APfad.size() - 1; i >= 0; --i)
        if (IstTrenner(APfad[i]))
            return APfad.left(i + 1);
    return QString();
}

QString DateinamenTeil(const QString &APfad) {
    return APfad.mid(OrdnerTeil(APfad).size());
}

// Whether file names that differ only in letter case name the same file: the recent files must
// not merge two different files of a file system where case matters.
#ifdef Q_OS_WIN
constexpr bool GrossKleinGleich = true;
#else
constexpr bool GrossKleinGleich = false;
#endif

// A shortcut as the German keyboard names it ("Strg+N").
QString TastenText(const QAction *AAktion) {
    QString Text = AAktion->shortcut().toString(QKeySequence::PortableText);
    Text.replace(QStringLiteral("Ctrl+"), QStringLiteral("Strg+"));
    Text.replace(QStringLiteral("Del"), QStringLiteral("Entf"));
    return Text;
}

QString StartOrdner(const QString &AFilename, const QString &AProgrammOrdner) {
    return AFilename.isEmpty() ? AProgrammOrdner : OrdnerTeil(AFilename);
}

TKnopf Frage(QWidget *AOwner, const QString &AText) {
    return Plattform().Meldung(AOwner, TMeldungsArt::Bestaetigung, AText,
                               TKnopf::Ja | TKnopf::Nein | TKnopf::Abbrechen);
}

} // namespace

TDateiDialog TForm1::SaveDialog1() {
    TDateiDialog D;
    D.Art = TDateiDialog::Speichern;
    D.Titel = QStringLiteral("Zettelwerkdatei speichern unter");
    D.DefaultExt = QStringLiteral("ZWD");
    D.Filter = ZettelwerkFilter;
    D.FilterIndex = 1;
    D.UeberschreibFrage = true;
    return D;
}

TDateiDialog TForm1::OpenDialog1() {
    TDateiDialog D;
    D.Art = TDateiDialog::Oeffnen;
    D.Titel = QStringLiteral("Zettelwerkdatei öffnen");
    D.DefaultExt = QStringLiteral("ZWD");
    D.Filter = ZettelwerkFilter + QStringLiteral("|Alle Zettelwerkdateien (*.ZWD; *.ZWI)|"
                                                 "*.ZWD;*.ZWI|Alle Dateien (*.*)|*.*");
    D.FilterIndex = 1;
    return D;
}

TDateiDialog TForm1::SaveDialog2() const {
    TDateiDialog D;
    D.Art = TDateiDialog::Speichern;
    D.Titel = QStringLiteral("Exportdatei speichern unter");
    D.DefaultExt = QStringLiteral("ZWI");
    D.Filter = ZettelwerkFilter + QStringLiteral("|Textdokument (Tabstopp-getrennt) (*.TXT)|*.TXT");
    D.FilterIndex = FExportTyp;
    D.InitialDir = StartOrdner(FFilename, ProgrammOrdner);
    return D;
}

TDateiDialog TForm1::OpenDialog2() const {
    TDateiDialog D = OpenDialog1();
    D.Titel = QStringLiteral("Importdatei öffnen");
    D.DefaultExt = QStringLiteral("ZWI");
    D.FilterIndex = FImportTyp;
    D.InitialDir = StartOrdner(FFilename, ProgrammOrdner);
    return D;
}

void TForm1::SetFilename(const QString &AFilename) {
    QString Name;
    if (!DateinamenTeil(AFilename).isEmpty()) {
        FFilename = AFilename;
        HistoryMenuList.AddString(AFilename, GrossKleinGleich);
        Name = DateinamenTeil(AFilename);
        SetStatusText(QStringLiteral("%1=Neuer Eintrag; %2=Details; %3=Eintrag bearbeiten")
                          .arg(TastenText(MenuAktNeu), TastenText(MenuAktDetails),
                               TastenText(MenuAktBearbeiten)));
    } else {
        if (!AFilename.isEmpty())
            FFilename = AFilename;
        else if (!FFilename.isEmpty())
            FFilename = OrdnerTeil(FFilename);
        else
            FFilename = ProgrammOrdner;
        Name = KeinName;
        SetStatusText(QStringLiteral("%1=Datei öffnen; %2=Datei speichern unter")
                          .arg(TastenText(MenuDateiOeffnen), TastenText(MenuDateiSpeichernUnter)));
    }
    setWindowTitle(QStringLiteral("%1 - %2").arg(Name, ProgrammTitel));
}

bool TForm1::HatAenderungen() const {
    return !Daten.Ident(SaveDaten);
}

void TForm1::MenuDateiClick() {
    MenuDateiSpeichern->setEnabled(HatAenderungen());
    MenuDateiClose->setEnabled(!DateinamenTeil(FFilename).isEmpty() ||
                               ListView1->model()->rowCount() > 0);
    SetHistoryMenuList();
}

// The question about unsaved changes; false when the command must stop.
bool TForm1::SpeicherFrage() {
    switch (
        Frage(this, QStringLiteral("Sollen die vorgenommenen Änderungen gespeichert werden?"))) {
    case TKnopf::Ja:
        return Speichern(DateinamenTeil(FFilename).isEmpty());
    case TKnopf::Nein:
        return true;
    default:
        return false;
    }
}

bool TForm1::Schreiben() {
    SchreibschutzAufheben(FFilename);
    if (!Daten.SaveToFile(FFilename, false)) {
        Fehler(this, MitPfad("Die Datei \"%1\" konnte nicht gespeichert werden!", FFilename));
        return false;
    }
    SaveDaten.Assign(Daten);
    return true;
}

bool TForm1::Speichern(bool SpeichernUnterS) {
    if (!SpeichernUnterS)
        return Schreiben();
    TDateiDialog Dialog = SaveDialog1();
    Dialog.InitialDir = StartOrdner(FFilename, ProgrammOrdner);
    MerkeActiveControl();
    const std::optional<TDateiWahl> Wahl = Plattform().DateiDialog(this, Dialog);
    if (!Wahl) {
        SetActiveControl();
        return false;
    }
    SetFilename(Wahl->FileName);
    const bool Ok = Schreiben();
    SetActiveControl();
    return Ok;
}

void TForm1::MenuDateiSpeichernClick() {
    Speichern(DateinamenTeil(FFilename).isEmpty());
}

void TForm1::MenuDateiSpeichernUnterClick() {
    Speichern(true);
}

void TForm1::OeffneDaten(const QString &AFilename, const TDaten &ANeu) {
    SetUndoDaten();
    SetFilename(AFilename);
    Daten.Assign(ANeu);
    Daten.Sort(FSortNr, FSortAufS);
    SaveDaten.Assign(Daten);
    SetLvDaten(0);
}

void TForm1::MenuDateiOeffnenClick() {
    ListView1->setFocus();
    TDateiDialog Dialog = OpenDialog1();
    Dialog.InitialDir = StartOrdner(FFilename, ProgrammOrdner);
    MerkeActiveControl();
    const std::optional<TDateiWahl> Wahl = Plattform().DateiDialog(this, Dialog);
    if (Wahl && (!HatAenderungen() || SpeicherFrage())) {
        TDaten Neu;
        if (Neu.LoadFromFile(Wahl->FileName, true))
            OeffneDaten(Wahl->FileName, Neu);
        else if (const QFileInfo Info(Wahl->FileName);
                 !Info.isFile() || !Info.isReadable() || IstAdressbuchDatei(Wahl->FileName))
            // A file of another format has had its message from the reader; a named pipe or a
            // device cannot be read as a book.
            Fehler(this, MitPfad("Die Datei \"%1\" konnte nicht geöffnet werden!", Wahl->FileName));
    }
    SetActiveControl();
}

void TForm1::MenuDateiCloseClick() {
    ListView1->setFocus();
    if (HatAenderungen() && !SpeicherFrage())
        return;
    SetUndoDaten();
    Daten.Clear();
    SaveDaten.Assign(Daten);
    SetFilename(OrdnerTeil(FFilename));
    SetLvDaten(0);
    RegistryLadenSpeichern(false);
}

bool TForm1::FormCloseQuery() {
    return !HatAenderungen() || SpeicherFrage();
}

bool TForm1::Oeffne(const QString &AFilename) {
    if (HatAenderungen() && !SpeicherFrage())
        return true;
    if (AFilename.isEmpty() || !QFileInfo(AFilename).isFile())
        return false;
    TDaten Neu;
    if (!Neu.LoadFromFile(AFilename, false))
        return false;
    OeffneDaten(AFilename, Neu);
    return true;
}

bool TForm1::Lade(const QString &AFilename) {
    const QString Ordner = OrdnerTeil(AFilename);
    if (AFilename.isEmpty() || !QFileInfo(Ordner).isDir())
        return false;
    if (!QFileInfo::exists(AFilename)) {
        SetFilename(Ordner);
        return true;
    }
    if (!Daten.LoadFromFile(AFilename, true)) {
        SetFilename(Ordner);
        return true;
    }
    SetFilename(AFilename);
    Daten.Sort(FSortNr, FSortAufS);
    SaveDaten.Assign(Daten);
    return true;
}
