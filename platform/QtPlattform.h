#pragma once
#include "Plattform.h"

#include <QStringList>

class TQtPlattform : public TPlattform {
public:
    TKnopf Meldung(QWidget *AOwner, TMeldungsArt AArt, const QString &AText,
                   TKnoepfe AKnoepfe) override;
    std::optional<TDateiWahl> DateiDialog(QWidget *AOwner, const TDateiDialog &ADialog) override;
    std::optional<TSchriftWahl> SchriftDialog(QWidget *AOwner,
                                              const TSchriftWahl &ASchrift) override;
    bool ShellOeffnen(const QUrl &AAdresse) override;
    bool ProgrammStarten(const QString &AProgramm, const QStringList &AParameter) override;
};

// "desc|pattern|desc|pattern" as Qt's name filters "desc (pattern)", each pattern shown once.
QStringList QtFilter(const QString &AFilter);
// The extension of the file type AFilterIndex when its first pattern names one ("*.TXT"),
// otherwise ADefaultExt.
QString EndungFuerTyp(const QString &AFilter, int AFilterIndex, const QString &ADefaultExt);
// The chosen name with the default extension added when it has none.
QString MitDefaultExt(const QString &AFileName, const QString &ADefaultExt);
