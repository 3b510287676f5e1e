/*
 * Gives the main window's tests a common frame around each test function. initTestCase puts a
 * scripted platform in place and keeps a plain pointer to it in P, through which answers are
 * queued before a command runs. init then resets that script, empties the settings and opens a
 * window, in this order because the window loads the settings. cleanup checks the script before it
 * destroys the window.
 */
#include "HauptFixture.h"

#include "Einstellungen.h"
#include <QApplication>

#include <QItemSelectionModel>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTreeView>

TDatenRec THauptTestBasis::Eintrag(const QString &Vorname, const QString &Nachname) {
    TDatenRec R;
    R.Vorname = Vorname;
    R.Nachname = Nachname;
    return R;
}

TDaten THauptTestBasis::Buch(int AAnzahl) {
    TDaten D;
    // Buch(3) gives V0000 N3, V0001 N2, V0002 N1. Padding to four digits keeps the first names in
    // text order up to 10000 entries.
    for (int i = 0; i < AAnzahl; ++i)
        D.Add(Eintrag(QStringLiteral("V%1").arg(i, 4, 10, QLatin1Char('0')),
                      QStringLiteral("N%1").arg(AAnzahl - i)));
    return D;
}

QString THauptTestBasis::Pfad(const QString &AName) const {
    return Ordner.filePath(AName);
}

QString THauptTestBasis::BuchDatei(const QString &AName, const TDaten &ADaten) {
    const QString Datei = Pfad(AName);
    if (!ADaten.SaveToFile(Datei, false))
        qFatal("cannot write fixture");
    return Datei;
}

QString THauptTestBasis::BuchDatei(const QString &AName, int AAnzahl) {
    return BuchDatei(AName, Buch(AAnzahl));
}

QString THauptTestBasis::Status() {
    F->StatusTimerTimeout();
    return F->StatusFelder[0]->text();
}

void THauptTestBasis::Markiere(int AZeile) {
    // Select without Clear adds the row to the selection, so repeated calls mark several rows.
    F->EintragsListe->selectionModel()->select(F->EintragsListe->model()->index(AZeile, 0),
                                               QItemSelectionModel::Select |
                                                   QItemSelectionModel::Rows);
}

void THauptTestBasis::Taste(const QKeySequence &AFolge) {
    // A shortcut reaches only the active window; a dialog that just closed may still hold that
    // place for a moment when the machine is busy.
    F->activateWindow();
    QVERIFY(QTest::qWaitFor([this] {
        return QApplication::activeWindow() == F.get() && !QApplication::activeModalWidget();
    }));
    QTest::keySequence(F->EintragsListe, AFolge);
}

void THauptTestBasis::Oeffnen(const QString &APfad) {
    // The answer must be queued before the trigger, which asks for it.
    P->DateiAntworten << TDateiWahl{APfad, 1};
    F->MenuDateiOeffnen->trigger();
}

void THauptTestBasis::NeuesFenster(bool AStartfrageS) {
    F = std::make_unique<THauptfenster>();
    F->resize(1000, 700);
    F->show();
    // Showing has just started the timer of the question; no event has run it yet.
    if (!AStartfrageS)
        F->LeerbuchFrageTimer->stop();
    F->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(F.get()));
}

void THauptTestBasis::initTestCase() {
    QVERIFY(Ordner.isValid());
    auto Skript = std::make_unique<TSkriptPlattform>();
    // P is taken before the move empties Skript; it owns nothing and must not be used after
    // cleanupTestCase.
    P = Skript.get();
    AltePlattform = SetPlattform(std::move(Skript));
}

void THauptTestBasis::cleanupTestCase() {
    SetPlattform(std::move(AltePlattform));
}

void THauptTestBasis::init() {
    *P = TSkriptPlattform();
    EinstellungenOeffnen()->clear();
    NeuesFenster();
}

void THauptTestBasis::cleanup() {
    QVERIFY2(!P->Unerwartet, qPrintable(P->Texte().join(" | ")));
    F->SaveDaten.Assign(F->Daten); // nothing to ask when the window goes
    F.reset();
}
