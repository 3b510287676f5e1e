#pragma once
// What the main window's tests share: a fresh, active window per test on emptied settings,
// message boxes and file dialogs answered by a script, and a temporary folder for books.

#include "Haupt.h"
#include "SkriptPlattform.h"

#include <QKeySequence>
#include <QObject>
#include <QTemporaryDir>

#include <memory>

class THauptTestBasis : public QObject {
    Q_OBJECT

protected:
    QTemporaryDir Ordner;
    std::unique_ptr<THauptfenster> F;
    TSkriptPlattform *P = nullptr;

    static TDatenRec Eintrag(const QString &Vorname,
                             const QString &Nachname = QStringLiteral("Berg"));
    // AAnzahl entries whose first names rise while their last names fall.
    static TDaten Buch(int AAnzahl);
    QString Pfad(const QString &AName) const;
    // Writes the book into the folder under AName and gives its path.
    QString BuchDatei(const QString &AName, const TDaten &ADaten);
    QString BuchDatei(const QString &AName, int AAnzahl);
    // The status line after one tick of StatusTimer.
    QString Status();
    void Markiere(int AZeile);
    // A key as the user presses it in the entry list. The offscreen platform gives the window
    // back no activation when a dialog closes, as a window manager would.
    void Taste(const QKeySequence &AFolge);
    // Opens a book through the open command, answering the dialog with APfad.
    void Oeffnen(const QString &APfad);
    // Creates, shows and activates a fresh main window, which loads the settings. The question
    // on an empty book at start is asked only when AStartfrageS is true.
    void NeuesFenster(bool AStartfrageS = false);

protected slots:
    // A test class with its own init or cleanup calls these first.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

private:
    std::unique_ptr<TPlattform> AltePlattform;
};
