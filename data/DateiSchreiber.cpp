#include "DateiSchreiber.h"

TDateiSchreiber::TDateiSchreiber(const QString &AFilename) : Datei(AFilename) {
    Datei.setDirectWriteFallback(true);
    // Buffered, the last block would reach the disk only inside commit(), which does not report
    // a failure of that write.
    Ok = Datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TDateiSchreiber::~TDateiSchreiber() {
    // Left open, QSaveFile would delete a file written in place.
    if (Datei.isOpen()) {
        Datei.cancelWriting();
        Datei.commit();
    }
}

bool TDateiSchreiber::Schreibe(const QByteArray &ABytes) {
    if (Ok)
        Ok = Datei.write(ABytes) == ABytes.size();
    return Ok;
}

bool TDateiSchreiber::Abschliessen() {
    if (!Datei.isOpen())
        return false;
    if (!Ok)
        Datei.cancelWriting();
    // commit() also closes a file written in place; its close error shows only in error().
    const bool Fertig = Datei.commit() && Datei.error() == QFileDevice::NoError;
    return Ok && Fertig;
}

bool SchreibeDatei(const QString &AFilename, const QByteArray &AInhalt) {
    TDateiSchreiber Schreiber(AFilename);
    Schreiber.Schreibe(AInhalt);
    return Schreiber.Abschliessen();
}
