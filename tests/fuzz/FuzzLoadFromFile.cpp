// libFuzzer entry: any bytes as an address book file. Loading must not crash, hang or read out
// of bounds, and whatever it loads must be consistent (see TLadePruefung).

#include "LadePruefung.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Abbruch(const QString &AGrund) {
    std::fprintf(stderr, "FuzzLoadFromFile: %s\n", qPrintable(AGrund));
    std::abort();
}

// One folder, input file and checker for the whole process.
struct TUmgebung {
    QTemporaryDir Ordner;
    QString Eingabe = Ordner.filePath(QStringLiteral("eingabe.zwd"));
    TLadePruefung Pruefung{Ordner.filePath(QStringLiteral("kopie.zwd"))};

    TUmgebung() {
        if (!Ordner.isValid())
            Abbruch(QStringLiteral("no temporary folder"));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *AData, std::size_t ASize) {
    static TUmgebung Umgebung;
    QFile Datei(Umgebung.Eingabe);
    if (!Datei.open(QIODevice::WriteOnly) ||
        Datei.write(reinterpret_cast<const char *>(AData), qint64(ASize)) != qint64(ASize))
        Abbruch(QStringLiteral("cannot write ") + Umgebung.Eingabe);
    Datei.close();
    const TLadeBefund Befund = Umgebung.Pruefung.Pruefe(Umgebung.Eingabe);
    if (!Befund.Verstoss.isEmpty())
        Abbruch(Befund.Verstoss);
    return 0;
}
