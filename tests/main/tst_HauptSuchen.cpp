#include "HauptFixture.h"
#include "Suche.h"
#include "Suchen.h"
#include "TestRegister.h"

#include <QAction>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QTreeView>

namespace {

// Runs AAusloeser; when the search dialog shows, fills in the text and closes it with OK (or
// cancels it). The answering timer belongs to the dialog and goes with this call.
void Suchdialog(TSuchenForm &ADialog, const QString &AText, bool AOkS,
                const std::function<void()> &AAusloeser) {
    auto *Antwort = new QTimer(&ADialog);
    Antwort->setInterval(5);
    QObject::connect(Antwort, &QTimer::timeout, &ADialog, [&] {
        if (!ADialog.isVisible())
            return;
        ADialog.SuchtextEdit->setText(AText);
        AOkS ? ADialog.accept() : ADialog.reject();
    });
    Antwort->start();
    AAusloeser();
    delete Antwort;
}

} // namespace

class THauptSuchenTest : public THauptTestBasis {
    Q_OBJECT

    // A book of "Anna Berg", "Bert MÜLLER", "Carl Müller" (notes "Ahorn"), "Dora Berg".
    void Beispielbuch() {
        TDaten D;
        D.Add(Eintrag("Anna"));
        D.Add(Eintrag("Bert", "MÜLLER"));
        TDatenRec C = Eintrag("Carl", "Müller");
        C.Infos = "Zeile\r\nAhorn";
        D.Add(C);
        D.Add(Eintrag("Dora"));
        Oeffnen(BuchDatei("suche.zwd", D));
    }

private slots:
    void Verfuegbarkeit() {
        emit F->MenuSuchen->aboutToShow();
        QVERIFY(!F->MenuSuchenSuchen->isEnabled());
        QVERIFY(!F->MenuSuchenWeiter->isEnabled());
        Beispielbuch();
        emit F->MenuSuchen->aboutToShow();
        QVERIFY(F->MenuSuchenSuchen->isEnabled());
        QVERIFY(!F->MenuSuchenWeiter->isEnabled());
        // F3 before the first confirmed search does nothing, and a cancelled dialog changes that
        // not.
        F->MenuSuchenWeiter->trigger();
        Suchdialog(*F->SuchenForm, "Dora", false, [&] { F->MenuSuchenSuchen->trigger(); });
        F->MenuSuchenWeiter->trigger();
        QVERIFY(P->Meldungen.isEmpty());
        QCOMPARE(F->ItemIndex(), 0);
        Suchdialog(*F->SuchenForm, "Dora", true, [&] { F->MenuSuchenSuchen->trigger(); });
        QCOMPARE(F->ItemIndex(), 3);
        emit F->MenuSuchen->aboutToShow();
        QVERIFY(F->MenuSuchenWeiter->isEnabled());
    }

    // A new search finds the focused row itself; F3 goes on and stops at the end with its
    // message, leaving row and marks as they were.
    void SuchenUndWeitersuchen() {
        Beispielbuch();
        F->SetItemIndex(1);
        Markiere(3);
        Suchdialog(*F->SuchenForm, "müller", true, [&] { F->MenuSuchenSuchen->trigger(); });
        QCOMPARE(F->ItemIndex(), 1);
        QCOMPARE(Status(), QString("Eintrag: 2/4|1 markiert"));
        F->MenuSuchenWeiter->trigger();
        QCOMPARE(F->ItemIndex(), 2);
        F->MenuSuchenWeiter->trigger();
        QCOMPARE(P->Texte(), QStringList{SucheEndeText});
        QCOMPARE(F->ItemIndex(), 2);
        F->MenuSuchenWeiter->trigger();
        QCOMPARE(P->Texte().size(), 2);
        // With case told apart "müller" is in no entry.
        F->SuchenForm->GrossKleinKasten->setChecked(true);
        F->SetItemIndex(0);
        F->SuchenStarten(false);
        QCOMPARE(P->Texte().last(), SucheEndeText);
        QCOMPARE(F->ItemIndex(), 0);
    }

    void RueckwaertsUndNotizen() {
        Beispielbuch();
        F->SuchenForm->SuchtextEdit->setText("ahorn");
        F->SuchenForm->RichtungGruppe->SetItemIndex(1);
        F->SetItemIndex(3);
        F->SuchenStarten(true);
        QCOMPARE(F->ItemIndex(), 2);
        F->SetItemIndex(0);
        F->SuchenStarten(true);
        QCOMPARE(P->Texte(), QStringList{SucheAnfangText});
    }

    // The found entry is where Shift+arrow marking starts, not the row the user had moved to.
    void FundBeginntMarkierung() {
        Oeffnen(BuchDatei("sechs.zwd", 6));
        F->SetItemIndex(0);
        Taste(Qt::Key_Down);
        Suchdialog(*F->SuchenForm, "V0004", true, [&] { F->MenuSuchenSuchen->trigger(); });
        QCOMPARE(F->ItemIndex(), 4);
        Taste(QKeySequence(Qt::SHIFT | Qt::Key_Down));
        QCOMPARE(Status(), QString("Eintrag: 6/6|2 markiert"));
    }

    // F3 passes identical entries one by one and reaches the end: each match becomes current.
    void GleicheEintraege() {
        TDaten D;
        D.Add(Eintrag("Ziel"));
        D.Add(Eintrag("Anna"));
        D.Add(Eintrag("Ziel"));
        D.Add(Eintrag("Ziel"));
        Oeffnen(BuchDatei("gleich.zwd", D));
        F->SetItemIndex(0);
        F->SuchenForm->SuchtextEdit->setText("Ziel");
        // Sorted by first name: "Anna" first, then the three identical entries.
        for (int Erwartet : {1, 2, 3}) {
            F->SuchenStarten(true);
            QCOMPARE(F->ItemIndex(), Erwartet);
        }
        F->SuchenStarten(true);
        QCOMPARE(P->Texte(), QStringList{SucheEndeText});
        QCOMPARE(F->ItemIndex(), 3);
    }
};
ZW_TEST(THauptSuchenTest);

#include "tst_HauptSuchen.moc"
