// The e-mail and web submenus of the actions menu and the context menu, and what their items
// hand to the desktop.

#include "HauptFixture.h"
#include "TestRegister.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>

class THauptMailWebTest : public THauptTestBasis {
    Q_OBJECT

    // A book of two entries with the given e-mail and web fields; row 0 has the focus.
    void BuchMit(const QString &AMail, const QString &AWeb = {}) {
        TDaten D;
        TDatenRec A = Eintrag("Anna");
        A.Mail = AMail;
        A.Web = AWeb;
        TDatenRec B = Eintrag("Bernd");
        B.Mail = QStringLiteral("bernd@x.de");
        B.Web = QStringLiteral("www.bernd.de");
        D.Add(A);
        D.Add(B);
        Oeffnen(BuchDatei("buch.zwd", D));
        F->SetItemIndex(0);
    }

    // The items of ASubmenu while its menu is open.
    static QList<QAction *> Items(QMenu *AMenu, QMenu *ASubmenu) {
        emit AMenu->aboutToShow();
        return ASubmenu->actions();
    }

    static QStringList Captions(const QList<QAction *> &AItems) {
        QStringList Texte;
        for (const QAction *Item : AItems)
            Texte << Item->text();
        return Texte;
    }

private slots:
    // Four addresses between "; ", "," and two blanks: four numbered items, in both menus.
    void VierAdressen() {
        BuchMit(QStringLiteral("a@x.de; b@x.de,c@x.de  d@x.de"));
        const QStringList Erwartet = {"&1 a@x.de", "&2 b@x.de", "&3 c@x.de", "&4 d@x.de"};
        const QList<QAction *> Akt = Items(F->MenuAkt, F->MenuAktMenuMail);
        QCOMPARE(Captions(Akt), Erwartet);
        QVERIFY(F->MenuAktMenuMail->menuAction()->isEnabled());
        QCOMPARE(Akt[2]->objectName(), QString("tmenumail"));
        QCOMPARE(Akt[2]->data().toInt(), 3);
        const QList<QAction *> Pu = Items(F->ListenMenue, F->PuMenuMail);
        QCOMPARE(Captions(Pu), Erwartet);
        // Each menu builds its own items.
        for (QAction *Item : Pu)
            QVERIFY(!F->MenuAktMenuMail->actions().contains(Item));
        F->NeuKnopf->setFocus();
        Pu[2]->trigger();
        QCOMPARE(P->Geoeffnet, QStringList{"mailto:c@x.de"});
        QCOMPARE(QApplication::focusWidget(), F->EintragsListe);
    }

    // A field without addresses, or no focused row, leaves the submenu empty and disabled.
    void OhneAdressen_data() {
        QTest::addColumn<QString>("Mail");
        QTest::addColumn<bool>("FokusS");
        QTest::newRow("nur Trenner") << " ,; ;" << true;
        QTest::newRow("leer") << "" << true;
        QTest::newRow("kein Fokus") << "a@x.de" << false;
    }
    void OhneAdressen() {
        QFETCH(QString, Mail);
        QFETCH(bool, FokusS);
        BuchMit(Mail);
        if (!FokusS)
            F->SetItemIndex(-1);
        for (auto [Menu, Sub] : {std::pair{F->MenuAkt, F->MenuAktMenuMail},
                                 std::pair{F->ListenMenue, F->PuMenuMail}}) {
            QVERIFY(Items(Menu, Sub).isEmpty());
            QVERIFY(!Sub->menuAction()->isEnabled());
        }
    }

    // Only the focused row counts, whatever else is marked; the same address twice gives two
    // items; every opening builds anew.
    void NurFokussierterEintrag() {
        BuchMit(QStringLiteral("a@x.de a@x.de"));
        Markiere(1);
        QCOMPARE(Captions(Items(F->MenuAkt, F->MenuAktMenuMail)),
                 QStringList({"&1 a@x.de", "&2 a@x.de"}));
        F->SetItemIndex(1);
        QCOMPARE(Captions(Items(F->MenuAkt, F->MenuAktMenuMail)), QStringList{"&1 bernd@x.de"});
        QCOMPARE(Captions(Items(F->MenuAkt, F->MenuAktMenuWeb)), QStringList{"&1 www.bernd.de"});
    }

    // A web address goes to the browser; a bare host name as http. Nothing of the field may name
    // a program, a local file or another scheme, nor add headers to a mail.
    void NurWebUndMailAdressen() {
        BuchMit(QStringLiteral("a@x.de?attach=/etc/passwd"),
                QStringLiteral("https://www.a.de/x www.b.de file:///etc/passwd /usr/bin/xterm "
                               "javascript:alert(1) www.c.de/R&D"));
        const QList<QAction *> Web = Items(F->MenuAkt, F->MenuAktMenuWeb);
        QCOMPARE(Web.size(), 6);
        QCOMPARE(Web[0]->objectName(), QString("tmenuweb"));
        QCOMPARE(Web[5]->text(), QString("&6 www.c.de/R&&D"));
        for (QAction *Item : Web)
            Item->trigger();
        QCOMPARE(P->Geoeffnet,
                 QStringList({"https://www.a.de/x", "http://www.b.de", "http://www.c.de/R&D"}));
        QVERIFY(P->Gestartet.isEmpty());
        P->Geoeffnet.clear();
        Items(F->MenuAkt, F->MenuAktMenuMail)[0]->trigger();
        QCOMPARE(P->Geoeffnet, QStringList{"mailto:a@x.de%3Fattach=/etc/passwd"});
    }

    // Without a program for an address the user is told so, with the address as written.
    void OhneProgramm_data() {
        QTest::addColumn<bool>("WebS");
        QTest::addColumn<QString>("Adresse");
        QTest::newRow("e-mail") << false << "a@x.de";
        QTest::newRow("web address without scheme") << true << "www.a.de";
    }
    void OhneProgramm() {
        QFETCH(bool, WebS);
        QFETCH(QString, Adresse);
        BuchMit(QStringLiteral("a@x.de"), QStringLiteral("www.a.de"));
        P->DesktopOeffnetS = false;
        Items(F->MenuAkt, WebS ? F->MenuAktMenuWeb : F->MenuAktMenuMail)[0]->trigger();
        QCOMPARE(P->Texte(),
                 QStringList{"Für die Adresse \"" + Adresse + "\" wurde kein Programm gefunden."});
        QCOMPARE(P->Meldungen[0].Art, TMeldungsArt::Fehler);
        QCOMPARE(QApplication::focusWidget(), F->EintragsListe);
    }

    // Ctrl+M and Ctrl+W bring the submenus up to date and open nothing.
    void TastenStartenNichts() {
        BuchMit(QStringLiteral("a@x.de"), QStringLiteral("www.a.de"));
        Taste(QKeySequence(QStringLiteral("Ctrl+M")));
        QCOMPARE(Captions(F->MenuAktMenuMail->actions()), QStringList{"&1 a@x.de"});
        F->SetItemIndex(1);
        Taste(QKeySequence(QStringLiteral("Ctrl+W")));
        QCOMPARE(Captions(F->MenuAktMenuWeb->actions()), QStringList{"&1 www.bernd.de"});
        QVERIFY(P->Geoeffnet.isEmpty());
    }
};

ZW_TEST(THauptMailWebTest);
#include "tst_HauptMailWeb.moc"
