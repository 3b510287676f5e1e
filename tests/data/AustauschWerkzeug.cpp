// The vCard export and the import of the program for a test in another language: entries travel
// as JSON, an array of entries of nine texts each in record order.
//   austausch_werkzeug export EINTRAEGE.json ZIEL.vcf
//   austausch_werkzeug import QUELLE.vcf EINTRAEGE.json

#include "FremdImport.h"
#include "VCard.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace {

bool Schreibe(const QString &APfad, const QByteArray &AInhalt) {
    QFile Datei(APfad);
    return Datei.open(QIODevice::WriteOnly) && Datei.write(AInhalt) == AInhalt.size();
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication App(argc, argv);
    const QStringList A = App.arguments();
    if (A.size() != 4) {
        std::fputs("Aufruf: austausch_werkzeug export|import QUELLE ZIEL\n", stderr);
        return 2;
    }
    if (A[1] == QLatin1String("export")) {
        QFile Quelle(A[2]);
        if (!Quelle.open(QIODevice::ReadOnly))
            return 1;
        TDaten Daten;
        for (const QJsonValue &Eintrag : QJsonDocument::fromJson(Quelle.readAll()).array()) {
            TDatenRec R;
            const auto Texte = Felder(R);
            for (std::size_t i = 0; i < FeldAnzahl; ++i)
                *Texte[i] = Eintrag.toArray().at(qsizetype(i)).toString();
            Daten.Add(R);
        }
        return Schreibe(A[3], SchreibeVCard(Daten)) ? 0 : 1;
    }
    const TImportErgebnis E = ImportiereFremd(A[2], ImportArt(A[2]));
    if (!E.Fehler.isEmpty()) {
        std::fputs(qPrintable(E.Fehler + QLatin1Char('\n')), stderr);
        return 1;
    }
    QJsonArray Eintraege;
    for (const TDatenRec &R : E.Daten.Liste) {
        QJsonArray Texte;
        for (const QString *Feld : Felder(R))
            Texte.append(*Feld);
        Eintraege.append(Texte);
    }
    return Schreibe(A[3], QJsonDocument(Eintraege).toJson()) ? 0 : 1;
}
