// The document commands of the file menu: open, save, save as, close, and the question about
// unsaved changes.

#include "DateiPfad.h"
#include "EintragsModell.h"
#include "Haupt.h"
#include "Meldungen.h"
#include "Plattform.h"
#include "ResConst.h"
#include "Utils.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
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

// Whether the recent files compare paths as Windows does, without regard to letter case and
// separator: they must not merge two different files of a file system where case matters.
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

// Where the dialogs start while no file is named: the program's folder, unless it takes no
// files, as the folder of an installed program does; then the user's documents.
QString OrdnerOhneDatei(const QString &AProgrammOrdner) {
    if (Beschreibbar(AProgrammOrdner))
        return AProgrammOrdner;
    QString Dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (Dokumente.isEmpty())
        Dokumente = QDir::homePath();
    return Dokumente + QLatin1Char('/');
}

TKnopf Frage(QWidget *AOwner, const QString &AText) {
    return Plattform().Meldung(AOwner, TMeldungsArt::Bestaetigung, AText,
                               TKnopf::Ja | TKnopf::Nein | TKnopf::Abbrechen);
}

} // namespace

TDateiDialog THauptfenster::BuchSpeichernDialog() {
    TDateiDialog D;
    D.Art = TDateiDialog::Speichern;
    D.Titel = QStringLiteral("Zettelwerkdatei speichern unter");
    D.DefaultExt = QStringLiteral("ZWD");
    D.Filter = ZettelwerkFilter;
    D.FilterIndex = 1;
    D.UeberschreibFrage = true;
    D.SchreibschutzAblehnen = true;
    return D;
}

TDateiDialog THauptfenster::BuchOeffnenDialog() {
    TDateiDialog D;
    D.Art = TDateiDialog::Oeffnen;
    D.Titel = QStringLiteral("Zettelwerkdatei öffnen");
    D.DefaultExt = QStringLiteral("ZWD");
    D.Filter = ZettelwerkFilter + QStringLiteral("|Alle Zettelwerkdateien (*.ZWD; *.ZWI)|"
                                                 "*.ZWD;*.ZWI|Alle Dateien (*.*)|*.*");
    D.FilterIndex = 1;
    return D;
}

TDateiDialog THauptfenster::ExportDialog() const {
    TDateiDialog D;
    D.Art = TDateiDialog::Speichern;
    D.Titel = QStringLiteral("Exportdatei speichern unter");
    D.DefaultExt = QStringLiteral("ZWI");
    D.Filter = ZettelwerkFilter + QStringLiteral("|Textdokument (Tabstopp-getrennt) (*.TXT)|*.TXT"
                                                 "|vCard 3.0 (*.vcf)|*.vcf"
                                                 "|CSV für Tabellen (*.csv)|*.csv");
    D.FilterIndex = FExportTyp;
    D.SchreibschutzAblehnen = true;
    D.InitialDir = StartOrdner(FFilename, ProgrammOrdner);
    return D;
}

TDateiDialog THauptfenster::ImportDialog() const {
    TDateiDialog D = BuchOeffnenDialog();
    D.Titel = QStringLiteral("Importdatei öffnen");
    // Other address books' files before "every file"; the content decides how a file is read.
    D.Filter.replace(QStringLiteral("|Alle Dateien"),
                     QStringLiteral("|vCard-Dateien (*.vcf; *.vcard)|*.vcf;*.vcard"
                                    "|CSV-Dateien (*.csv)|*.csv|Alle Dateien"));
    D.DefaultExt = QStringLiteral("ZWI");
    D.FilterIndex = FImportTyp;
    D.InitialDir = StartOrdner(FFilename, ProgrammOrdner);
    return D;
}

void THauptfenster::SetFilename(const QString &AFilename) {
    QString Name;
    if (!DateinamenTeil(AFilename).isEmpty()) {
        FFilename = AFilename;
        // In the system's own separators, as the user reads them and as earlier runs stored them.
        HistoryMenuList.AddString(QDir::toNativeSeparators(AFilename), GrossKleinGleich);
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
        if (FFilename == ProgrammOrdner)
            FFilename = OrdnerOhneDatei(ProgrammOrdner);
        Name = KeinName;
        SetStatusText(QStringLiteral("%1=Datei öffnen; %2=Datei speichern unter")
                          .arg(TastenText(MenuDateiOeffnen), TastenText(MenuDateiSpeichernUnter)));
    }
    setWindowTitle(QStringLiteral("%1 - %2").arg(Name, ProgrammTitel));
}

bool THauptfenster::HatAenderungen() const {
    return !Daten.Ident(SaveDaten);
}

void THauptfenster::MenuDateiClick() {
    MenuDateiSpeichern->setEnabled(HatAenderungen());
    MenuDateiClose->setEnabled(!DateinamenTeil(FFilename).isEmpty() ||
                               EintragsListe->model()->rowCount() > 0);
    SetHistoryMenuList();
}

// The question about unsaved changes; false when the command must stop.
bool THauptfenster::SpeicherFrage() {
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

bool THauptfenster::Schreiben() {
    SchreibschutzAufheben(FFilename);
    if (!Daten.SaveToFile(FFilename, false)) {
        Fehler(this, MitPfad("Die Datei \"%1\" konnte nicht gespeichert werden!", FFilename));
        return false;
    }
    SaveDaten.Assign(Daten);
    DateiStandMerken(FFilename, Daten);
    return true;
}

void THauptfenster::DateiStandMerken(const QString &AFilename, const TDaten &ADaten) {
    FDateiStand.insert(DateiSchluessel(AFilename), ADaten);
    // Only the open file and the files of the undo steps are ever asked for.
    QSet<QString> Gebraucht{DateiSchluessel(FFilename)};
    for (const TUndoDatenRec &Schritt : UndoDaten.Liste)
        Gebraucht.insert(DateiSchluessel(Schritt.Filename));
    FDateiStand.removeIf([&Gebraucht](QHash<QString, TDaten>::iterator It) {
        return !Gebraucht.contains(It.key());
    });
}

TDaten THauptfenster::GespeicherterStand(const TUndoDatenRec &ASchritt) const {
    return FDateiStand.value(DateiSchluessel(ASchritt.Filename), ASchritt.SaveDaten);
}

bool THauptfenster::Speichern(bool SpeichernUnterS) {
    if (!SpeichernUnterS)
        return Schreiben();
    TDateiDialog Dialog = BuchSpeichernDialog();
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

void THauptfenster::MenuDateiSpeichernClick() {
    Speichern(DateinamenTeil(FFilename).isEmpty());
}

void THauptfenster::MenuDateiSpeichernUnterClick() {
    Speichern(true);
}

void THauptfenster::OeffneDaten(const QString &AFilename, TDaten &ANeu) {
    SetUndoDaten();
    SetFilename(AFilename);
    // The book as read goes before the sort, which then finds entries no other list shares and
    // lays them out in the sorted order. The file's state is the sorted book: the same entries.
    Daten.Assign(ANeu);
    ANeu.Clear();
    Daten.Sort(FSortNr, FSortAufS);
    SaveDaten.Assign(Daten);
    DateiStandMerken(AFilename, Daten);
    SetLvDaten(0);
}

bool THauptfenster::BuchLesen(TDaten &ADaten, const QString &AFilename) {
    if (ADaten.LoadFromFile(AFilename, true))
        return true;
    // A file of another format has had its message from the reader; a named pipe or a device
    // cannot be read as a book.
    if (const QFileInfo Info(AFilename);
        !Info.isFile() || !Info.isReadable() || IstAdressbuchDatei(AFilename))
        Fehler(this, MitPfad("Die Datei \"%1\" konnte nicht geöffnet werden!", AFilename));
    return false;
}

void THauptfenster::MenuDateiOeffnenClick() {
    EintragsListe->setFocus();
    TDateiDialog Dialog = BuchOeffnenDialog();
    Dialog.InitialDir = StartOrdner(FFilename, ProgrammOrdner);
    MerkeActiveControl();
    const std::optional<TDateiWahl> Wahl = Plattform().DateiDialog(this, Dialog);
    if (Wahl)
        BuchOeffnen(Wahl->FileName);
    SetActiveControl();
}

void THauptfenster::BuchOeffnen(const QString &AFilename) {
    if (HatAenderungen() && !SpeicherFrage())
        return;
    TDaten Neu;
    if (BuchLesen(Neu, AFilename))
        OeffneDaten(AFilename, Neu);
}

void THauptfenster::OeffnenAnfrage(const QString &AFilename) {
    ActivateVisibleForms(this);
    BuchOeffnen(AFilename);
}

void THauptfenster::MenuDateiCloseClick() {
    EintragsListe->setFocus();
    if (HatAenderungen() && !SpeicherFrage())
        return;
    SetUndoDaten();
    Daten.Clear();
    SaveDaten.Assign(Daten);
    SetFilename(OrdnerTeil(FFilename));
    SetLvDaten(0);
    RegistryLadenSpeichern(false);
}

bool THauptfenster::FormCloseQuery() {
    return !HatAenderungen() || SpeicherFrage();
}

bool THauptfenster::Oeffne(const QString &AFilename) {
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

bool THauptfenster::Lade(const QString &AFilename) {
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
    GeladenUebernehmen(AFilename);
    return true;
}

void THauptfenster::GeladenUebernehmen(const QString &AFilename) {
    SetFilename(AFilename);
    Daten.Sort(FSortNr, FSortAufS);
    SaveDaten.Assign(Daten);
    DateiStandMerken(AFilename, Daten);
}
