#include "DateiSchreiber.h"

TDateiSchreiber::TDateiSchreiber(const QString &AFilename) : FDatei(AFilename) {
    FDatei.setDirectWriteFallback(true);
    // Buffered, the last block would reach the disk only inside commit(), which does not report
    // a failure of that write.
    FOkS = FDatei.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TDateiSchreiber::~TDateiSchreiber() {
    // Left open, QSaveFile would delete a file written in place.
    if (FDatei.isOpen()) {
        FDatei.cancelWriting();
        FDatei.commit();
    }
}

bool TDateiSchreiber::Schreibe(const QByteArray &ABytes) {
    if (FOkS)
        FOkS = FDatei.write(ABytes) == ABytes.size();
    return FOkS;
}

bool TDateiSchreiber::Abschliessen() {
    if (!FDatei.isOpen())
        return false;
    if (!FOkS)
        FDatei.cancelWriting();
    // commit() also closes a file written in place; its close error shows only in error().
    const bool Fertig = FDatei.commit() && FDatei.error() == QFileDevice::NoError;
    return FOkS && Fertig;
}

bool SchreibeDatei(const QString &AFilename, const QByteArray &AInhalt) {
    TDateiSchreiber Schreiber(AFilename);
    Schreiber.Schreibe(AInhalt);
    return Schreiber.Abschliessen();
}
