#include "TextDrucken.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QTextDocument>

namespace {

// The pages between two form feeds, each section starting on a page of its own.
QStringList Abschnitte(const QString &AText) {
    QStringList Liste = AText.split(QChar(12));
    if (Liste.size() > 1 && Liste.last().isEmpty())
        Liste.removeLast();
    return Liste;
}

} // namespace

bool TextDrucken(QPrinter &APrinter, const QString &AText, const QFont &AFont,
                 const QColor &ATextFarbe) {
    // The text fills everything the printer can reach, with no margin of its own.
    APrinter.setFullPage(false);
    QPageLayout Layout = APrinter.pageLayout();
    Layout.setMargins(Layout.minimumMargins());
    APrinter.setPageLayout(Layout);
    QPainter Painter;
    if (!Painter.begin(&APrinter))
        return false;
    const QRectF Seite = APrinter.pageRect(QPrinter::DevicePixel);
    // The painter's origin is already the top left corner of the printable area.
    const QRectF Flaeche(QPointF(0, 0), Seite.size());

    QAbstractTextDocumentLayout::PaintContext Kontext;
    Kontext.palette.setColor(QPalette::Text, ATextFarbe);

    bool ErsteSeite = true;
    for (const QString &Abschnitt : Abschnitte(AText)) {
        QTextDocument Dokument;
        // Measured on the printer, so that the font keeps its size in points on paper.
        Dokument.documentLayout()->setPaintDevice(&APrinter);
        Dokument.setDefaultFont(AFont);
        Dokument.setDocumentMargin(0);
        Dokument.setPageSize(Flaeche.size());
        Dokument.setPlainText(Abschnitt);
        for (int Nr = 0; Nr < Dokument.pageCount(); ++Nr) {
            if (!ErsteSeite)
                APrinter.newPage();
            ErsteSeite = false;
            Painter.save();
            Painter.translate(0, -Nr * Flaeche.height());
            Kontext.clip = Flaeche.translated(0, Nr * Flaeche.height());
            Painter.setClipRect(Kontext.clip);
            Dokument.documentLayout()->draw(&Painter, Kontext);
            Painter.restore();
        }
    }
    return Painter.end();
}
