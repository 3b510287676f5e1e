/*
 * Wraps each test in a fresh viewer on a scripted platform. init installs the script before it
 * creates the viewer, tests then queue answers through P and act on F, and cleanup destroys the
 * viewer before it puts the earlier platform back. The print dialog is replaced by a counter and a
 * PDF path.
 */
#include "ReAnsichtFixture.h"

#include <QFile>
#include <QFont>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTest>

bool TPruefAnsicht::DruckerWaehlen(QPrinter &APrinter) {
    ++DruckDialoge;
    if (PdfDatei.isEmpty())
        return false;
    APrinter.setOutputFormat(QPrinter::PdfFormat);
    APrinter.setOutputFileName(PdfDatei);
    return true;
}

bool TReAnsichtTestBasis::Zeigen(const QString &AText) {
    F->DetailsText->setPlainText(AText);
    F->show();
    F->activateWindow();
    return QTest::qWaitForWindowActive(F.get());
}

QByteArray TReAnsichtTestBasis::Lesen(const QString &APfad) {
    QFile Datei(APfad);
    return Datei.open(QIODevice::ReadOnly) ? Datei.readAll() : QByteArray();
}

void TReAnsichtTestBasis::init() {
    auto Skript = std::make_unique<TSkriptPlattform>();
    P = Skript.get();
    FAltePlattform = SetPlattform(std::move(Skript));
    F = std::make_unique<TPruefAnsicht>();
    F->setWindowTitle(QStringLiteral("Details des markierten Eintrags"));
    F->SchriftartZuweisen(QFont(QStringLiteral("DejaVu Sans"), 12), Qt::darkBlue, Qt::yellow);
}

void TReAnsichtTestBasis::cleanup() {
    // Copied first, as P points into the platform replaced below. The check comes last because a
    // failing QVERIFY2 returns at once and would skip the teardown.
    const bool Unerwartet = P->Unerwartet;
    F.reset();
    SetPlattform(std::move(FAltePlattform));
    P = nullptr;
    QVERIFY2(!Unerwartet, "a message box or file dialog came without an answer");
}
