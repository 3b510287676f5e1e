/*
 * Computes the contrast from gamma-decoded colour channels and bases each choice between colours
 * on that one ratio.
 */
#include "Kontrast.h"

#include <algorithm>
#include <cmath>

namespace {

// How bright a colour looks: its relative luminance, from 0 for black to 1 for white.
double Helligkeit(const QColor &AFarbe) {
    // Undoes the sRGB gamma, since the weights below apply to linear light.
    const auto Linear = [](double AWert) {
        return AWert <= 0.04045 ? AWert / 12.92 : std::pow((AWert + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(AFarbe.redF()) + 0.7152 * Linear(AFarbe.greenF()) +
           0.0722 * Linear(AFarbe.blueF());
}

} // namespace

double Kontrast(const QColor &AFarbe1, const QColor &AFarbe2) {
    const double L1 = Helligkeit(AFarbe1);
    const double L2 = Helligkeit(AFarbe2);
    // The 0.05 keeps the divisor above zero for black; white against black gives 1.05 / 0.05 = 21.
    return (std::max(L1, L2) + 0.05) / (std::min(L1, L2) + 0.05);
}

QColor SchwarzOderWeiss(const QColor &AHintergrund) {
    const QColor Schwarz(Qt::black);
    const QColor Weiss(Qt::white);
    // On a tie black wins.
    return Kontrast(Weiss, AHintergrund) > Kontrast(Schwarz, AHintergrund) ? Weiss : Schwarz;
}

QColor DeutlicheHervorhebung(const QColor &AWunsch, const QColor &AHintergrund) {
    // A ratio of exactly 3.0 still keeps AWunsch.
    return Kontrast(AWunsch, AHintergrund) >= 3.0 ? AWunsch : SchwarzOderWeiss(AHintergrund);
}
