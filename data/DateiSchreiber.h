#pragma once
// Writes every file the program saves. A save reported as done is complete: the bytes go to the
// file unbuffered, so a full disk shows at the write that meets it, every write and the final
// close are checked, and the new content replaces the old file only once all of it is written.
// Where the folder lets nobody create a file but the file itself may be written, the file is
// written in place instead; then a failed save leaves it incomplete, as any in-place write would.

#include <QByteArray>
#include <QSaveFile>
#include <QString>

class TDateiSchreiber {
public:
    explicit TDateiSchreiber(const QString &AFilename);
    ~TDateiSchreiber();
    TDateiSchreiber(const TDateiSchreiber &) = delete;
    TDateiSchreiber &operator=(const TDateiSchreiber &) = delete;

    // Appends ABytes; false once this or an earlier write has failed.
    bool Schreibe(const QByteArray &ABytes);
    // Ends the save: true when the file could be opened, every write succeeded and the file was
    // closed and put in place. A failed save never replaces the old file.
    bool Abschliessen();

private:
    QSaveFile FDatei;
    bool FOkS = false;
};

// Replaces the file AFilename with AInhalt as TDateiSchreiber does; true when it was written
// completely.
bool SchreibeDatei(const QString &AFilename, const QByteArray &AInhalt);
