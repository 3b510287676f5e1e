#pragma once
// What the details viewer's tests share: a fresh viewer per test in a 12-point font, message boxes
// and the save dialog answered by a script, and a printer that writes a PDF file.

#include "ReAnsicht.h"
#include "SkriptPlattform.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The viewer with the printer seams answered by the test.
class TPruefAnsicht : public TReAnsichtForm {
public:
    bool DruckerDa = true;
    // The PDF file printed to; empty: the print dialog is cancelled.
    QString PdfDatei;
    int DruckDialoge = 0;

protected:
    bool DruckerVorhanden() const override { return DruckerDa; }
    bool DruckerWaehlen(QPrinter &APrinter) override;
};

class TReAnsichtTestBasis : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TPruefAnsicht> F;
    TSkriptPlattform *P = nullptr;
    QTemporaryDir Dir;

    // Sets the text as the details command does, shows the viewer without a modal loop and
    // waits until it is active.
    bool Zeigen(const QString &AText);
    static QByteArray Lesen(const QString &APfad);

private slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<TPlattform> FAltePlattform;
};
