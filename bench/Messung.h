#pragma once
// Measuring for the benchmarks: timing with medians, and the Markdown table they print.

#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

// Ends the benchmark with a message when a result is wrong: a fast wrong answer measures nothing.
void Pruefe(bool AOk, const char *AWas);
// 1000000 as "1 000 000".
QString Tausender(qint64 AZahl);

// Wall-clock time, and the CPU time of this thread: on a machine shared with other work the
// first includes the waits for a core, the second does not.
struct TZeit {
    double WandMs = 0;
    double CpuMs = 0;
};

TZeit Stoppe(const std::function<void()> &AArbeit);
// Every run prepares its own input untimed and returns the time of the timed part.
TZeit MedianZeit(int ALaeufe, const std::function<TZeit()> &ALauf);
QString Zelle(const TZeit &AZeit);
// How many times AZeit takes ABezug, wall-clock time, in brackets CPU time.
QString Verhaeltnis(const TZeit &AZeit, const TZeit &ABezug);

// Rows in the order they were first filled, columns by book size.
class TTabelle {
public:
    void Eintragen(const QString &AZeile, int AAnzahl, const QString &AWert) {
        if (std::find(Zeilen.begin(), Zeilen.end(), AZeile) == Zeilen.end())
            Zeilen.push_back(AZeile);
        Zellen[{AZeile, AAnzahl}] = AWert;
    }

    void Ausgeben(std::vector<int> AGroessen) const {
        std::sort(AGroessen.begin(), AGroessen.end());
        AGroessen.erase(std::unique(AGroessen.begin(), AGroessen.end()), AGroessen.end());
        QString Kopf = QStringLiteral("| Entries |");
        QString Linie = QStringLiteral("|---|");
        for (int Anzahl : AGroessen) {
            Kopf += u' ' + Tausender(Anzahl) + QStringLiteral(" |");
            Linie += QStringLiteral("---:|");
        }
        QString Text = QStringLiteral("Median wall-clock time per operation, in brackets the CPU "
                                      "time of the same runs.\n\n") +
                       Kopf + u'\n' + Linie + u'\n';
        for (const QString &Zeile : Zeilen) {
            Text += QStringLiteral("| ") + Zeile + QStringLiteral(" |");
            for (int Anzahl : AGroessen) {
                const auto It = Zellen.find({Zeile, Anzahl});
                Text += u' ' + (It != Zellen.end() ? It->second : QStringLiteral("–")) +
                        QStringLiteral(" |");
            }
            Text += u'\n';
        }
        std::fputs(Text.toUtf8().constData(), stdout);
    }

private:
    std::vector<QString> Zeilen;
    std::map<std::pair<QString, int>, QString> Zellen;
};
