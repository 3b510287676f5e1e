#include "BlockListe.h"
#include "TestRegister.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using TModell = QList<TDatenRec>;

TDatenRec Eintrag(int ANr) {
    TDatenRec R;
    R.Vorname = QString::number(ANr);
    R.Infos = QStringLiteral("Notiz %1").arg(ANr);
    return R;
}

bool WieModell(const TListe &AListe, const TModell &AModell) {
    return std::equal(AListe.cbegin(), AListe.cend(), AModell.cbegin(), AModell.cend());
}

// Ascending ranges [first, second] that do not overlap, within a list of AAnzahl entries.
std::vector<std::pair<int, int>> ZufallsBereiche(QRandomGenerator &Zufall, int AAnzahl) {
    std::vector<std::pair<int, int>> Bereiche;
    for (int Von = int(Zufall.bounded(3)); Von < AAnzahl; Von += 2 + int(Zufall.bounded(6))) {
        const int Bis = std::min(AAnzahl - 1, Von + int(Zufall.bounded(4)));
        Bereiche.push_back({Von, Bis});
        Von = Bis;
    }
    return Bereiche;
}

// One change of every kind the program makes, to the list and its model alike.
void Aendern(QRandomGenerator &Zufall, TListe &L, TModell &M, int &ANeu, bool AWachsen) {
    const int N = int(M.size());
    const auto Stelle = [&](int AAnzahl) { return int(Zufall.bounded(AAnzahl)); };
    const int Art = N == 0 ? 0 : int(Zufall.bounded(AWachsen ? 9 : 14));
    switch (Art) {
    case 0:
        for (int i = Stelle(40); i >= 0; --i) {
            L.append(Eintrag(++ANeu));
            M.append(Eintrag(ANeu));
        }
        break;
    case 1:
        L.append(Eintrag(++ANeu));
        M.append(Eintrag(ANeu));
        break;
    case 2: {
        const int Nr = Stelle(N + 1);
        L.insert(Nr, Eintrag(++ANeu));
        M.insert(Nr, Eintrag(ANeu));
        break;
    }
    case 3: {
        const int Nr = Stelle(N);
        L[Nr] = M[Nr] = Eintrag(++ANeu);
        break;
    }
    case 4: {
        const int Nr = Stelle(N);
        L[Nr].Ort = M[Nr].Ort = QStringLiteral("Ort %1").arg(++ANeu);
        break;
    }
    case 5: {
        const int A = Stelle(N), B = Stelle(N);
        L.swapItemsAt(A, B);
        M.swapItemsAt(A, B);
        break;
    }
    case 6: {
        const int A = Stelle(N), B = Stelle(N);
        L.move(A, B);
        M.move(A, B);
        break;
    }
    case 7: {
        std::vector<int> Reihenfolge(std::size_t(N), 0);
        std::iota(Reihenfolge.begin(), Reihenfolge.end(), 0);
        for (int i = N - 1; i > 0; --i)
            std::swap(Reihenfolge[std::size_t(i)], Reihenfolge[std::size_t(Stelle(i + 1))]);
        L.Umordnen(Reihenfolge);
        TModell Neu;
        for (int i : Reihenfolge)
            Neu.append(M[i]);
        M = Neu;
        break;
    }
    case 8: {
        const int Nr = Stelle(N);
        L.append(L.at(Nr)); // an entry of the list itself, whose block may be copied meanwhile
        M.append(TDatenRec(M.at(Nr)));
        break;
    }
    case 9: {
        const int Nr = Stelle(N), Anzahl = std::min(N - Nr, 1 + Stelle(3));
        L = L.sliced(Nr, Anzahl);
        M = M.sliced(Nr, Anzahl);
        break;
    }
    case 10:
    case 11: {
        const int Nr = Stelle(N), Anzahl = std::min(N - Nr, 1 + Stelle(40));
        L.remove(Nr, Anzahl);
        M.remove(Nr, Anzahl);
        break;
    }
    case 12: {
        const int Nr = Stelle(N);
        L.removeAt(Nr);
        M.removeAt(Nr);
        break;
    }
    default: {
        const auto Bereiche = ZufallsBereiche(Zufall, N);
        L.EntferneBereiche(Bereiche);
        for (auto It = Bereiche.rbegin(); It != Bereiche.rend(); ++It)
            M.remove(It->first, It->second - It->first + 1);
        break;
    }
    }
}

} // namespace

class TBlockListeTest : public QObject {
    Q_OBJECT
private slots:
    // Copies taken at random moments, each changed in every way afterwards, grown past several
    // blocks and shrunk until the list moves into new blocks: each stays what its own changes
    // made of it.
    void KopienBleibenUnabhaengig() {
        QRandomGenerator Zufall(4711);
        std::vector<std::pair<TListe, TModell>> Kopien(1);
        int Neu = 0;
        for (int Schritt = 0; Schritt < 6000; ++Schritt) {
            const bool Wachsen = (Schritt / 700) % 2 == 0;
            auto &[L, M] = Kopien[std::size_t(Zufall.bounded(int(Kopien.size())))];
            Aendern(Zufall, L, M, Neu, Wachsen);
            QVERIFY2(WieModell(L, M), qPrintable(QString("step %1").arg(Schritt)));
            if (Zufall.bounded(25) == 0) {
                Kopien.push_back(Kopien[std::size_t(Zufall.bounded(int(Kopien.size())))]);
                if (Kopien.size() > 6)
                    Kopien.erase(Kopien.begin());
            }
            if (Schritt % 20 == 0)
                for (const auto &[KL, KM] : Kopien)
                    QVERIFY2(WieModell(KL, KM), qPrintable(QString("step %1").arg(Schritt)));
        }
    }

    // What copies share: a copy changed in one entry, or put in another order, still holds the
    // entries far from the changed one where the original does; a whole copy is recognised
    // without reading.
    void KopienTeilenDieEintraege() {
        TListe A;
        for (int i = 0; i < 300; ++i)
            A.append(Eintrag(i));
        TListe B = A;
        QVERIFY(B.TeiltAlles(A));
        B[150].Ort = QStringLiteral("anders");
        QVERIFY(!B.TeiltAlles(A));
        QCOMPARE(A.at(150).Ort, QString());
        for (int i : {0, 50, 250, 299})
            QCOMPARE(&B.at(i), &A.at(i));
        QVERIFY(&B.at(150) != &A.at(150));

        std::vector<int> Umgekehrt(300);
        std::iota(Umgekehrt.rbegin(), Umgekehrt.rend(), 0);
        TListe C = A;
        C.Umordnen(Umgekehrt);
        QCOMPARE(&C.at(0), &A.at(299));
        QCOMPARE(A.at(0).Vorname, QString("0"));

        TListe D = A;
        D.detach();
        QVERIFY(D == A && !D.TeiltAlles(A) && &D.at(0) != &A.at(0));
    }
};

ZW_TEST(TBlockListeTest);

#include "tst_BlockListe.moc"
