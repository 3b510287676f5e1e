#pragma once
// Answers message boxes and file dialogs from a script and records what was asked, so that tests
// drive the real windows without a person.

#include "Plattform.h"

#include <QList>
#include <QStringList>
#include <QUrl>

class TSkriptPlattform : public TPlattform {
public:
    struct TGefragt {
        TMeldungsArt Art;
        QString Text;
        TKnoepfe Knoepfe;
    };

    QList<TKnopf> Antworten;                         // next answers to message boxes
    QList<std::optional<TDateiWahl>> DateiAntworten; // next answers to file dialogs
    QList<TGefragt> Meldungen;
    QList<TDateiDialog> Dialoge;
    QList<std::optional<TSchriftWahl>> SchriftAntworten;
    QStringList Geoeffnet;        // addresses handed to the desktop, fully encoded
    bool DesktopOeffnetS = true;  // false: the desktop has no program for any address
    QList<QStringList> Gestartet; // programs started, each followed by its parameters
    bool Unerwartet = false;      // a box or dialog came that the script had no answer for
    // What each font dialog started from.
    QList<TSchriftWahl> SchriftGezeigt;

    TKnopf Meldung(QWidget *, TMeldungsArt AArt, const QString &AText, TKnoepfe AKnoepfe) override {
        Meldungen.append({AArt, AText, AKnoepfe});
        if (Antworten.isEmpty()) {
            // A lone OK box needs no answer; anything else does.
            Unerwartet |= AKnoepfe != TKnoepfe(TKnopf::Ok);
            return AKnoepfe.testFlag(TKnopf::Abbrechen) ? TKnopf::Abbrechen : TKnopf::Ok;
        }
        return Antworten.takeFirst();
    }

    // A save dialog that refuses write-protected files says so and takes the next answer.
    std::optional<TDateiWahl> DateiDialog(QWidget *AOwner, const TDateiDialog &ADialog) override {
        Dialoge.append(ADialog);
        for (;;) {
            if (DateiAntworten.isEmpty()) {
                Unerwartet = true;
                return std::nullopt;
            }
            std::optional<TDateiWahl> Wahl = DateiAntworten.takeFirst();
            if (!Wahl || !ADialog.SchreibschutzAblehnen || !IstSchreibgeschuetzt(Wahl->FileName))
                return Wahl;
            Meldung(AOwner, TMeldungsArt::Fehler, SchreibgeschuetztText(Wahl->FileName),
                    TKnopf::Ok);
        }
    }

    std::optional<TSchriftWahl> SchriftDialog(QWidget *, const TSchriftWahl &ASchrift) override {
        SchriftGezeigt.append(ASchrift);
        if (SchriftAntworten.isEmpty()) {
            Unerwartet = true;
            return std::nullopt;
        }
        return SchriftAntworten.takeFirst();
    }

    bool ShellOeffnen(const QUrl &AAdresse) override {
        Geoeffnet << AAdresse.toString(QUrl::FullyEncoded);
        return DesktopOeffnetS;
    }

    bool ProgrammStarten(const QString &AProgramm, const QStringList &AParameter) override {
        Gestartet << (QStringList(AProgramm) << AParameter);
        return true;
    }

    QStringList Texte() const {
        QStringList T;
        for (const TGefragt &G : Meldungen)
            T << G.Text;
        return T;
    }
};
