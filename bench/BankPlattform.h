#pragma once
// Answers for the benchmarks: message boxes and file dialogs from a queue filled before each
// command, and modal dialogs answered the moment they show. A question that nobody scripted ends
// the benchmark, so that no run measures a command that stopped early.

#include "Messung.h"
#include "Plattform.h"

#include <QDialog>
#include <QList>
#include <QTimer>

#include <functional>

class TBankPlattform : public TPlattform {
public:
    QList<TKnopf> Antworten;
    QList<TDateiWahl> Dateien;

    TKnopf Meldung(QWidget *, TMeldungsArt, const QString &AText, TKnoepfe AKnoepfe) override {
        if (!Antworten.isEmpty())
            return Antworten.takeFirst();
        // A lone OK box (a success or "not found" message) needs no script.
        Pruefe(AKnoepfe == TKnoepfe(TKnopf::Ok),
               qPrintable(QStringLiteral("unscripted question: ") + AText));
        return TKnopf::Ok;
    }
    std::optional<TDateiWahl> DateiDialog(QWidget *, const TDateiDialog &) override {
        Pruefe(!Dateien.isEmpty(), "unscripted file dialog");
        return Dateien.takeFirst();
    }
    std::optional<TSchriftWahl> SchriftDialog(QWidget *, const TSchriftWahl &) override {
        return std::nullopt;
    }
    bool ShellOeffnen(const QUrl &) override { return false; }
    bool ProgrammStarten(const QString &, const QStringList &) override { return false; }
};

// Answers a modal dialog at the first turn of its event loop. The timer belongs to the dialog and
// goes with this object, so that none answers a later dialog.
class TDialogAntwort {
public:
    TDialogAntwort(QDialog &ADialog, std::function<void()> AAntwort)
        : Dialog(ADialog), Antwort(std::move(AAntwort)), Uhr(new QTimer(&ADialog)) {
        QObject::connect(Uhr, &QTimer::timeout, &ADialog, [this] {
            if (!Dialog.isVisible())
                return;
            Uhr->stop();
            Beantwortet = true;
            Antwort();
        });
        Uhr->start(0);
    }
    ~TDialogAntwort() {
        delete Uhr;
        Pruefe(Beantwortet, "the dialog was shown and answered");
    }
    TDialogAntwort(const TDialogAntwort &) = delete;
    TDialogAntwort &operator=(const TDialogAntwort &) = delete;

private:
    QDialog &Dialog;
    std::function<void()> Antwort;
    QTimer *Uhr;
    bool Beantwortet = false;
};
