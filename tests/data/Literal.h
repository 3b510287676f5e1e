#pragma once
// Step-by-step transcriptions of the slow reference procedures for sorting, list identity and
// merging. They live only here, so that the fast library versions can be checked against them.

#include "DatenC.h"

namespace Literal {
bool Kleiner(const TDatenRec &A, const TDatenRec &B, TSortNr S); // A goes before B
void Sort(TDaten &ADaten, TSortNr SortNr, bool AufS);
bool Ident(const TDaten &Diese, const TDaten &ADaten);
void Import(TDaten &Diese, const TDaten &ADaten);
} // namespace Literal
