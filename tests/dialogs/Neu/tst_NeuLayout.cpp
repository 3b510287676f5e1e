// The entry dialog lays itself out from the program font: it covers the screen, labels stand
// beside their fields, and nothing is cut off, at a usual and at a very large font.

#include "NeuFixture.h"
#include "TestRegister.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class TNeuLayoutTest : public TNeuTestBasis {
    Q_OBJECT

private slots:
    void Layout_data() {
        QTest::addColumn<int>("Punkte");
        QTest::newRow("12 pt") << 12;
    }
    void Layout() {
        QFETCH(int, Punkte);
        const QFont Schrift(QStringLiteral("DejaVu Sans"), Punkte, QFont::Bold);
        const QColor Hintergrund(0xFF, 0xFF, 0xC0);
        F->SchriftartZuweisen(Schrift, Qt::darkBlue, Hintergrund);
        QVERIFY(Zeigen());

        QCOMPARE(F->frameGeometry(), F->screen()->geometry());
        const int Breite = F->width();
        const int Zeile = QFontMetrics(Schrift).height();

        // Buttons: line height plus 12, width 125, spread evenly, 10 above the bottom.
        const std::array<QPushButton *, 3> Knoepfe = {F->OkKnopf, F->LeerenKnopf,
                                                      F->AbbrechenKnopf};
        const int Abstand = F->OkKnopf->x();
        for (std::size_t i = 0; i < Knoepfe.size(); ++i) {
            QCOMPARE(Knoepfe[i]->font().pointSize(), Punkte);
            QCOMPARE(Knoepfe[i]->size(), QSize(125, Zeile + 12));
            QCOMPARE(Knoepfe[i]->x(), Abstand + int(i) * (Abstand + 125));
            QCOMPARE(Knoepfe[i]->y() + Knoepfe[i]->height(), F->height() - 10);
        }
        QVERIFY(F->AbbrechenKnopf->geometry().right() < Breite - Abstand + 4);

        // Rows 10 apart; a label beside its field, centred on it, as wide as its caption.
        const std::array<QLabel *, 8> Labels = {F->VornameLabel, F->NachnameLabel, F->StrasseLabel,
                                                F->OrtLabel,     F->LandLabel,     F->TelefonLabel,
                                                F->EmailLabel,   F->InternetLabel};
        const std::array<QLineEdit *, 8> Edits = {F->VornameEdit, F->NachnameEdit, F->StrasseEdit,
                                                  F->OrtEdit,     F->LandEdit,     F->TelefonEdit,
                                                  F->EmailEdit,   F->InternetEdit};
        const int W = F->VornameEdit->width();
        QVERIFY(W > 0);
        for (std::size_t i = 0; i < Edits.size(); ++i) {
            const QRect Feld = Edits[i]->geometry();
            const QRect Label = Labels[i]->geometry();
            QCOMPARE(Feld.size(), QSize(W, Zeile + 8));
            QCOMPARE(Feld.y(), 10 + int(i / 2) * (Zeile + 8 + 10));
            QCOMPARE(Feld.x(), i % 2 == 0 ? F->VornameEdit->x() : F->NachnameEdit->x());
            QVERIFY(Label.width() >= Labels[i]->sizeHint().width());
            QVERIFY(Label.right() + 5 < Feld.left());
            QVERIFY(qAbs(Label.center().y() - Feld.center().y()) <= 1);
            QVERIFY(Labels[i]->autoFillBackground());
            QCOMPARE(Labels[i]->palette().color(QPalette::Window), Hintergrund);
            QCOMPARE(Edits[i]->palette().color(QPalette::Base), Hintergrund);
            QCOMPARE(Edits[i]->font(), Schrift);
        }
        QCOMPARE(F->VornameLabel->x(), 10);
        QCOMPARE(F->NachnameEdit->x() - F->NachnameLabel->x() - 5,
                 std::max({F->NachnameLabel->width(), F->OrtLabel->width(),
                           F->TelefonLabel->width(), F->InternetLabel->width()}));
        // The right column ends 10 from the edge (11 when halving W dropped a pixel).
        const int RechterRand = Breite - (F->NachnameEdit->x() + W);
        QVERIFY2(RechterRand == 10 || RechterRand == 11, qPrintable(QString::number(RechterRand)));

        // The notes from below the last row down to 10 above the buttons, to the right margin.
        const QRect Infos = F->InfosEdit->geometry();
        QCOMPARE(F->InfosLabel->pos(), QPoint(10, F->EmailEdit->geometry().bottom() + 1 + 10));
        QCOMPARE(Infos.topLeft(), QPoint(F->VornameEdit->x(), F->InfosLabel->y()));
        QCOMPARE(Infos.right() + 1, Breite - 10);
        QCOMPARE(Infos.bottom() + 1, F->OkKnopf->y() - 10);
        QVERIFY(Infos.height() > 2 * Zeile);
        QCOMPARE(F->InfosEdit->palette().color(QPalette::Base), Hintergrund);
    }

    // Where the fields beside their labels would be too narrow: each label above its field, the
    // buttons as wide as their captions below the fields, the window inside the work area.
    void GrosseSchriftLabelsUeberFeldern() {
        const QFont Schrift(QStringLiteral("DejaVu Sans"), 48, QFont::Bold);
        F->SchriftartZuweisen(Schrift, Qt::darkBlue, Qt::white);
        QVERIFY(Zeigen());
        QVERIFY(F->screen()->availableGeometry().contains(F->frameGeometry()));
        const std::array<QLabel *, 9> Labels = {F->VornameLabel, F->NachnameLabel, F->StrasseLabel,
                                                F->OrtLabel,     F->LandLabel,     F->TelefonLabel,
                                                F->EmailLabel,   F->InternetLabel, F->InfosLabel};
        const std::array<QWidget *, 9> Felder = {F->VornameEdit, F->NachnameEdit, F->StrasseEdit,
                                                 F->OrtEdit,     F->LandEdit,     F->TelefonEdit,
                                                 F->EmailEdit,   F->InternetEdit, F->InfosEdit};
        for (std::size_t i = 0; i < Felder.size(); ++i) {
            QCOMPARE(Labels[i]->x(), Felder[i]->x());
            QCOMPARE(Labels[i]->geometry().bottom() + 1, Felder[i]->y());
            QVERIFY(Labels[i]->width() >= Labels[i]->sizeHint().width());
        }
        for (QPushButton *Knopf : {F->OkKnopf, F->LeerenKnopf, F->AbbrechenKnopf}) {
            QVERIFY(Knopf->width() >= Knopf->sizeHint().width());
            QVERIFY(F->rect().contains(Knopf->geometry()));
        }
    }
};

ZW_TEST(TNeuLayoutTest);
#include "tst_NeuLayout.moc"
