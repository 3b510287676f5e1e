// Sync of the open book with an address book on a CardDAV server: the account per book file,
// the password in the system's store, the progress a screen reader reads, and the sync itself as
// one undo step.

#include "CardDavSync.h"
#include "Einstellungsort.h"
#include "Haupt.h"
#include "Konto.h"
#include "Meldungen.h"
#include "PasswortSpeicher.h"
#include "Plattform.h"
#include "SyncFortschritt.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTreeView>

namespace {

// The link of a book file to its address book, kept in the settings under a key made from the
// file's path; the password is not among it.
struct TSyncVerknuepfung {
    // After VerknuepfungLaden the password in here is empty; callers fill it in from
    // PasswortSpeicher or FSyncPasswort.
    TDavKonto Konto;
    // Stays invalid when nothing is stored, which MenuDateiSynchronisierenClick takes as the sign
    // that no account has been set up.
    QUrl Adressbuch;
    QStringList Zertifikate;
};

// Hashing turns the path into a plain name without slashes, which QSettings would read as nested
// groups. The 64 hex digits of SHA-256 are cut to the first 32. The absolute path makes a relative
// and a full spelling of one file agree, but a moved or renamed book gets a new key and starts
// without a link. Changing the calculation detaches existing settings and state files.
QString BuchSchluessel(const QString &AFilename) {
    return QString::fromLatin1(
        QCryptographicHash::hash(QFileInfo(AFilename).absoluteFilePath().toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(32));
}

QString Gruppe(const QString &AFilename) {
    return QStringLiteral("Synchronisation/") + BuchSchluessel(AFilename);
}

// Without a settings store, or for a book not linked yet, the result is an empty link and no
// error; callers have to test Adressbuch.
TSyncVerknuepfung VerknuepfungLaden(const QString &AFilename) {
    TSyncVerknuepfung V;
    const std::unique_ptr<QSettings> Store = EinstellungenOeffnen();
    if (!Store)
        return V;
    Store->beginGroup(Gruppe(AFilename));
    V.Konto.Server = QUrl(Store->value(QStringLiteral("Server")).toString());
    V.Konto.Benutzer = Store->value(QStringLiteral("Benutzer")).toString();
    V.Adressbuch = QUrl(Store->value(QStringLiteral("Adressbuch")).toString());
    V.Zertifikate = Store->value(QStringLiteral("Zertifikate")).toStringList();
    return V;
}

// AV may carry the password, and it is deliberately not among the values written. Without a store
// nothing is saved and the caller is not told. Destroying Store at the end writes out pending
// changes.
void VerknuepfungSpeichern(const QString &AFilename, const TSyncVerknuepfung &AV) {
    const std::unique_ptr<QSettings> Store = EinstellungenOeffnen();
    if (!Store)
        return;
    Store->beginGroup(Gruppe(AFilename));
    Store->setValue(QStringLiteral("Server"), AV.Konto.Server.toString());
    Store->setValue(QStringLiteral("Benutzer"), AV.Konto.Benutzer);
    Store->setValue(QStringLiteral("Adressbuch"), AV.Adressbuch.toString());
    Store->setValue(QStringLiteral("Zertifikate"), AV.Zertifikate);
}

// Beside the settings file; where the settings live in the registry, in the program's data
// folder.
QString ZustandsDatei(const QString &AFilename) {
    // Without a store the program's data folder is used as well. Only the path is built here, with
    // the same key as the settings group, so both belong to the same book.
    const std::unique_ptr<QSettings> Store = EinstellungenOeffnen();
    const QString Ordner = Store && Store->format() == QSettings::IniFormat
                               ? QFileInfo(Store->fileName()).absolutePath()
                               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(Ordner).filePath(QStringLiteral("Synchronisation/") + BuchSchluessel(AFilename) +
                                 QStringLiteral(".json"));
}

// The name under which the password is stored. It holds user and server but not the book, so two
// books with the same account share one password. Reading and writing must both build it here.
QString PasswortKonto(const TDavKonto &AKonto) {
    return AKonto.Benutzer + QLatin1Char('@') + AKonto.Server.toString();
}

// The question about a certificate the system does not trust, with its fingerprint spelt out.
std::function<bool(const QSslCertificate &)> ZertifikatFrage(QWidget *AOwner,
                                                             const QString &AHost) {
    // The host is captured by value because the function object outlives this call; AOwner is only
    // a pointer and must live as long as the connection that asks. Any answer other than Ja
    // refuses the certificate.
    return [AOwner, AHost](const QSslCertificate &AZertifikat) {
        return Plattform().Meldung(
                   AOwner, TMeldungsArt::Bestaetigung,
                   QStringLiteral("Dem Zertifikat des Servers %1 vertraut das System nicht.\r\n"
                                  "Sein Fingerabdruck (SHA-256) lautet:\r\n%2\r\n"
                                  "Stimmt er mit dem überein, den Ihr Anbieter nennt? Soll das "
                                  "Zertifikat für diesen Server angenommen werden?")
                       .arg(AHost, FingerabdruckInWorten(AZertifikat)),
                   TKnopf::Ja | TKnopf::Nein) == TKnopf::Ja;
    };
}

// Whether the server loses the contacts that left the book since the last sync, named.
bool AuchAufServerLoeschen(QWidget *AOwner, const QStringList &ANamen) {
    // At most three names are spelt out, while the count in the text stays complete: five missing
    // entries give "A, B, C, …" after "5 Einträge sind". With exactly three there is no ellipsis.
    constexpr qsizetype GenannteNamen = 3;
    QString Namen = ANamen.mid(0, GenannteNamen).join(QStringLiteral(", "));
    if (ANamen.size() > GenannteNamen)
        Namen += QStringLiteral(", …");
    const QString Text =
        (ANamen.size() == 1 ? QStringLiteral("1 Eintrag ist")
                            : QLocale(QLocale::German).toString(ANamen.size()) +
                                  QStringLiteral(" Einträge sind")) +
        QStringLiteral(" seit dem letzten Abgleich aus dem Adressbuch verschwunden (%1). Auch auf "
                       "dem Server löschen?")
            .arg(Namen);
    return Plattform().Meldung(AOwner, TMeldungsArt::Warnung, Text, TKnopf::Ja | TKnopf::Nein) ==
           TKnopf::Ja;
}

const QString ErstSpeichern = QStringLiteral(
    "Bitte speichern Sie das Adressbuch zuerst: die Verbindung zum Server gilt für eine Datei.");

} // namespace

void TForm1::MenuDateiSyncKontoClick() {
    SyncKontoDialog();
}

// Returns true only after the dialog was accepted; MenuDateiSynchronisierenClick relies on this to
// decide whether to go on.
bool TForm1::SyncKontoDialog() {
    // The link is keyed by the file's path, so a book without a file name has nothing to attach it
    // to. A path that ends in a folder separator counts as unnamed too.
    if (QFileInfo(FFilename).fileName().isEmpty()) {
        Information(this, ErstSpeichern);
        return false;
    }
    TSyncVerknuepfung V = VerknuepfungLaden(FFilename);
    if (!V.Konto.Benutzer.isEmpty())
        V.Konto.Passwort = PasswortSpeicher().Lesen(PasswortKonto(V.Konto)).value_or(QString());
    // Declared after V, and so destroyed before it: the search function stored in the dialog
    // refers to V and to the dialog itself.
    TKontoForm Dialog(this);
    // The progress and questions of the search stand over the account dialog, which keeps the
    // focus between them.
    Dialog.Suchen = [&](const TDavKonto &AKonto) {
        TDavVerbindung Verbindung(AKonto);
        Verbindung.AngenommeneZertifikate = V.Zertifikate;
        Verbindung.ZertifikatFrage = ZertifikatFrage(&Dialog, AKonto.Server.host());
        // Declared after Verbindung, because its cancel function refers to the connection and must
        // not outlast it.
        TSyncFortschritt Fortschritt(&Dialog, [&Verbindung] { Verbindung.Abbrechen(); });
        Fortschritt.SchriftartZuweisen(GlobalFont, GlobalFontFarbe, GlobalHintergrundFarbe);
        Fortschritt.Melden(QStringLiteral("Adressbücher werden gesucht …"));
        const TAdressbuchSuche Ergebnis = AdressbuecherSuchen(Verbindung);
        // Keeps certificates accepted during this search for the next search in the same dialog.
        // They reach the settings only if the dialog is accepted.
        V.Zertifikate = Verbindung.AngenommeneZertifikate;
        return Ergebnis;
    };
    Dialog.Setzen(V.Konto, V.Adressbuch);
    Dialog.SchriftartZuweisen(GlobalFont, GlobalFontFarbe, GlobalHintergrundFarbe);
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    V.Konto = Dialog.Konto();
    V.Adressbuch = Dialog.Adressbuch();
    VerknuepfungSpeichern(FFilename, V);
    // FSyncPasswort is filled only when the store refuses the password; the sync falls back on it
    // when the store returns none.
    if (!PasswortSpeicher().Schreiben(PasswortKonto(V.Konto), V.Konto.Passwort))
        FSyncPasswort = V.Konto.Passwort; // kept for this run only
    return true;
}

void TForm1::MenuDateiSynchronisierenClick() {
    ListView1->setFocus();
    // Paired with SetActiveControl, which each way out of this method calls.
    MerkeActiveControl();
    if (QFileInfo(FFilename).fileName().isEmpty()) {
        Information(this, ErstSpeichern);
        SetActiveControl();
        return;
    }
    TSyncVerknuepfung V = VerknuepfungLaden(FFilename);
    // Empty optional means no password was found, which is different from a stored empty one: only
    // the former opens the account dialog.
    std::optional<QString> Passwort;
    if (V.Adressbuch.isValid())
        Passwort = PasswortSpeicher().Lesen(PasswortKonto(V.Konto));
    if (!Passwort && !FSyncPasswort.isEmpty())
        Passwort = FSyncPasswort;
    if (!V.Adressbuch.isValid() || !Passwort) {
        if (!SyncKontoDialog()) {
            SetActiveControl();
            return;
        }
        // The dialog works on its own copy and saves that, so the link has to be read again.
        // value_or then gives Passwort a value in any case, which the dereference below needs.
        V = VerknuepfungLaden(FFilename);
        Passwort = PasswortSpeicher().Lesen(PasswortKonto(V.Konto)).value_or(FSyncPasswort);
    }
    V.Konto.Passwort = *Passwort;
    SyncAusfuehren(V.Konto, V.Adressbuch);
    SetActiveControl();
}

void TForm1::SyncAusfuehren(const TDavKonto &AKonto, const QUrl &AAdressbuch) {
    TSyncVerknuepfung V = VerknuepfungLaden(FFilename);
    TDavVerbindung Verbindung(AKonto);
    Verbindung.AngenommeneZertifikate = V.Zertifikate;
    Verbindung.ZertifikatFrage = ZertifikatFrage(this, AKonto.Server.host());
    // Lives outside the block so that it survives the progress window, which is gone before the
    // messages below appear.
    TSyncErgebnis Ergebnis;
    {
        TSyncFortschritt Fortschritt(this, [&Verbindung] { Verbindung.Abbrechen(); });
        Fortschritt.SchriftartZuweisen(GlobalFont, GlobalFontFarbe, GlobalHintergrundFarbe);
        TCardDavSync Sync(Verbindung, AAdressbuch, ZustandsDatei(FFilename));
        Sync.Fortschritt = [&Fortschritt](const QString &AText) { Fortschritt.Melden(AText); };
        Sync.LoeschenBestaetigen = [this](const QStringList &ANamen) {
            return AuchAufServerLoeschen(this, ANamen);
        };
        Fortschritt.Melden(QStringLiteral("Die Synchronisation beginnt …"));
        Ergebnis = Sync.Synchronisieren(Daten);
    }
    // Comes before the error is looked at, so a certificate accepted in a failed run is not asked
    // about again.
    if (Verbindung.AngenommeneZertifikate != V.Zertifikate) {
        V.Zertifikate = Verbindung.AngenommeneZertifikate;
        VerknuepfungSpeichern(FFilename, V);
    }
    // Also applies when an error is reported: what the run did change is taken over. SetUndoDaten
    // must precede Assign, or the undo step would hold the new data. An unchanged book creates no
    // undo step.
    if (!Daten.Ident(Ergebnis.Buch)) {
        SetUndoDaten();
        Daten.Assign(Ergebnis.Buch);
        // Restores the chosen order before SetLvDaten shows the list.
        Daten.Sort(FSortNr, FSortAufS);
        SetLvDaten(-1);
    }
    if (Ergebnis.Fehler.isEmpty()) {
        Information(this, Ergebnis.Bilanz.Text());
    } else {
        Vorlesen(Ergebnis.Fehler);
        Fehler(this,
               QStringLiteral("Die Synchronisation ist nicht gelungen.\r\n") + Ergebnis.Fehler);
    }
}
