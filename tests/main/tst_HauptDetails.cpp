// The details of the marked entries: the text with and without labels, and the command that
// shows it in the viewer by button, menu shortcut and Enter.

#include "HauptFixture.h"
#include "ReAnsicht.h"
#include "TestRegister.h"

#include <QAction>
#include <QFont>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace {

TDatenRec Rec(std::initializer_list<std::pair<std::size_t, QString>> AFelder) {
    TDatenRec R;
    const auto Werte = Felder(R);
    for (const auto &[Feld, Wert] : AFelder)
        *Werte[Feld] = Wert;
    return R;
}

constexpr std::size_t Vn = 0, Nn = 1, Str = 2, Ort = 3, Land = 4, Tel = 5, Mail = 6, Web = 7,
                      Infos = 8;

// What the details viewer showed, if it showed.
struct TGezeigt {
    bool GezeigtS = false;
    QString Titel;
    QString Text;
    QFont Schrift;
    QColor Hintergrund;
};

// Runs AAusloeser and notes what the modal viewer shows, then closes it. The answering timer
// belongs to the viewer and goes with this call, so it never answers a later showing; it closes
// the viewer on its first tick, so no test waits on an open viewer.
TGezeigt Ansicht(TReAnsichtForm &AAnsicht, const std::function<void()> &AAusloeser) {
    TGezeigt G;
    auto *Antwort = new QTimer(&AAnsicht);
    Antwort->setInterval(5);
    QObject::connect(Antwort, &QTimer::timeout, &AAnsicht, [&] {
        if (!AAnsicht.isVisible())
            return;
        G = {true, AAnsicht.windowTitle(), AAnsicht.DetailsText->toPlainText(),
             AAnsicht.DetailsText->font(), AAnsicht.DetailsText->palette().color(QPalette::Base)};
        AAnsicht.reject();
    });
    Antwort->start();
    AAusloeser();
    delete Antwort;
    return G;
}

} // namespace

class THauptDetailsTest : public THauptTestBasis {
    Q_OBJECT

    // Shows ABuch in the list as it is, unsorted, with exactly the rows AMarkiert marked and
    // AFokus focused (-1: none).
    void Zeige(const TListe &ABuch, const QList<int> &AMarkiert, int AFokus) {
        F->Daten.Liste = ABuch;
        F->SetLvDaten(-1);
        for (int Zeile : AMarkiert)
            Markiere(Zeile);
        if (AFokus >= 0)
            F->EintragsListe->selectionModel()->setCurrentIndex(
                F->EintragsListe->model()->index(AFokus, 0), QItemSelectionModel::NoUpdate);
        F->StatusTimerTimeout();
    }

private slots:
    void Text_data() {
        QTest::addColumn<TListe>("Buch");
        QTest::addColumn<QList<int>>("Markiert");
        QTest::addColumn<bool>("NamenS");
        QTest::addColumn<QString>("Erwartet");

        const TListe Beispiel = {
            Rec({{Vn, "Anna"}, {Nn, "Berg"}, {Tel, "01 234"}, {Infos, "Zeile 1\r\nZeile 2"}}),
            Rec({{Nn, "Stadtwerke"}})};
        QTest::newRow("two entries, labels on")
            << Beispiel << QList<int>{0, 1} << true
            << "1. markierter Eintrag:\r\nVorname: Anna\r\nNachname: Berg\r\n"
               "Telefon/Fax: 01 234\r\nInfos: Zeile 1\r\n  Zeile 2\r\n\r\n"
               "2. markierter Eintrag:\r\nNachname: Stadtwerke\r\n";
        QTest::newRow("two entries, labels off")
            << Beispiel << QList<int>{0, 1} << false
            << "1. markierter Eintrag:\r\nAnna\r\nBerg\r\n01 234\r\nZeile 1\r\n  Zeile 2\r\n\r\n"
               "2. markierter Eintrag:\r\nStadtwerke\r\n";
        QTest::newRow("one entry, all fields, blanks kept, notes starting with a line end")
            << TListe{Rec({{Vn, "Anna"},
                           {Nn, "Berg"},
                           {Str, "Weg 1"},
                           {Ort, "12345 Au"},
                           {Land, "  "},
                           {Tel, "1"},
                           {Mail, "a@b.de"},
                           {Web, "www.b.de"},
                           {Infos, "\r\nText"}})}
            << QList<int>{0} << true
            << "Vorname: Anna\r\nNachname: Berg\r\nStraße/Hausnummer: Weg 1\r\n"
               "Postleitzahl/Ort: 12345 Au\r\nLand:   \r\nTelefon/Fax: 1\r\nE-Mail: a@b.de\r\n"
               "Internet: www.b.de\r\nInfos: \r\n  Text\r\n";
        // The unmarked row is skipped in the numbering; the empty entry keeps its heading; only
        // the last block loses its trailing blanks and the indented line after its notes.
        QTest::newRow("scattered marks, empty entry, trailing blanks and line ends")
            << TListe{Rec({{Vn, "A"}, {Nn, "Berg   "}}), Rec({{Vn, "B"}}),
                      Rec({{Infos, " \r\n\t"}}),
                      Rec({{Vn, "D"}, {Nn, "Berg   "}, {Infos, "x\r\n"}})}
            << QList<int>{0, 2, 3} << true
            << "1. markierter Eintrag:\r\nVorname: A\r\nNachname: Berg   \r\n\r\n"
               "2. markierter Eintrag:\r\n\r\n"
               "3. markierter Eintrag:\r\nVorname: D\r\nNachname: Berg   \r\nInfos: x\r\n";
        QTest::newRow("one empty entry")
            << TListe{Rec({{Infos, "  \r\n "}})} << QList<int>{0} << true << "\r\n";
        QTest::newRow("lone CR and LF in the notes, labels off")
            << TListe{Rec({{Nn, "Berg   "}, {Infos, "a\rb\nc\r\nd"}})} << QList<int>{0} << false
            << "Berg   \r\na\rb\nc\r\n  d\r\n";
    }

    void Text() {
        QFETCH(TListe, Buch);
        QFETCH(QList<int>, Markiert);
        QFETCH(bool, NamenS);
        QFETCH(QString, Erwartet);
        F->SetDetailNamenS(NamenS);
        Zeige(Buch, Markiert, -1);
        QCOMPARE(F->GetDetailsText(), Erwartet);
    }

    void Befehl_data() {
        QTest::addColumn<QString>("Weg");
        QTest::addColumn<QList<int>>("Markiert");
        QTest::addColumn<int>("Fokus");
        QTest::addColumn<QString>("Titel"); // empty: the viewer does not open

        const QString Einer = QStringLiteral("Details des markierten Eintrags");
        QTest::newRow("button, one") << "Knopf" << QList<int>{1} << 1 << Einer;
        QTest::newRow("Ctrl+D, two")
            << "Ctrl+D" << QList<int>{0, 2} << 2 << "Details aller 2 markierten Einträge";
        QTest::newRow("Ctrl+D, marked, none focused") << "Ctrl+D" << QList<int>{1} << -1 << Einer;
        QTest::newRow("Enter, one") << "Return" << QList<int>{0} << 0 << Einer;
        QTest::newRow("button, focused, none marked") << "Knopf" << QList<int>{} << 1 << "";
        QTest::newRow("Ctrl+D, focused, none marked") << "Ctrl+D" << QList<int>{} << 1 << "";
        QTest::newRow("Enter, focused, none marked") << "Return" << QList<int>{} << 1 << "";
        // "Details…" is disabled without a focused row, and Enter goes nowhere.
        QTest::newRow("Enter, marked, none focused") << "Return" << QList<int>{1} << -1 << "";
    }

    void Befehl() {
        QFETCH(QString, Weg);
        QFETCH(QList<int>, Markiert);
        QFETCH(int, Fokus);
        QFETCH(QString, Titel);
        F->GlobalFont = QFont(QStringLiteral("DejaVu Sans"), 17);
        F->GlobalHintergrundFarbe = Qt::yellow;
        Zeige(Buch(3).Liste, Markiert, Fokus);
        // The viewer's text area holds lines; it gives them back ended by LF alone.
        const QString Text = F->GetDetailsText().replace(QLatin1String("\r\n"), "\n");
        const TGezeigt G = Ansicht(*F->ReAnsichtForm, [&] {
            if (Weg == "Knopf")
                QTest::mouseClick(F->DetailsKnopf, Qt::LeftButton);
            else
                Taste(QKeySequence(Weg));
        });
        QCOMPARE(G.GezeigtS, !Titel.isEmpty());
        if (!G.GezeigtS)
            return;
        QCOMPARE(G.Titel, Titel);
        QCOMPARE(G.Text, Text);
        QCOMPARE(G.Schrift.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(G.Schrift.pointSize(), 17);
        QCOMPARE(G.Hintergrund, QColor(Qt::yellow));
    }

    // From the thousandth marked entry on, headings and caption group the digits.
    void Tausend() {
        F->SetDetailNamenS(true);
        Zeige(Buch(1001).Liste, {}, -1);
        F->EintragsListe->selectAll();
        const TGezeigt G =
            Ansicht(*F->ReAnsichtForm, [&] { Taste(QKeySequence(QStringLiteral("Ctrl+D"))); });
        QCOMPARE(G.Titel, QStringLiteral("Details aller 1.001 markierten Einträge"));
        QVERIFY(G.Text.startsWith("1. markierter Eintrag:\nVorname: V0000\n"));
        QVERIFY(G.Text.contains("\n\n999. markierter Eintrag:\n"));
        QVERIFY(G.Text.contains("\n\n1.000. markierter Eintrag:\n"));
        QVERIFY(G.Text.endsWith("\n\n1.001. markierter Eintrag:\nVorname: V1000\nNachname: N1\n"));
    }
};
ZW_TEST(THauptDetailsTest);

#include "tst_HauptDetails.moc"
