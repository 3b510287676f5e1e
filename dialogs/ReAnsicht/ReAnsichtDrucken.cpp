// Printing the details text: the printer is chosen in the system's print dialog, and the whole
// text goes out in the text area's font as a job named after the window. Without a printer the
// text can go to a PDF file instead.

#include "Layout.h"
#include "ReAnsicht.h"
#include "TextDrucken.h"

#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

bool TReAnsichtForm::DruckerVorhanden() const {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool TReAnsichtForm::DruckerWaehlen(QPrinter &APrinter) {
    QPrintDialog Dialog(&APrinter, this);
    // The page range can be entered, but the whole text is printed regardless.
    Dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return Dialog.exec() == QDialog::Accepted;
}

bool TReAnsichtForm::PdfDateiWaehlen(QPrinter &APrinter) {
    if (Plattform().Meldung(this, TMeldungsArt::Bestaetigung,
                            QStringLiteral("Es ist kein Drucker installiert!\r\nSoll der Text in "
                                           "eine PDF-Datei gedruckt werden?"),
                            TKnopf::Ja | TKnopf::Nein) != TKnopf::Ja)
        return false;
    const auto Wahl = Plattform().DateiDialog(this, PdfDialog);
    if (!Wahl)
        return false;
    PdfDialog.FileName = Wahl->FileName;
    APrinter.setOutputFormat(QPrinter::PdfFormat);
    APrinter.setOutputFileName(Wahl->FileName);
    return true;
}

void TReAnsichtForm::DruckenKnopfClick() {
    DetailsText->setFocus();
    MerkActiveControl = focusWidget();
    QPrinter Printer(QPrinter::HighResolution);
    if (DruckerVorhanden() ? DruckerWaehlen(Printer) : PdfDateiWaehlen(Printer)) {
        // The whole text goes out, whatever range was entered in the dialog.
        Printer.setPrintRange(QPrinter::AllPages);
        Printer.setDocName(QStringLiteral("Drucke %1").arg(windowTitle()));
        // Paper is white: text shown white on a dark background goes out in black.
        const QColor Farbe =
            LesbareTextFarbe(DetailsText->palette().color(QPalette::Text), Qt::white);
        if (!TextDrucken(Printer, Volltext(), DetailsText->font(), Farbe) &&
            !Printer.outputFileName().isEmpty())
            DateiFehler(Printer.outputFileName());
    }
    SetActiveControl();
}
