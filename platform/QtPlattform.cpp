#include "QtPlattform.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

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

} // namespace

TKnopf TQtPlattform::Meldung(QWidget *AOwner, TMeldungsArt AArt, const QString &AText,
                             TKnoepfe AKnoepfe) {
    QMessageBox Box(AOwner);
    switch (AArt) {
    case TMeldungsArt::Fehler:
        Box.setIcon(QMessageBox::Critical);
        Box.setWindowTitle(QStringLiteral("Fehler"));
        break;
    case TMeldungsArt::Bestaetigung:
        Box.setIcon(QMessageBox::Question);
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
    Box.exec();
    for (const auto &[Knopf, Wert] : Knoepfe)
        if (Box.clickedButton() == Knopf)
            return Wert;
    return AKnoepfe.testFlag(TKnopf::Abbrechen) ? TKnopf::Abbrechen : TKnopf::Keiner;
}

QStringList QtFilter(const QString &AFilter) {
    const QStringList Teile = AFilter.split(QLatin1Char('|'));
    QStringList Filter;
    for (qsizetype i = 0; i + 1 < Teile.size(); i += 2) {
        QString Muster = Teile[i + 1];
        Muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        Filter << Teile[i] + QStringLiteral(" (") + Muster + QLatin1Char(')');
    }
    return Filter;
}

QString MitDefaultExt(const QString &AFileName, const QString &ADefaultExt) {
    if (AFileName.isEmpty() || ADefaultExt.isEmpty() || !QFileInfo(AFileName).suffix().isEmpty())
        return AFileName;
    return AFileName + QLatin1Char('.') + ADefaultExt;
}

std::optional<TDateiWahl> TQtPlattform::DateiDialog(QWidget *AOwner, const TDateiDialog &ADialog) {
    QFileDialog Dialog(AOwner, ADialog.Titel, ADialog.InitialDir);
    const QStringList Filter = QtFilter(ADialog.Filter);
    Dialog.setNameFilters(Filter);
    if (ADialog.FilterIndex >= 1 && ADialog.FilterIndex <= Filter.size())
        Dialog.selectNameFilter(Filter[ADialog.FilterIndex - 1]);
    Dialog.setDefaultSuffix(ADialog.DefaultExt);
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
        const QString Datei = MitDefaultExt(Dialog.selectedFiles().first(), ADialog.DefaultExt);
        if (!ADialog.SchreibschutzAblehnen || !IstSchreibgeschuetzt(Datei))
            return TDateiWahl{Datei, int(Filter.indexOf(Dialog.selectedNameFilter())) + 1};
        // The dialog comes back in its folder with the refused name: the system's own dialog has
        // closed by the time it hands the name over, so it cannot simply stay open.
        Meldung(AOwner, TMeldungsArt::Fehler, SchreibgeschuetztText(Datei), TKnopf::Ok);
        Dialog.selectFile(Datei);
    }
}

std::optional<QFont> TQtPlattform::SchriftDialog(QWidget *AOwner, const QFont &AFont) {
    bool Ok = false;
    const QFont Font = QFontDialog::getFont(&Ok, AFont, AOwner);
    return Ok ? std::optional<QFont>(Font) : std::nullopt;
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
