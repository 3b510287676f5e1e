// Saving the details text in the file type chosen in the save dialog.

#include "ReAnsicht.h"
#include "SpeichereText.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace {
// The file types in the order of the save dialog's filter.
TTextFormat FormatZuTyp(int AFilterIndex) {
    // The index counts from 1, in step with the filter set in the constructor: 1 is RTF, 2 the
    // plain text file, 3 the Unicode one. Any other value also gives Unicode. A change to the
    // filter's order must be made here too.
    switch (AFilterIndex) {
    case 1:
        return tfRtf;
    case 2:
        return tfAnsi;
    default:
        return tfUnicode;
    }
}
} // namespace

void TReAnsichtForm::PuSpeichernClick() {
    // Remembered before the file dialog takes the focus; SetActiveControl hands it back, after a
    // cancel as well.
    MerkActiveControl = focusWidget();
    if (const auto Wahl = Plattform().DateiDialog(this, SpeichernDialog)) {
        SpeichernDialog.FileName = Wahl->FileName;
        SpeichernDialog.FilterIndex = Wahl->FilterIndex;
        DetailsText->setFocus();
        const TTextFormat Format = FormatZuTyp(Wahl->FilterIndex);
        // Stays empty for the two plain text types, which carry no font or colour.
        std::optional<TRtfSchrift> Schrift;
        if (Format == tfRtf)
            Schrift =
                TRtfSchrift{DetailsText->font(), DetailsText->palette().color(QPalette::Text)};
        if (!SpeichereText(Wahl->FileName, Volltext(), Format, Schrift))
            DateiFehler(Wahl->FileName);
    }
    SetActiveControl();
}

void TReAnsichtForm::DateiFehler(const QString &AFileName) {
    Plattform().Meldung(this, TMeldungsArt::Fehler,
                        QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden!")
                            .arg(QDir::toNativeSeparators(QFileInfo(AFileName).absoluteFilePath())),
                        TKnopf::Ok);
}
