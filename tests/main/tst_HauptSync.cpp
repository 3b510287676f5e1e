// The sync command of the main window against Radicale: the account dialog filled as a user
// would, the address book found, both sides brought together as one undo step, and the summary.

#include "DavTestServer.h"
#include "Einstellungsort.h"
#include "HauptFixture.h"
#include "Konto.h"
#include "PasswortSpeicher.h"
#include "TestRegister.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace {

// The system's password store for the test: in memory.
class TTestSpeicher : public TPasswortSpeicher {
public:
    QHash<QString, QString> Passwoerter;
    std::optional<QString> Lesen(const QString &AKonto) override {
        return Passwoerter.contains(AKonto) ? std::optional(Passwoerter.value(AKonto))
                                            : std::nullopt;
    }
    bool Schreiben(const QString &AKonto, const QString &APasswort) override {
        Passwoerter.insert(AKonto, APasswort);
        return true;
    }
};

} // namespace

class THauptSyncTest : public THauptTestBasis {
    Q_OBJECT

    std::unique_ptr<TDavTestServer> Server;
    TTestSpeicher *Speicher = nullptr;
    std::unique_ptr<TPasswortSpeicher> AlterSpeicher;
    QString ServerFehler;

private slots:
    // Without a server each test skips in init(), not here: see AlleTestsAusfuehren.
    void initTestCase() {
        THauptTestBasis::initTestCase();
        Server = std::make_unique<TDavTestServer>(TDavServerSorte::Radicale);
        ServerFehler = Server->Starten();
        auto Neu = std::make_unique<TTestSpeicher>();
        Speicher = Neu.get();
        AlterSpeicher = SetPasswortSpeicher(std::move(Neu));
    }
    void cleanupTestCase() {
        if (AlterSpeicher)
            SetPasswortSpeicher(std::move(AlterSpeicher));
        Server.reset();
        THauptTestBasis::cleanupTestCase();
    }
    void init() {
        if (!ServerFehler.isEmpty())
            QSKIP(qPrintable(ServerFehler));
        THauptTestBasis::init();
        Speicher->Passwoerter.clear();
    }
    void cleanup() { THauptTestBasis::cleanup(); }

    // The account dialog in the program font; Esc cancels and nothing is kept.
    void kontoAbbrechen() {
        Oeffnen(BuchDatei(QStringLiteral("esc.zwd"), 1));
        bool Gesehen = false;
        QTimer::singleShot(0, this, [&] {
            QVERIFY(QTest::qWaitFor([] {
                return qobject_cast<TKontoForm *>(QApplication::activeModalWidget()) != nullptr;
            }));
            auto *Dialog = qobject_cast<TKontoForm *>(QApplication::activeModalWidget());
            // A failed check leaves the lambda early: the dialog must close all the same.
            const auto Schliessen = qScopeGuard([Dialog] {
                if (Dialog->isVisible())
                    Dialog->reject();
            });
            QCOMPARE(Dialog->ServerEdit->font().family(), F->GlobalFont.family());
            QCOMPARE(Dialog->ServerEdit->font().pointSize(), F->GlobalFont.pointSize());
            Dialog->ServerEdit->setText(QStringLiteral("posteo.de"));
            Gesehen = true;
            QTest::keyClick(Dialog, Qt::Key_Escape);
        });
        F->MenuDateiSyncKonto->trigger();
        QVERIFY(Gesehen);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!EinstellungenOeffnen()->childGroups().contains(QStringLiteral("Synchronisation")));
        QVERIFY(Speicher->Passwoerter.isEmpty());
    }

    void synchronisieren() {
        const QUrl Adressbuch = Server->NeuesAdressbuch(QStringLiteral("fenster"));
        QVERIFY(Adressbuch.isValid());
        TFremdGeraet Geraet(Server->Konto(), Adressbuch);
        QVERIFY(Geraet.Schreiben(QStringLiteral("s.vcf"),
                                 FremdeKarte(QStringLiteral("Sina"), QStringLiteral("Server"),
                                             QStringLiteral("030 1"))));
        Oeffnen(BuchDatei(QStringLiteral("sync.zwd"), 2));
        QCOMPARE(F->Daten.Count(), 2);

        // The account dialog, as a user fills it: labels name their fields, the search finds
        // the address book, OK takes it.
        bool Gefuellt = false;
        QTimer::singleShot(0, this, [&] {
            QVERIFY(QTest::qWaitFor([] {
                return qobject_cast<TKontoForm *>(QApplication::activeModalWidget()) != nullptr;
            }));
            auto *Dialog = qobject_cast<TKontoForm *>(QApplication::activeModalWidget());
            // A failed check leaves the lambda early: the dialog must close all the same.
            const auto Schliessen = qScopeGuard([Dialog] {
                if (Dialog->isVisible())
                    Dialog->reject();
            });
            for (QLabel *Label : {Dialog->ServerLabel, Dialog->BenutzerLabel, Dialog->PasswortLabel,
                                  Dialog->AdressbuchLabel})
                QVERIFY2(Label->buddy(), qPrintable(Label->text()));
            QVERIFY(!Dialog->OkKnopf->isEnabled());
            Dialog->ServerEdit->setText(Server->Basis().toString());
            Dialog->BenutzerEdit->setText(TDavTestServer::Benutzer);
            Dialog->PasswortEdit->setText(TDavTestServer::Passwort);
            Dialog->SuchenKnopf->click();
            const int Nr = Dialog->AdressbuchAuswahl->findData(Adressbuch);
            QVERIFY2(Nr >= 0, qPrintable(Dialog->AdressbuchAuswahl->currentText()));
            Dialog->AdressbuchAuswahl->setCurrentIndex(Nr);
            QVERIFY(Dialog->OkKnopf->isEnabled());
            Gefuellt = true;
            Dialog->OkKnopf->click();
        });
        Taste(QKeySequence(QStringLiteral("F5")));
        QVERIFY(Gefuellt);
        QCOMPARE(F->Daten.Count(), 3);
        QVERIFY2(P->Texte().constLast().contains(
                     QStringLiteral("Ins Buch übernommen: 1 neu, 0 geändert, 0 gelöscht.")),
                 qPrintable(P->Texte().join(u'|')));
        QVERIFY(P->Texte().constLast().contains(
            QStringLiteral("Auf den Server übertragen: 2 neu, 0 geändert, 0 gelöscht.")));
        QCOMPARE(Geraet.Karten().size(), 3);
        QCOMPARE(Speicher->Passwoerter.values(), QStringList{TDavTestServer::Passwort});
        // The password went to the store only.
        QFile Einstellungen(EinstellungenOeffnen()->fileName());
        QVERIFY(Einstellungen.open(QIODevice::ReadOnly));
        const QByteArray Inhalt = Einstellungen.readAll();
        QVERIFY(Inhalt.contains(TDavTestServer::Benutzer.toUtf8()));
        QVERIFY(!Inhalt.contains(TDavTestServer::Passwort.toUtf8()));

        // One step back takes the server's contact out of the book again. The book cannot tell
        // that from a deletion, so the next sync asks; "Nein" keeps the card and brings the
        // contact back.
        P->Antworten << TKnopf::Ja;
        F->MenuAktZurueckClick();
        QCOMPARE(F->Daten.Count(), 2);
        P->Antworten << TKnopf::Nein;
        Taste(QKeySequence(QStringLiteral("F5")));
        const TSkriptPlattform::TGefragt Frage = P->Meldungen.at(P->Meldungen.size() - 2);
        QCOMPARE(Frage.Art, TMeldungsArt::Warnung);
        QCOMPARE(Frage.Knoepfe, TKnopf::Ja | TKnopf::Nein);
        QCOMPARE(Frage.Text, QStringLiteral("1 Eintrag ist seit dem letzten Abgleich aus dem "
                                            "Adressbuch verschwunden (Sina Server). Auch auf "
                                            "dem Server löschen?"));
        QVERIFY2(P->Texte().constLast().contains(
                     QStringLiteral("Auf den Server übertragen: 0 neu, 0 geändert, 0 gelöscht.")),
                 qPrintable(P->Texte().join(u'|')));
        QCOMPARE(Geraet.Karten().size(), 3);
        QCOMPARE(F->Daten.Count(), 3);
    }
};

ZW_TEST(THauptSyncTest);
#include "tst_HauptSync.moc"
