// Printing the details text: the printer is chosen in the system's print dialog, and the whole
// text goes out in the text area's font as a job named after the window.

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

void TReAnsichtForm::Button1Click() {
    RichEdit1->setFocus();
    if (!DruckerVorhanden()) {
        Plattform().Meldung(this, TMeldungsArt::Information,
                            QStringLiteral("Es ist kein Drucker installiert!"), TKnopf::Ok);
        return;
    }
    MerkActiveControl = focusWidget();
    QPrinter Printer(QPrinter::HighResolution);
    if (DruckerWaehlen(Printer)) {
        // The whole text goes out, whatever range was entered in the dialog.
        Printer.setPrintRange(QPrinter::AllPages);
        Printer.setDocName(QStringLiteral("Drucke %1").arg(windowTitle()));
        TextDrucken(Printer, RichEdit1->toPlainText(), RichEdit1->font(),
                    RichEdit1->palette().color(QPalette::Text));
    }
    SetActiveControl();
}
