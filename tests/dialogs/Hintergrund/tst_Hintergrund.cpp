#include "Hintergrund.h"
#include "TestRegister.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Presses the keys on the list of a dialog that runs modally; if they leave it open, the
// dialog is ended with a result no key gives, so the test fails instead of hanging.
void BeantworteModal(THintergrundForm &AForm, const QList<Qt::Key> &ATasten) {
    QTimer::singleShot(0, &AForm, [&AForm, ATasten] {
        for (const Qt::Key Taste : ATasten)
            QTest::keyClick(AForm.ListBox1, Taste);
    });
    QTimer::singleShot(5000, &AForm, [&AForm] { AForm.done(42); });
}

QFont Schrift(int APunkte) {
    QFont F(QStringLiteral("DejaVu Sans"));
    F.setPointSize(APunkte);
    return F;
}

} // namespace

class THintergrundTest : public QObject {
    Q_OBJECT

private slots:
    void Farbtabelle_data() {
        QTest::addColumn<int>("Nr");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QColor>("Farbe");
        QTest::newRow("first") << 0 << "Schwarz" << QColor(0, 0, 0);
        QTest::newRow("yellow") << 2 << "Gelb" << QColor(255, 255, 0);
        QTest::newRow("sky blue") << 5 << "Himmelblau" << QColor(166, 202, 240);
        QTest::newRow("grey") << 11 << "Grau" << QColor(128, 128, 128);
        QTest::newRow("same grey") << 12 << "Dunkelgrau" << QColor(128, 128, 128);
        QTest::newRow("red") << 14 << "Rot" << QColor(255, 0, 0);
        QTest::newRow("silver") << 17 << "Silber" << QColor(192, 192, 192);
        QTest::newRow("last") << 18 << "Braun" << QColor(128, 0, 0);
    }
    void Farbtabelle() {
        QFETCH(int, Nr);
        QFETCH(QString, Name);
        QFETCH(QColor, Farbe);
        THintergrundForm F(nullptr, 125, 10);
        QCOMPARE(F.ListBox1->count(), 23);
        F.SetHintergrundNr(Nr);
        QCOMPARE(F.HintergrundNr(), Nr);
        QCOMPARE(F.ListBox1->currentItem()->text(), Name);
        QCOMPARE(F.HintergrundFarbe(), Farbe);
    }

    // The ready pairs bring their text colour along; a single colour keeps the user's. Every entry
    // shows itself: its background with the text colour that it would give.
    void FertigePaare_data() {
        QTest::addColumn<int>("Nr");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QColor>("Hintergrund");
        QTest::addColumn<QColor>("Text");
        QTest::addColumn<QColor>("Muster");
        const QColor Schwarz(Qt::black), Weiss(Qt::white), Gelb(Qt::yellow);
        QTest::newRow("yellow on black") << 19 << "Gelb auf Schwarz" << Schwarz << Gelb << Gelb;
        QTest::newRow("white on black") << 20 << "Weiß auf Schwarz" << Schwarz << Weiss << Weiss;
        QTest::newRow("black on white") << 21 << "Schwarz auf Weiß" << Weiss << Schwarz << Schwarz;
        QTest::newRow("white on dark blue")
            << 22 << "Weiß auf Dunkelblau" << QColor(0, 0, 128) << Weiss << Weiss;
        QTest::newRow("single colour keeps the text colour")
            << 5 << "Himmelblau" << QColor(166, 202, 240) << QColor() << QColor(Qt::red);
        QTest::newRow("single colour in the text colour shows readable")
            << 14 << "Rot" << QColor(255, 0, 0) << QColor() << Schwarz;
    }
    void FertigePaare() {
        QFETCH(int, Nr);
        QFETCH(QString, Name);
        QFETCH(QColor, Hintergrund);
        QFETCH(QColor, Text);
        QFETCH(QColor, Muster);
        THintergrundForm F(nullptr, 125, 10);
        F.SchriftartZuweisen(Schrift(12), Qt::red, Qt::white);
        F.SetHintergrundNr(Nr);
        QCOMPARE(F.ListBox1->currentItem()->text(), Name);
        QCOMPARE(F.HintergrundFarbe(), Hintergrund);
        QCOMPARE(F.SchriftFarbe().value_or(QColor()), Text);
        QCOMPARE(F.ListBox1->currentItem()->background().color(), Hintergrund);
        QCOMPARE(F.ListBox1->currentItem()->foreground().color(), Muster);
    }

    void NummerAusserhalbWaehltSchwarz_data() {
        QTest::addColumn<int>("Nr");
        QTest::newRow("one past") << 23;
        QTest::newRow("far past") << 25;
        QTest::newRow("negative") << -1;
    }
    void NummerAusserhalbWaehltSchwarz() {
        QFETCH(int, Nr);
        THintergrundForm F(nullptr, 125, 10);
        F.SetHintergrundNr(5);
        F.SetHintergrundNr(Nr);
        QCOMPARE(F.HintergrundNr(), 0);
        QCOMPARE(F.HintergrundFarbe(), QColor(0, 0, 0));
    }

    void SchliessenBehaeltOderStelltWiederHer_data() {
        QTest::addColumn<std::function<void(THintergrundForm &)>>("Schliessen");
        QTest::addColumn<int>("Ergebnis");
        QTest::addColumn<int>("Nr");
        using Aktion = std::function<void(THintergrundForm &)>;
        QTest::newRow("Enter") << Aktion(
                                      [](auto &F) { QTest::keyClick(F.ListBox1, Qt::Key_Return); })
                               << int(QDialog::Accepted) << 4;
        QTest::newRow("OK button")
            << Aktion([](auto &F) { QTest::mouseClick(F.Button1, Qt::LeftButton); })
            << int(QDialog::Accepted) << 4;
        QTest::newRow("Escape") << Aktion(
                                       [](auto &F) { QTest::keyClick(F.ListBox1, Qt::Key_Escape); })
                                << int(QDialog::Rejected) << 3;
        QTest::newRow("cancel button")
            << Aktion([](auto &F) { QTest::mouseClick(F.Button2, Qt::LeftButton); })
            << int(QDialog::Rejected) << 3;
        QTest::newRow("close box")
            << Aktion([](auto &F) { F.close(); }) << int(QDialog::Rejected) << 3;
    }
    void SchliessenBehaeltOderStelltWiederHer() {
        QFETCH(std::function<void(THintergrundForm &)>, Schliessen);
        QFETCH(int, Ergebnis);
        QFETCH(int, Nr);
        THintergrundForm F(nullptr, 125, 10);
        F.SetHintergrundNr(3);
        F.show();
        F.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&F));
        QCOMPARE(QApplication::focusWidget(), F.ListBox1);
        QTest::keyClick(F.ListBox1, Qt::Key_Down);
        QCOMPARE(F.HintergrundNr(), 4);
        Schliessen(F);
        QVERIFY(!F.isVisible());
        QCOMPARE(F.result(), Ergebnis);
        QCOMPARE(F.HintergrundNr(), Nr);
    }

    // The settings keep the number, so of two names for one grey the chosen one stays selected,
    // and a later cancelled showing goes back to it.
    void ModalGleicheFarbeAndererName() {
        THintergrundForm F(nullptr, 125, 10);
        F.SetHintergrundNr(11);
        BeantworteModal(F, {Qt::Key_Down, Qt::Key_Return});
        QCOMPARE(F.exec(), int(QDialog::Accepted));
        QCOMPARE(F.HintergrundNr(), 12);
        QCOMPARE(F.HintergrundFarbe(), QColor(128, 128, 128));

        BeantworteModal(F, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape});
        QCOMPARE(F.exec(), int(QDialog::Rejected));
        QCOMPARE(F.HintergrundNr(), 12);
    }

    // The buttons are as wide as the caption with the most characters (mnemonic markers not
    // counted, the first on a tie) needs, even where another caption draws wider.
    void KnopfBreiteAusBeschriftung_data() {
        QTest::addColumn<QString>("Knopf1");
        QTest::addColumn<QString>("Knopf2");
        QTest::addColumn<QString>("Muster");
        QTest::newRow("markers not counted") << "&&&&ii"
                                             << "WWW"
                                             << "WWWMM";
        QTest::newRow("tie takes the first") << "ii"
                                             << "&WW"
                                             << "iiMM";
    }
    void KnopfBreiteAusBeschriftung() {
        QFETCH(QString, Knopf1);
        QFETCH(QString, Knopf2);
        QFETCH(QString, Muster);
        THintergrundForm F(nullptr, 125, 10);
        F.SchriftartZuweisen(Schrift(12), Qt::black, Qt::white);
        F.CaptionZuweisen(QStringLiteral("Test"), Knopf1, Knopf2);
        F.SchalterEinrichten();
        const int Breite = QFontMetrics(F.Button1->font()).horizontalAdvance(Muster + u' ');
        QCOMPARE(F.Button1->width(), Breite);
        QCOMPARE(F.Button2->width(), Breite);
    }

    void LayoutAusSchrift_data() {
        QTest::addColumn<int>("Punkte");
        QTest::addColumn<int>("Rand");
        QTest::newRow("12 pt") << 12 << 10;
    }
    void LayoutAusSchrift() {
        QFETCH(int, Punkte);
        QFETCH(int, Rand);
        THintergrundForm F(nullptr, 125, Rand);
        F.SchriftartZuweisen(Schrift(Punkte), Qt::white, Qt::black);
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));

        const QFontMetrics Masse(Schrift(Punkte));
        const int Zeile = Masse.height();
        const int KnopfBreite = Masse.horizontalAdvance(QStringLiteral("AbbrechenMM "));
        const int KnopfOben = Rand + 20 * Zeile + Rand;
        QCOMPARE(F.ListBox1->geometry(), QRect(Rand, Rand, KnopfBreite * 2 + Rand, 20 * Zeile));
        QCOMPARE(F.Button1->geometry(), QRect(Rand, KnopfOben, KnopfBreite, Zeile + 12));
        QCOMPARE(F.Button2->geometry(),
                 QRect(2 * Rand + KnopfBreite, KnopfOben, KnopfBreite, Zeile + 12));
        QCOMPARE(F.size(), QSize(3 * Rand + 2 * KnopfBreite, KnopfOben + Zeile + 12 + Rand));
        QCOMPARE(F.ListBox1->palette().color(QPalette::Base), QColor(Qt::black));

        const QRect Bildschirm = QGuiApplication::primaryScreen()->geometry();
        const QSize Fenster = F.frameGeometry().size();
        const QPoint Erwartet(std::max(0, (Bildschirm.width() - Fenster.width()) / 2 - 1),
                              std::max(0, (Bildschirm.height() - Fenster.height()) / 2 - 1));
        QCOMPARE(F.frameGeometry().topLeft(), Bildschirm.topLeft() + Erwartet);
    }

    // Where twenty lines do not fit on the screen, the list takes what room is left; where two
    // buttons side by side do not fit its width either (the offscreen test screen is that narrow,
    // a usual Windows screen is not), the second goes below the first: all inside the work area.
    void GrosseSchriftPasstAufBildschirm() {
        THintergrundForm F(nullptr, 125, 6);
        F.SchriftartZuweisen(Schrift(48), Qt::white, Qt::black);
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        const QRect Arbeit = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(Arbeit.contains(F.frameGeometry()));
        QVERIFY(F.ListBox1->height() < 20 * QFontMetrics(Schrift(48)).height());
        QVERIFY(!F.ListBox1->geometry().intersects(F.Button1->geometry()));
        const int Raum = Arbeit.width() - (F.frameGeometry().width() - F.width());
        if (3 * 6 + 2 * F.Button1->width() <= Raum) {
            QCOMPARE(F.Button2->y(), F.Button1->y());
            QVERIFY(F.Button2->x() > F.Button1->geometry().right());
        } else {
            QCOMPARE(F.Button2->x(), F.Button1->x());
            QVERIFY(F.Button2->y() > F.Button1->geometry().bottom());
        }
        for (QWidget *W : QList<QWidget *>{F.ListBox1, F.Button1, F.Button2})
            QVERIFY(F.rect().contains(W->geometry()));
        QVERIFY(F.Button1->width() >= F.Button1->sizeHint().width());
    }

    void JedesBedienelementHatEinenNamen() {
        THintergrundForm F(nullptr, 125, 10);
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        int Gesehen = 0;
        for (QWidget *W : F.findChildren<QWidget *>()) {
            if (W->focusPolicy() == Qt::NoFocus || !W->isVisible())
                continue;
            ++Gesehen;
            QAccessibleInterface *I = QAccessible::queryAccessibleInterface(W);
            QVERIFY(I);
            QVERIFY2(!I->text(QAccessible::Name).isEmpty(), W->metaObject()->className());
        }
        QCOMPARE(Gesehen, 3);
    }
};

ZW_TEST(THintergrundTest);
#include "tst_Hintergrund.moc"
