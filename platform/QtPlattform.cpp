#include "QtPlattform.h"
#include "MeldungsBox.h"
#include "SchriftDialog.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <array>

namespace {

struct TKnopfText {
    TKnopf Knopf;
    const char *Text;
    QMessageBox::ButtonRole Rolle;
};

constexpr std::array<TKnopfText, 4> KnopfTexte = {{
    {TKnopf::Ja, "&Ja", QMessageBox::YesRole},
    {TKnopf::Nein, "&Nein", QMessageBox::NoRole},
    {TKnopf::Ok, "OK", QMessageBox::AcceptRole},
    {TKnopf::Abbrechen, "Abbrechen", QMessageBox::RejectRole},
}};

// How long a closed message box waits for the window system to give the keyboard back to the window
// below; without a window manager that never happens, and the program goes on after this time.
constexpr int RueckgabeFrist = 2000; // ms

// Waits until the window below a closed message box is active again. The caller often opens the
// next dialog at once; if the window system hands the keyboard back only after that, Qt passes it
// on to the new dialog a second time, keys typed meanwhile go nowhere, and a screen reader hears
// the dialog close and open again and then stays silent about its fields.
void AufRueckgabeWarten(QWidget *AFenster) {
    if (!AFenster || !AFenster->isVisible() || AFenster->isActiveWindow())
        return;
    QEventLoop Schleife;
    QTimer Frist;
    Frist.setSingleShot(true);
    QObject::connect(&Frist, &QTimer::timeout, &Schleife, &QEventLoop::quit);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &Schleife, [&] {
        if (AFenster->isActiveWindow())
            Schleife.quit();
    });
    Frist.start(RueckgabeFrist);
    Schleife.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

TKnopf TQtPlattform::Meldung(QWidget *AOwner, TMeldungsArt AArt, const QString &AText,
                             TKnoepfe AKnoepfe) {
    TMeldungsBox Box(AOwner);
    switch (AArt) {
    case TMeldungsArt::Fehler:
        Box.setIcon(QMessageBox::Critical);
        Box.setWindowTitle(QStringLiteral("Fehler"));
        break;
    case TMeldungsArt::Bestaetigung:
        Box.setIcon(QMessageBox::Question);
        Box.setWindowTitle(QStringLiteral("Bestätigen"));
        break;
    case TMeldungsArt::Warnung:
        Box.setIcon(QMessageBox::Warning);
        Box.setWindowTitle(QStringLiteral("Bestätigen"));
        break;
    case TMeldungsArt::Information:
        Box.setIcon(QMessageBox::Information);
        Box.setWindowTitle(QStringLiteral("Informationen"));
        break;
    }
    Box.setText(AText);
    QList<std::pair<QAbstractButton *, TKnopf>> Knoepfe;
    for (const TKnopfText &K : KnopfTexte)
        if (AKnoepfe.testFlag(K.Knopf))
            Knoepfe.append({Box.addButton(QString::fromUtf8(K.Text), K.Rolle), K.Knopf});
    if (!Knoepfe.isEmpty())
        Box.setDefaultButton(qobject_cast<QPushButton *>(Knoepfe.first().first));
    // Escape and the window's close button count as cancel where cancel is offered.
    for (const auto &[Knopf, Wert] : Knoepfe)
        if (Wert == TKnopf::Abbrechen || (Knoepfe.size() == 1))
            Box.setEscapeButton(Knopf);
    if (AArt == TMeldungsArt::Warnung)
        for (const auto &[Knopf, Wert] : Knoepfe)
            if (Wert == TKnopf::Nein) {
                Box.setDefaultButton(qobject_cast<QPushButton *>(Knopf));
                Box.setEscapeButton(Knopf);
            }
    Box.exec();
    AufRueckgabeWarten(AOwner ? AOwner->window() : nullptr);
    for (const auto &[Knopf, Wert] : Knoepfe)
        if (Box.clickedButton() == Knopf)
            return Wert;
    return AKnoepfe.testFlag(TKnopf::Abbrechen) ? TKnopf::Abbrechen : TKnopf::Keiner;
}

namespace {

// The patterns of one file type as Qt's dialog reads them: separated by blanks. "*.*" means every
// file on Windows; elsewhere it would leave out the files without an extension.
QString QtMuster(const QString &AMuster) {
    QStringList Liste = AMuster.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &Muster : Liste) {
        Muster = Muster.trimmed();
#ifndef Q_OS_WIN
        if (Muster == QLatin1String("*.*"))
            Muster = QStringLiteral("*");
#endif
    }
    return Liste.join(QLatin1Char(' '));
}

} // namespace

QStringList QtFilter(const QString &AFilter) {
    // Qt shows a filter as it stands and reads the patterns from its last brackets. A description
    // that names its patterns already keeps only its words, so that they are not shown twice.
    static const QRegularExpression Klammern(QStringLiteral("\\s*\\(([^()]*)\\)$"));
    const QStringList Teile = AFilter.split(QLatin1Char('|'));
    QStringList Filter;
    for (qsizetype i = 0; i + 1 < Teile.size(); i += 2) {
        const QString Muster = QtMuster(Teile[i + 1]);
        QString Beschreibung = Teile[i];
        const QRegularExpressionMatch Treffer = Klammern.match(Beschreibung);
        if (Treffer.hasMatch() && QtMuster(Treffer.captured(1)) == Muster)
            Beschreibung.chop(Treffer.capturedLength());
        Filter << Beschreibung + QStringLiteral(" (") + Muster + QLatin1Char(')');
    }
    return Filter;
}

QString EndungFuerTyp(const QString &AFilter, int AFilterIndex, const QString &ADefaultExt) {
    static const QRegularExpression EineEndung(QStringLiteral("^\\*\\.([^*?\\[\\].]+)$"));
    const QString Muster = AFilter.split(QLatin1Char('|')).value(2 * AFilterIndex - 1);
    const QRegularExpressionMatch Treffer =
        EineEndung.match(Muster.section(QLatin1Char(';'), 0, 0).trimmed());
    return AFilterIndex >= 1 && Treffer.hasMatch() ? Treffer.captured(1) : ADefaultExt;
}

QString MitDefaultExt(const QString &AFileName, const QString &ADefaultExt) {
    if (AFileName.isEmpty() || ADefaultExt.isEmpty() || !QFileInfo(AFileName).suffix().isEmpty())
        return AFileName;
    return AFileName + QLatin1Char('.') + ADefaultExt;
}

std::optional<TDateiWahl> TQtPlattform::DateiDialog(QWidget *AOwner, const TDateiDialog &ADialog) {
    QFileDialog Dialog(AOwner, ADialog.Titel, ADialog.InitialDir);
    const QStringList Filter = QtFilter(ADialog.Filter);
    const auto Endung = [&](int AFilterIndex) {
        return EndungFuerTyp(ADialog.Filter, AFilterIndex, ADialog.DefaultExt);
    };
    Dialog.setNameFilters(Filter);
    if (ADialog.FilterIndex >= 1 && ADialog.FilterIndex <= Filter.size())
        Dialog.selectNameFilter(Filter[ADialog.FilterIndex - 1]);
    // A name typed without extension gets the one of the file type chosen at that moment.
    Dialog.setDefaultSuffix(Endung(ADialog.FilterIndex));
    QObject::connect(&Dialog, &QFileDialog::filterSelected, &Dialog, [&](const QString &ATyp) {
        Dialog.setDefaultSuffix(Endung(int(Filter.indexOf(ATyp)) + 1));
    });
    Dialog.setOption(QFileDialog::ReadOnly, false);
    Dialog.setOption(QFileDialog::DontConfirmOverwrite, !ADialog.UeberschreibFrage);
    if (ADialog.Art == TDateiDialog::Oeffnen) {
        Dialog.setAcceptMode(QFileDialog::AcceptOpen);
        Dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        Dialog.setAcceptMode(QFileDialog::AcceptSave);
        Dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (!ADialog.FileName.isEmpty())
        Dialog.selectFile(ADialog.FileName);
    for (;;) {
        if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const int FilterIndex = int(Filter.indexOf(Dialog.selectedNameFilter())) + 1;
        const QString Datei = MitDefaultExt(Dialog.selectedFiles().first(), Endung(FilterIndex));
        if (!ADialog.SchreibschutzAblehnen || !IstSchreibgeschuetzt(Datei))
            return TDateiWahl{Datei, FilterIndex};
        // The dialog comes back in its folder with the refused name: the system's own dialog has
        // closed by the time it hands the name over, so it cannot simply stay open.
        Meldung(AOwner, TMeldungsArt::Fehler, SchreibgeschuetztText(Datei), TKnopf::Ok);
        Dialog.selectFile(Datei);
    }
}

std::optional<TSchriftWahl> TQtPlattform::SchriftDialog(QWidget *AOwner,
                                                        const TSchriftWahl &ASchrift) {
    TSchriftDialog Dialog(ASchrift, AOwner);
    if (Dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Dialog.Wahl();
}

bool TQtPlattform::ShellOeffnen(const QUrl &AAdresse) {
    // A file or another scheme could run a program or open a local document: never hand it on.
    static const QStringList Erlaubt = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("mailto")};
    return AAdresse.isValid() && Erlaubt.contains(AAdresse.scheme()) &&
           QDesktopServices::openUrl(AAdresse);
}

bool TQtPlattform::ProgrammStarten(const QString &AProgramm, const QStringList &AParameter) {
    return QProcess::startDetached(AProgramm, AParameter);
}
