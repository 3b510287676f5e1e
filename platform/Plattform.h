#pragma once
// The seams between the program and the person or the system: message boxes, file dialogs and
// handing a target to the desktop. The program uses the Qt implementation; tests install a
// scripted one that answers without a person and records what was asked.

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QUrl;
class QWidget;

// Warnung: a question before something that cannot be taken back; Nein is the default and Esc
// gives it.
enum class TMeldungsArt { Fehler, Bestaetigung, Warnung, Information };

enum class TKnopf { Keiner = 0, Ja = 1, Nein = 2, Ok = 4, Abbrechen = 8 };
Q_DECLARE_FLAGS(TKnoepfe, TKnopf)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKnoepfe)

// A file dialog as the program sets it up. Filter in the form "Beschreibung|Muster|...",
// FilterIndex counts the description and pattern pairs from 1.
struct TDateiDialog {
    enum TArt { Oeffnen, Speichern };
    TArt Art = Oeffnen;
    QString Titel;
    QString DefaultExt;
    QString Filter;
    int FilterIndex = 1;
    bool UeberschreibFrage = false;
    // A save dialog that refuses a write-protected file: it says so and lets the user choose
    // again.
    bool SchreibschutzAblehnen = false;
    QString InitialDir;
    QString FileName;
};

struct TDateiWahl {
    QString FileName;
    int FilterIndex = 1;
};

// The program font with the colour its text is drawn in.
struct TSchriftWahl {
    QFont Font;
    QColor Farbe;
};

class TPlattform {
public:
    virtual ~TPlattform() = default;
    // Shows a modal message box; closing it without a button gives Abbrechen when offered.
    virtual TKnopf Meldung(QWidget *AOwner, TMeldungsArt AArt, const QString &AText,
                           TKnoepfe AKnoepfe) = 0;
    // Shows a modal file dialog; nothing when cancelled.
    virtual std::optional<TDateiWahl> DateiDialog(QWidget *AOwner, const TDateiDialog &ADialog) = 0;
    // Shows the modal font dialog, with its choice of the text colour, starting from ASchrift;
    // nothing when cancelled.
    virtual std::optional<TSchriftWahl> SchriftDialog(QWidget *AOwner,
                                                      const TSchriftWahl &ASchrift) = 0;
    // Hands a web address or mail link to the desktop's browser or mail program. Only the schemes
    // http, https and mailto are passed on; anything else is refused.
    virtual bool ShellOeffnen(const QUrl &AAdresse) = 0;
    // Starts a program with its parameters and does not wait for it.
    virtual bool ProgrammStarten(const QString &AProgramm, const QStringList &AParameter) = 0;
};

// True when this process may write the file or into the folder APfad, by the rights it acts
// with (which may differ from those of the user who started it).
bool Beschreibbar(const QString &APfad);
// True when APfad names an existing file that this process may not write.
bool IstSchreibgeschuetzt(const QString &APfad);
// The message with which a save dialog refuses such a file.
QString SchreibgeschuetztText(const QString &APfad);

TPlattform &Plattform();
// Installs another implementation (tests) and returns the one before.
std::unique_ptr<TPlattform> SetPlattform(std::unique_ptr<TPlattform> APlattform);
