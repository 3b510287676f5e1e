/*
 * Shows a text in a separate window whose single child, a read-only editor, fills it completely.
 * The text comes either from a file through Laden, which decodes the bytes and passes them on, or
 * directly through TextZeigen, where both ways meet. Only Laden sets FFilename.
 */
#include "Aenderungen.h"
#include "Layout.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringDecoder>

namespace {

// UTF-8 is tried first because it is strict: a lone 0xE4 before an ASCII letter is an error there,
// and the whole text is then decoded again as single bytes.
QString Text(const QByteArray &ABytes) {
    QStringDecoder Utf8(QStringDecoder::Utf8);
    const QString Text = Utf8(ABytes);
    if (!Utf8.hasError())
        return Text;
    // Qt may lack this codec, depending on its build; Latin-1 then stands in and differs only for
    // the bytes 0x80 to 0x9F.
    QStringDecoder Ansi("windows-1252");
    return Ansi.isValid() ? QString(Ansi(ABytes)) : QString::fromLatin1(ABytes);
}

} // namespace

TAenderungenForm::TAenderungenForm(QWidget *AParent) : QWidget(AParent, Qt::Window) {
    // Closing destroys the window, so a plain pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    AenderungenText = new QPlainTextEdit(this);
    AenderungenText->setReadOnly(true);
    // Read-only, but the caret still moves, so that a screen reader reads line by line.
    AenderungenText->setTextInteractionFlags(Qt::TextSelectableByKeyboard |
                                             Qt::TextSelectableByMouse);
    AenderungenText->setTabChangesFocus(true);
    AenderungenText->setAccessibleName(QStringLiteral("Programm-Änderungen"));
    // Three quarters of the work area, on the middle of the screen.
    const QRect Flaeche = QGuiApplication::primaryScreen()->availableGeometry();
    resize(Flaeche.width() * 3 / 4, Flaeche.height() * 3 / 4);
    DialogPlatzieren(this);
}

bool TAenderungenForm::Laden(const QString &AFilename) {
    QFile Datei(AFilename);
    // On failure the title, text and file name stay as they were.
    if (!Datei.open(QIODevice::ReadOnly))
        return false;
    FFilename = AFilename;
    TextZeigen(QStringLiteral("%1 - Programm-Änderungen").arg(QFileInfo(AFilename).fileName()),
               QStringLiteral("Programm-Änderungen"), Text(Datei.readAll()));
    return true;
}

void TAenderungenForm::TextZeigen(const QString &ATitel, const QString &AName,
                                  const QString &AText) {
    setWindowTitle(ATitel);
    AenderungenText->setAccessibleName(AName);
    AenderungenText->setPlainText(AText);
}

void TAenderungenForm::SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                                          const QColor &AHintergrund) {
    SchriftUndFarbeZuweisen(this, AFont, ATextFarbe, AHintergrund);
}

void TAenderungenForm::keyPressEvent(QKeyEvent *AEvent) {
    if (AEvent->key() == Qt::Key_Escape && AEvent->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(AEvent);
}

void TAenderungenForm::resizeEvent(QResizeEvent *AEvent) {
    QWidget::resizeEvent(AEvent);
    // There is no layout object, so the editor must follow each size change here.
    AenderungenText->setGeometry(rect());
}
