#pragma once
// The main window: the open address book, its entry list, menus, buttons and status bar.

#include "DatenC.h"
#include "FehlerAnzeige.h"
#include "HistoryList.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct TDavKonto;

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QTimer;
class QTreeView;
class QUrl;
class TEintragsModell;
class THintergrundForm;
class TRollBereich;
class TAenderungenForm;
class TNeuForm;
class TReAnsichtForm;
class TSuchenForm;
struct TDateiDialog;
enum class TImportArt;

class THauptfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit THauptfenster(QWidget *AParent = nullptr);
    ~THauptfenster() override;

    // Document state.
    QString Filename() const { return FFilename; }
    void SetFilename(const QString &AFilename);
    TSortNr SortNr() const { return FSortNr; }
    void SetSortNr(TSortNr ASortNr);
    bool SortAufS() const { return FSortAufS; }
    void SetSortAufS(bool ASortAufS);
    int ItemIndex() const;
    void SetItemIndex(int AItemIndex);
    void SetStatusZeile(int AWert);
    void SetStatusText(const QString &AText);
    bool DetailNamenS() const;
    void SetDetailNamenS(bool ADetailNamenS);
    int HintergrundNr() const;
    void SetHintergrundNr(int AHintergrundNr);

    // Entry list.
    void CreateListView();
    void SetLvDaten(int ANr);
    void SetLvDatenRec(const TDatenRec &ADatenRec, int ANr);

    // Document commands.
    bool Speichern(bool SpeichernUnterS);
    bool Lade(const QString &AFilename);
    bool Oeffne(const QString &AFilename);
    void SetActiveControl();
    void RegistryLadenSpeichern(bool LadenS);
    void SchriftartZuweisen();
    void SetHistoryMenuList();
    void HistoryItemClick(QAction *ASender);
    TDaten MarkierunginDaten() const;
    void MarkiereDaten(const TDaten &ADaten);
    void SetUndoDaten();
    // The details of the marked entries in list order, as the details viewer shows them.
    QString GetDetailsText() const;

    // The shared state of the program's commands.
    bool IsClosing = false;
    QPointer<QWidget> MerkActiveControl;
    TDaten CopyDaten;
    bool CopyS = true;
    TDaten Daten;
    TDaten SaveDaten;
    bool SchonGesuchtS = false;
    TUndoDaten UndoDaten;
    THistoryMenuList HistoryMenuList;
    // The folder of the program's executable, with a trailing separator: the change history and
    // the updater are looked for here.
    QString ProgrammOrdner;
    // The program font with its text colour, and the background colour of all text controls.
    QFont GlobalFont;
    QColor GlobalFontFarbe;
    QColor GlobalHintergrundFarbe;

    // Controls, named as the commands refer to them.
    QTreeView *EintragsListe = nullptr;
    QPushButton *NeuKnopf = nullptr;
    QPushButton *DetailsKnopf = nullptr;
    QPushButton *BearbeitenKnopf = nullptr;
    QStatusBar *StatusLeiste = nullptr;
    std::array<QLabel *, 2> StatusFelder{};
    QMenu *ListenMenue = nullptr;
    QTimer *StatusTimer = nullptr;
    QTimer *LeerbuchFrageTimer = nullptr;
    THintergrundForm *HintergrundForm = nullptr;
    TNeuForm *NeuForm = nullptr;
    TReAnsichtForm *ReAnsichtForm = nullptr;
    TSuchenForm *SuchenForm = nullptr;
    QPointer<TAenderungenForm> AenderungenForm; // the change history while it is shown
    QPointer<TAenderungenForm> TastenhilfeForm; // the keyboard commands while they are shown

    QMenu *MenuDatei = nullptr;
    QAction *MenuDateiOeffnen = nullptr;
    QAction *MenuDateiSpeichern = nullptr;
    QAction *MenuDateiSpeichernUnter = nullptr;
    QAction *MenuDateiImport = nullptr;
    QAction *MenuDateiSynchronisieren = nullptr;
    QAction *MenuDateiSyncKonto = nullptr;
    QAction *MenuDateiClose = nullptr;
    QAction *MenuDateiStrich = nullptr;
    QAction *MenuDateiBeenden = nullptr;
    QMenu *MenuAkt = nullptr;
    QAction *MenuAktNeu = nullptr;
    QAction *MenuAktDetails = nullptr;
    QAction *MenuAktBearbeiten = nullptr;
    QAction *MenuAktDuplizieren = nullptr;
    QMenu *MenuAktMenuMail = nullptr;
    QMenu *MenuAktMenuWeb = nullptr;
    QAction *MenuAktZurueck = nullptr;
    QAction *MenuAktAlleMarkieren = nullptr;
    QAction *MenuAktEinfuegen = nullptr;
    QAction *MenuAktKopieren = nullptr;
    QAction *MenuAktAusschneiden = nullptr;
    QAction *MenuAktLoeschen = nullptr;
    QAction *MenuAktExport = nullptr;
    QMenu *MenuSuchen = nullptr;
    QAction *MenuSuchenSuchen = nullptr;
    QAction *MenuSuchenWeiter = nullptr;
    QMenu *MenuSort = nullptr;
    std::array<QAction *, SortNrAnzahl> MenuSortNr{};
    QAction *MenuSortAuf = nullptr;
    QAction *MenuSortAb = nullptr;
    QMenu *MenuAns = nullptr;
    QAction *MenuAnsDetailNamen = nullptr;
    QAction *MenuAnsSchriftart = nullptr;
    QAction *MenuAnsHintergrund = nullptr;
    QMenu *MenuHilfe = nullptr;
    QAction *MenuHilfeTasten = nullptr;
    QAction *MenuHilfeInfo = nullptr;
    QAction *MenuHilfeHomepage = nullptr;
    QAction *MenuHilfeUpdate = nullptr;
    QAction *MenuHilfeHistory = nullptr;
    QAction *MenuHilfeMail = nullptr;
    QAction *MenuHilfeSpenden = nullptr;
    QAction *PuNeu = nullptr;
    QAction *PuBearbeiten = nullptr;
    QAction *PuDuplizieren = nullptr;
    QMenu *PuMenuMail = nullptr;
    QMenu *PuMenuWeb = nullptr;
    QAction *PuZurueck = nullptr;
    QAction *PuAlleMarkieren = nullptr;
    QAction *PuEinfuegen = nullptr;
    QAction *PuKopieren = nullptr;
    QAction *PuAusschneiden = nullptr;

    // The file dialogs as the commands set them up.
    static TDateiDialog BuchSpeichernDialog();
    static TDateiDialog BuchOeffnenDialog();
    // The export and import dialogs; each offers the file type chosen last in this run.
    TDateiDialog ExportDialog() const;
    TDateiDialog ImportDialog() const;

    // Menu open handlers and commands.
    void MenuDateiClick();
    void MenuDateiOeffnenClick();
    void MenuDateiSpeichernClick();
    void MenuDateiSpeichernUnterClick();
    void MenuDateiCloseClick();
    void MenuDateiBeendenClick();
    void MenuAnsDetailNamenClick();
    void MenuAnsSchriftartClick();
    void MenuAnsHintergrundClick();
    void MenuAktClick();
    void ListenMenuePopup();
    void NeuKnopfClick();
    // The details command; does nothing while no entry is marked.
    void DetailsKnopfClick();
    void MenuAktDetailsClick();
    void MenuSuchenClick();
    void MenuSuchenSuchenClick();
    void MenuSuchenWeiterClick();
    void SuchenStarten(bool WeiterS);
    void BearbeitenKnopfClick();
    void MenuAktDuplizierenClick();
    void MenuAktZurueckClick();
    void MenuAktAlleMarkierenClick();
    void MenuAktEinfuegenClick();
    // Copies for a sender whose tag (data) is 2, cuts for any other.
    void MenuAktAusschneidenKopierenClick(const QAction *ASender);
    // Asks first when there is a sender; cut deletes without one.
    void MenuAktLoeschenClick(const QObject *ASender);
    void MenuAktExportClick();
    void MenuDateiImportClick();
    void MenuDateiSynchronisierenClick();
    void MenuDateiSyncKontoClick();
    // Rebuild the e-mail or web submenu from the focused entry: of the actions menu when MenuS,
    // else of the context menu.
    void UntermenuMailErzeugen(bool MenuS);
    void UntermenuWebErzeugen(bool MenuS);
    // The submenu items' commands; the item's data is the number of its address.
    void MailItemClick(const QAction *ASender);
    void WebItemClick(const QAction *ASender);
    void MenuHilfeClick();
    void MenuHilfeTastenClick();
    void MenuHilfeInfoClick();
    void MenuHilfeHomepageClick();
    void MenuHilfeUpdateClick();
    void MenuHilfeHistoryClick();
    void MenuHilfeMailClick();
    void MenuHilfeSpendenClick();
    void LeerbuchFrageTimerTimeout();
    void EintragsListeColumnClick(int AColumn);
    void StatusTimerTimeout();
    // Handles the quit and activate requests that reach the program from outside.
    void Anfrage(int ANachricht);
    // A book named by a later start (from the file manager): the program comes to the front and
    // opens it as the open command does, with its save question and its messages.
    void OeffnenAnfrage(const QString &AFilename);
    // The book to open at start instead of the last one (the command line's argument).
    QString StartDatei;

protected:
    void showEvent(QShowEvent *AEvent) override;
    void closeEvent(QCloseEvent *AEvent) override;
    // Enter that no control took runs the default button, as in a dialog.
    void keyPressEvent(QKeyEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;

private:
    void CaptionZuweisen();
    void SchalterEinrichten();
    void StatusFelderSetzen();
    // Where the status line's two panels meet, and the line's height, at the width ABreite.
    std::pair<int, int> StatusMasse(int ABreite) const;
    // The least height that leaves the list usable.
    int ListeMindestHoehe() const;
    void SpaltenMindestensTitelBreit();
    void FensterEinrichten();
    void MenusAnlegen();
    void AktionenVerbinden();
    void ListenMenueVerbinden();
    void MenuBefehl(QMenu *AMenu, void (THauptfenster::*AOeffnen)(), QAction *AAktion,
                    const std::function<void()> &ABefehl);
    void MenuBefehleFreigeben(QMenu *AMenu);
    void MenuSortNrClick(QAction *ASender);
    void MenuSortAufAbClick(QAction *ASender);
    void Sortieren();
    bool HatAenderungen() const;
    bool SpeicherFrage();
    bool Schreiben();
    bool FormCloseQuery();
    void OeffneDaten(const QString &AFilename, TDaten &ANeu);
    // Opens AFilename after the save question; a file that cannot be read gets its message.
    void BuchOeffnen(const QString &AFilename);
    // Takes the book just read into Daten as the open document.
    void GeladenUebernehmen(const QString &AFilename);
    // Reads a book for the open and import commands. A file that cannot be read, or a damaged
    // address book, is reported with its path; one of another format has had the reader's
    // message.
    bool BuchLesen(TDaten &ADaten, const QString &AFilename);
    // Remembers what the file AFilename holds now that this run has read or written it.
    void DateiStandMerken(const QString &AFilename, const TDaten &ADaten);
    // The saved state that an undo step brings back: what the step's file holds now, as far as
    // this run knows, else the saved state recorded with the step.
    TDaten GespeicherterStand(const TUndoDatenRec &ASchritt) const;
    void MerkeActiveControl();
    // The marked rows as sorted, non-overlapping [first, last] ranges.
    const std::vector<std::pair<int, int>> &MarkierteBereiche() const;
    void MarkierungBeobachten();
    int MarkierteAnzahl() const;
    // Focuses row ANr (none when outside the rows) and leaves the marks as they are.
    void SetFokusZeile(int ANr, bool AScrollS);
    void BefehleFreigeben(QAction *ANeu, QAction *ABearbeiten, QAction *ADuplizieren,
                          QAction *AZurueck, QAction *AAlleMarkieren, QAction *AEinfuegen,
                          QAction *AKopieren, QAction *AAusschneiden);
    bool EintragsDialog(const QString &ACaption, const TDatenRec *ADatenRec);
    void EintragAufnehmen(const TDatenRec &ADatenRec, int AAltNr);
    void VerlaufLadenSpeichern(bool LadenS);
    void ExportSchreiben(const QString &APfad, TDaten &AListe, bool MergeS, int ATyp);
    // Adds the read entries to the book as one undo step, marks them and shows the message that
    // AMeldung makes from the number of entries added.
    void ImportAufnehmen(const TDaten &AGelesen,
                         const std::function<QString(int AHinzugefuegt)> &AMeldung);
    void FremdImport(const QString &AFilename, TImportArt AArt);
    // The account dialog for the open book; false when cancelled or the book has no file yet.
    bool SyncKontoDialog();
    void SyncAusfuehren(const TDavKonto &AKonto, const QUrl &AAdressbuch);
    void UntermenuErzeugen(QMenu *AMenu, const QString &AText, const QString &AName,
                           void (THauptfenster::*AKlick)(const QAction *));
    // The field AFeld of the focused entry; empty when no row has the focus.
    QString AktuellesFeld(QString TDatenRec::*AFeld) const;
    // Hands ALink to the desktop; when no program takes it, an error box names AAdresse.
    void AdresseOeffnen(const QUrl &ALink, const QString &AAdresse);

    QString FFilename;
    // The sync's password where the system has no password store: for this run only.
    QString FSyncPasswort;
    // What each book file held when this run last read or wrote it, by DateiSchluessel; kept
    // for the open file and those of the undo steps.
    QHash<QString, TDaten> FDateiStand;
    TSortNr FSortNr = snVorname;
    bool FSortAufS = true;
    bool FErstesZeigen = true;
    int FExportTyp = 2;
    int FImportTyp = 2;
    int FFontCharSet = 0; // kept for the settings; Qt's fonts choose their own character set
    TEintragsModell *FModell = nullptr;
    TRollBereich *FRollBereich = nullptr; // the client area's list, buttons and status line
    // The marked ranges as last worked out; empty again whenever the marks or the rows change.
    mutable std::optional<std::vector<std::pair<int, int>>> FMarkierteBereiche;
    QActionGroup *FSortNrGruppe = nullptr;
    QActionGroup *FSortAufAbGruppe = nullptr;
    QHash<QMenu *, QList<QAction *>> FMenuBefehle;
    TFehlerAnzeige FAlteFehlerAnzeige;
};

extern THauptfenster *Hauptfenster;
