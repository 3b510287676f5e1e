/*
 * Times work by the wall clock and by the CPU clock of the calling thread, and turns the figures
 * into text for the tables. Stoppe takes one pair of times, MedianZeit repeats a run and reduces
 * the pairs, and Zelle and Verhaeltnis format them. Work on other threads shows in the wall-clock
 * time alone.
 */
#include "Messung.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double CpuMs() {
    timespec Zeit{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Zeit);
    return double(Zeit.tv_sec) * 1e3 + double(Zeit.tv_nsec) / 1e6;
}

// Takes a copy because sorting reorders it. At least one value is required; 4, 1, 3, 2 give (2 +
// 3) / 2 = 2.5.
double Median(std::vector<double> AWerte) {
    std::sort(AWerte.begin(), AWerte.end());
    const std::size_t Mitte = AWerte.size() / 2;
    return AWerte.size() % 2 ? AWerte[Mitte] : (AWerte[Mitte - 1] + AWerte[Mitte]) / 2;
}

QString Ms(double AMs) {
    return QString::number(AMs, 'f', AMs < 10 ? 2 : 1);
}

} // namespace

void Pruefe(bool AOk, const char *AWas) {
    if (AOk)
        return;
    std::fprintf(stderr, "failed: %s\n", AWas);
    std::exit(1);
}

QString Tausender(qint64 AZahl) {
    QString Text = QString::number(AZahl);
    // Works from the right, so an insertion does not shift the places still to come: 1000000 gets
    // blanks at 4 and then at 1. Stopping above 0 keeps "100" free of a leading blank.
    for (qsizetype i = Text.size() - 3; i > 0; i -= 3)
        Text.insert(i, u' ');
    return Text;
}

TZeit Stoppe(const std::function<void()> &AArbeit) {
    const double Cpu = CpuMs();
    QElapsedTimer Uhr;
    Uhr.start();
    AArbeit();
    // Braces evaluate from left to right, so the wall clock is read before the CPU clock.
    return {double(Uhr.nsecsElapsed()) / 1e6, CpuMs() - Cpu};
}

TZeit MedianZeit(int ALaeufe, const std::function<TZeit()> &ALauf) {
    std::vector<double> Wand, Cpu;
    for (int i = 0; i < ALaeufe; ++i) {
        const TZeit Zeit = ALauf();
        Wand.push_back(Zeit.WandMs);
        Cpu.push_back(Zeit.CpuMs);
    }
    // The two medians are taken separately and may stem from different runs.
    return {Median(Wand), Median(Cpu)};
}

QString Zelle(const TZeit &AZeit) {
    return QStringLiteral("%1 ms (%2)").arg(Ms(AZeit.WandMs), Ms(AZeit.CpuMs));
}

QString Verhaeltnis(const TZeit &AZeit, const TZeit &ABezug) {
    const auto Faktor = [](double A, double B) {
        return B > 0 ? QStringLiteral("× %1").arg(A / B, 0, 'f', 1) : QStringLiteral("–");
    };
    return QStringLiteral("%1 (%2)").arg(Faktor(AZeit.WandMs, ABezug.WandMs),
                                         Faktor(AZeit.CpuMs, ABezug.CpuMs));
}
