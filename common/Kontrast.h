#pragma once
// How well one colour stands out from another, measured as the contrast ratio of their relative
// luminances: from 1 (the same brightness) to 21 (black against white).

#include <QColor>

double Kontrast(const QColor &AFarbe1, const QColor &AFarbe2);

// Of black and white, the one that stands out more from AHintergrund.
QColor SchwarzOderWeiss(const QColor &AHintergrund);

// A highlight (selection, focus) must stand out from the background at least 3 to 1: AWunsch
// where it does, else black or white, whichever stands out more.
QColor DeutlicheHervorhebung(const QColor &AWunsch, const QColor &AHintergrund);
