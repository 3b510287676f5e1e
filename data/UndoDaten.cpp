/*
 * Keeps a bounded list of undo snapshots, oldest first: Add appends one and then drops the oldest
 * beyond the limit.
 */
#include "DatenC.h"

TUndoDaten::TUndoDaten(const QString &AFilename, int AItemIndex, const TDaten &AMarkDaten,
                       const TDaten &ADaten, const TDaten &ASaveDaten) {
    Add(AFilename, AItemIndex, AMarkDaten, ADaten, ASaveDaten);
}

void TUndoDaten::Add(const QString &AFilename, int AItemIndex, const TDaten &AMarkDaten,
                     const TDaten &ADaten, const TDaten &ASaveDaten) {
    // The snapshot holds copies; the caller's lists may change afterwards.
    Liste.append(TUndoDatenRec{AFilename, AItemIndex, AMarkDaten, ADaten, ASaveDaten});
    SetMaxLen(FMaxLen);
}

void TUndoDaten::Delete(int ANr) {
    if (ANr >= 0 && ANr < Count())
        Liste.removeAt(ANr);
}

void TUndoDaten::Clear() {
    // Backwards, so that a removal moves no entry still to be visited.
    for (int i = Count() - 1; i >= 0; --i)
        Delete(i);
}

void TUndoDaten::SetMaxLen(int AMaxLen) {
    // A limit below 1 is ignored, so the newest snapshot survives.
    if (AMaxLen < 1)
        return;
    FMaxLen = AMaxLen;
    // Five snapshots with a limit of 3 lose the first two.
    if (Count() > FMaxLen)
        Liste.remove(0, Count() - FMaxLen);
}
