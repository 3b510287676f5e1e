#pragma once
// Large address books for the benchmarks: German names with many repeats, umlauts and "ß",
// the same name spelt both ways (Müller, Mueller), empty fields and two-line notes. The same
// count and seed always give the same book.

#include "DatenC.h"

#include <QtGlobal>

TDaten ErzeugeBuch(int Anzahl, quint32 Seed);
